#pragma once

#include "economy/effects/StatEffect.h"

namespace landslide
{
// Raises the income of every floor, owned or not.
class AdInvestmentBonusEffect : public StatEffect
{
    std::vector<std::string> Stats() const override;
    ModifierPtr MakeModifier() const override;
};

// Changes no stat: it enlarges every AdInvestmentBonusEffect that is applied after it.
class MultiplyAdInvestmentBonusEffect : public BaseEffect
{
public:
    static bool IsInForce();
};

// Raises the income of the one floor that was drawn for it.
class AdSuperLobbyBonusEffect : public StatEffect
{
    void OnApply() override;
    std::vector<std::string> Stats() const override;
    ModifierPtr MakeModifier() const override { return Percent(GetOptionPercent(false)); }

    std::string m_targetInvestment;
};
}
