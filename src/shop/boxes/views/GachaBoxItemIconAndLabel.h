#pragma once

#include "ui/widgets/IconAndLabelBehaviour.h"

namespace landslide
{
struct GachaBoxItemConfig;
struct RewardConfig;

// One item of a box: its first reward on the backing of its rarity, and how many of it have been pulled.
class GachaBoxItemIconAndLabel : public IconAndLabelBehaviour
{
public:
    virtual void Populate(std::string_view gachaBoxName, const GachaBoxItemConfig& boxItemConfig);
    void RefreshPullCount(bool showCheckmarkIfCompleted);

    Image background;
    Label rarityLabel;
    Button button;
    Widget completedCheckmark;

protected:
    void Bind(Binder& binder) override;
    void Awake() override;
    int UnitsPulled() const;
    // In a sentence or two.
    std::string DescribeReward() const;

    std::string m_gachaBoxName;
    const GachaBoxItemConfig* m_boxItemConfig = nullptr;
    bool m_isCompletionItem = false;
    const RewardConfig* m_rewardToDisplay = nullptr;

private:
    void ShowBackground(bool pressed) const;
};
}
