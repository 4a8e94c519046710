/*
 * Declares the row of one skill, which caches the level and state from its last refresh for the
 * labels, buttons and click handlers to share.
 */
#pragma once

#include "engine/widgets/Widgets.h"

namespace landslide
{
struct EndorsementSkillConfig;

class EndorsementSkillGridItem : public Component
{
public:
    /* Exactly one state holds at a time, tested in this order, so an earlier one hides those after
       it. */
    enum class EndorsementSkillState
    {
        Maxed,
        Locked,
        NotEnoughPoints,
        CanSkillUp,
    };

    void Populate(const EndorsementSkillConfig& skill);
    void Refresh();

    /* Null until Populate. Refresh checks for that, while the reset handler relies on it being
       set. */
    const EndorsementSkillConfig* config = nullptr;
    int currLevel = 0;
    int maxLevel = 0;
    /* Starts as Locked, so a tap before the first refresh buys nothing. */
    EndorsementSkillState state = EndorsementSkillState::Locked;

private:
    void Bind(Binder& binder) override;
    void OnSkillUpClick();
    void OnResetClick();

    void UpdateState();
    std::string DescribePrerequisites() const;
    void RefreshButtons();

    Image skillIcon;
    Widget skillBackground;
    Color backgroundBasic;
    Color backgroundSuper;
    Label skillName;
    Label skillLevel;
    Widget skillTypeIcon;
    Widget prereqContainer;
    Label skillPrereqs;
    Label skillDesc;
    Button resetButton;
    Button skillUpButton;
    Label skillUpLabel;
    Label skillUpNumber;
    Widget maxedCheckmark;
};
}
