#pragma once

#include "economy/costs/CostConfig.h"
#include "rules/rewards/RewardConfig.h"
#include "ui/widgets/IconAndLabelBehaviour.h"

namespace landslide
{
// One reward's icon and its amount, taken `count` times.
class RewardGridItem : public IconAndLabelBehaviour
{
public:
    void Populate(const RewardConfig& rewardConfig, int count = 1);
    void Refresh(int count);

private:
    std::optional<RewardConfig> m_rewardConfig;
};

// One cost's icon and its amount, paid `count` times.
class CostGridItem : public IconAndLabelBehaviour
{
public:
    void Populate(const CostConfig& costConfig, int count = 1);
    void Refresh(int count);

    bool useColors = false;
    Color notEnoughColor;
    Color enoughColor;

private:
    void Bind(Binder& binder) override;

    std::optional<CostConfig> m_costConfig;
};
}
