#pragma once

#include "ui/widgets/IconAndLabelBehaviour.h"

#include <map>

namespace landslide
{
// One level on the strip.
class CandidateProgressGridItem : public IconAndLabelBehaviour
{
public:
    enum class NodeType
    {
        start,
        empty,
        // A level ahead that brings scenery.
        milestone,
        current,
        current_start,
    };

    void Populate(int newLevel) { SetLevel(newLevel); }
    void SetLevel(int newLevel);
    void Refresh();
    void SetNodeType(NodeType type);

    Widget start;
    Widget empty;
    Widget milestone;
    Widget current;
    Widget current_start;
    Widget leftConnector;
    int level = 0;
    NodeType nodeType = NodeType::start;

private:
    void Bind(Binder& binder) override;
    void OnEnable() override;
    void OnDisable() override;
    NodeType TypeAt(int candidateLevel) const;
};

// The strip of levels around the candidate's own, under the title of the seat.
class CandidateProgressPanel : public Component
{
public:
    void Populate();
    // Runs before the level rises.
    Task AnimateLevelUp();
    void AddGridItem(int level);
    void OnInfoClick() {}

    Label currentSeatText;
    int numGridItems = 7;
    Layout gridLayout;
    Template gridItemTemplate;

private:
    void Bind(Binder& binder) override;
    bool CanHoldNodes() const { return gridLayout && gridItemTemplate && numGridItems > 0; }
    Task AnimateGrid();

    int m_firstGridItemLevel = 0;
    int m_lastGridItemLevel = 0;
    std::map<int, Ref<CandidateProgressGridItem>> m_gridItems;
};
}
