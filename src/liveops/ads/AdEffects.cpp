/*
 * Works out which stats the advertisement bonuses change and by how much. One bonus covers all
 * investments and grows with the enlarging effects found in EffectManager, while the other covers
 * a single target read when it is applied.
 */
#include "liveops/ads/AdEffects.h"

#include "economy/effects/EffectManager.h"
#include "economy/investments/InvestmentManager.h"
#include "economy/stats/StatUtil.h"
#include "liveops/ads/AdManager.h"

namespace landslide
{
std::vector<std::string> AdInvestmentBonusEffect::Stats() const
{
    return InvestmentManager::instance().GetAllBonusStatNames();
}

ModifierPtr AdInvestmentBonusEffect::MakeModifier() const
{
    float factor = 1;
    if (const Effects* enlargers =
            EffectManager::instance().GetEffectsByType(TypeName<MultiplyAdInvestmentBonusEffect>()))
        for (const EffectPtr& enlarger : *enlargers)
            factor += enlarger->GetOptionPercent(false) / 100;
    // Enlargers add up rather than multiply: 100 and 200 percent give a factor of 1 + 1 + 2 = 4,
    // turning a bonus of 20 into 80. The floor of 1 keeps negative ones from shrinking it.
    return Percent(std::max(factor, 1.0f) * GetOptionPercent(false));
}

bool MultiplyAdInvestmentBonusEffect::IsInForce()
{
    return EffectManager::instance().HasEffectByType(TypeName<MultiplyAdInvestmentBonusEffect>());
}

void AdSuperLobbyBonusEffect::OnApply()
{
    // Stats() answers from this name, so it is set before the base class applies the effect.
    m_targetInvestment = AdManager::GetAdHocSuperLobbyBonusTarget();
    if (m_targetInvestment.empty())
        Log::Warning("Unable to apply super lobby bonus effect, target investment is null.");
    StatEffect::OnApply();
}

std::vector<std::string> AdSuperLobbyBonusEffect::Stats() const
{
    if (m_targetInvestment.empty())
        return {};
    return {StatUtil::GetInvestmentBonusStatName(m_targetInvestment)};
}
}
