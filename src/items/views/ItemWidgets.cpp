/*
 * Show a reward or a cost as an icon with an amount. Populate stores a copy of the configuration,
 * so Refresh can later change the count without it, and does nothing before the first Populate.
 */
#include "items/views/ItemWidgets.h"

#include "economy/costs/CostHelper.h"
#include "engine/scene/Binder.h"
#include "rules/rewards/RewardHelper.h"

namespace landslide
{
void RewardGridItem::Populate(const RewardConfig& rewardConfig, int count)
{
    m_rewardConfig = rewardConfig;
    if (const Sprite sprite = RewardHelper::GetRewardIcon(rewardConfig))
        SetIconSprite(sprite);
    Refresh(count);
}

void RewardGridItem::Refresh(int count)
{
    if (m_rewardConfig)
        SetLabelText(RewardHelper::LocalizeRewardAmount(*m_rewardConfig, count));
}

void CostGridItem::Bind(Binder& binder)
{
    IconAndLabelBehaviour::Bind(binder);
    BIND_VALUES(binder, useColors, notEnoughColor, enoughColor);
}

void CostGridItem::Populate(const CostConfig& costConfig, int count)
{
    m_costConfig = costConfig;
    // Without an icon the previous sprite stays in place.
    if (const Sprite sprite = CostHelper::GetCostIcon(costConfig))
        SetIconSprite(sprite);
    Refresh(count);
}

void CostGridItem::Refresh(int count)
{
    if (!m_costConfig)
        return;
    SetLabelText(CostHelper::LocalizeCostAmount(*m_costConfig, count));
    // Affordability is judged for the whole count, and again on each Refresh, not when the
    // player's funds change.
    if (useColors)
        SetLabelColor(CostHelper::CanCoverCost(*m_costConfig, count) ? enoughColor : notEnoughColor);
}
}
