/*
 * Supplies two effects that add to the stat for the investment bonus from prestige, one by a fixed
 * amount and one by the amount held of a resource, and a reward that pays the prestige bank out.
 * RegisterPrestigeRules makes all three known to the effect and reward systems.
 */
#include "progression/retirement/PrestigeEffects.h"

#include "core/localization/LocalizationManager.h"
#include "core/text/StringUtil.h"
#include "economy/effects/StatEffect.h"
#include "economy/stats/StatConstants.h"
#include "economy/stats/StatModifiers.h"
#include "progression/retirement/RetirementManager.h"
#include "rules/rewards/RewardHelper.h"

namespace landslide
{
namespace
{
using StringUtil::FormatDecimal;

class PrestigeBonusEffect : public StatEffect
{
    std::vector<std::string> Stats() const override
    {
        return {StatConstants::STAT_INVESTMENT_BONUS_FROM_PRESTIGE_PERCENT};
    }
    bool IsAdditive() const override { return true; }
};

class AddPrestigeBonus : public PrestigeBonusEffect
{
    // The modifier takes the option's bonus with its fraction cut, while the description divides
    // the same option by 100: a bonus of 300 is applied as 300 and reads as 3.
    ModifierPtr MakeModifier() const override { return Fixed(Truncated(GetOptionBonus(true))); }

    std::string GetLocalizedDescription() const override
    {
        return Localize("effect_desc_add_prestige_bonus", {{"bonus", FormatDecimal(GetOptionBonus(true) / 100)}});
    }
};

class AddPrestigeBonusByResourceAmount : public PrestigeBonusEffect
{
    ModifierPtr MakeModifier() const override
    {
        return std::make_shared<BonusByResourceAmountModifier>(id, GetOptionResource(), GetOptionPercent(false));
    }

    std::string GetLocalizedDescription() const override
    {
        const float each = GetOptionPercent(false);
        // The total comes from the modifier class that MakeModifier uses, with the same resource
        // and percent, so the text follows its formula.
        const float total = BonusByResourceAmountModifier::GetBonusBoost(GetOptionResource(), each);
        return Localize("effect_desc_add_prestige_bonus_by_resource_amount",
                        {{"resource", LocalizationManager::instance().GetResourceName(GetOptionResource())},
                         {"perResourcePercent", FormatDecimal(each)},
                         {"totalPercent", FormatDecimal(total)}});
    }
};

// The config and grant are ignored: the amount paid is whatever the bank holds when it is
// recomputed.
void ApplyBankedPrestigeReward(const RewardConfig&, const RewardGrant&)
{
    RetirementManager::instance().ApplyBankedPrestige();
}
}

void RegisterPrestigeRules()
{
    RegisterEffects<AddPrestigeBonus, AddPrestigeBonusByResourceAmount>();
    RewardHelper::Register(RewardType::BankedPrestige, ApplyBankedPrestigeReward);
}
}
