/*
 * Defines the effects on taps, staffers, generators and named stats, and registers them so that
 * they can be created by type name. Most derive from StatEffect: they name their stats and build
 * one modifier, and the base class places it on apply and takes it off by id on removal. The
 * others derive from BaseEffect and either call a manager themselves or merely exist. Values are
 * read from the options afresh on every call, so a description matches its effect only while both
 * read the same option in the same way.
 */
#include "economy/effects/EconomyEffects.h"

#include "bignum/BigIntegerUtil.h"
#include "core/localization/LocalizationManager.h"
#include "core/text/StringUtil.h"
#include "economy/effects/StatEffect.h"
#include "economy/speedboost/InvestmentSpeedBoostManager.h"
#include "economy/stats/GameplayStatManager.h"
#include "economy/stats/StatModifiers.h"

namespace landslide
{
namespace
{
using namespace StatConstants;
using StringUtil::FormatDecimal;

std::string ResourceName(const BaseEffect& effect)
{
    return LocalizationManager::instance().GetResourceName(effect.GetOptionResource());
}

// The change stays when the effect goes, until the stats are built anew.
class ModifyGameplayStatBase : public BaseEffect
{
    void OnApply() override
    {
        // With no OnRemove to take it back, applying the effect twice hands over the delta twice.
        GameplayStatManager::instance().ModifyGameplayStatBase(GetOptionStat(), GetOptionBigDelta());
    }

    std::string GetLocalizedDescription() const override
    {
        const BigInteger delta = GetOptionBigDelta();
        const BigInteger& whole = GameManager::GetDefaultGameStatDenominator();
        // For this stat the delta is a share of the default denominator, so a quarter of it reads
        // as "25%"; other stats show the abbreviated number.
        const std::string text = GetOptionStat() == STAT_INVESTMENT_BONUS_FROM_PRESTIGE_PERCENT
                                     ? FormatDecimal(BigIntegerUtil::CalculatePercent(delta, whole, 2)) + "%"
                                     : BigIntegerUtil::Abbreviate(delta);
        return Localize("effect_desc_modify_gameplay_stat_base_" + GetOptionStat(), {{"delta", text}});
    }
};

class MultiplyGameplayStat : public StatEffect
{
    std::vector<std::string> Stats() const override { return {GetOptionStat()}; }
    ModifierPtr MakeModifier() const override { return Percent(GetOptionPercent(false)); }

    std::string GetLocalizedDescription() const override
    {
        // The sign is dropped, so -25 and 25 both show as "25": the stat's own text has to say
        // whether that is a rise or a cut.
        return Localize("effect_desc_multiply_gameplay_stat_" + GetOptionStat(),
                        {{"percent", FormatDecimal(std::abs(GetOptionPercent(false)))}});
    }
};

class MultiplyGameplayStatByResourceAmount : public StatEffect
{
    std::vector<std::string> Stats() const override { return {GetOptionStat()}; }

    ModifierPtr MakeModifier() const override
    {
        // Built here and not through Percent, as the bonus depends on a resource. It must still
        // carry the effect's id, by which OnRemove finds it.
        return std::make_shared<BonusByResourceAmountModifier>(id, GetOptionResource(), GetOptionPercent(false));
    }

    std::string GetLocalizedDescription() const override
    {
        const float each = std::abs(GetOptionPercent(false));
        // The total starts from the unsigned percent too, so that both numbers in the text go by
        // the same rule.
        const float total = BonusByResourceAmountModifier::GetBonusBoost(GetOptionResource(), each);
        return Localize("effect_desc_multiply_gameplay_stat_by_resource_amount_" + GetOptionStat(),
                        {{"resource", ResourceName(*this)},
                         {"perResourcePercent", FormatDecimal(each)},
                         {"totalPercent", FormatDecimal(total)}});
    }
};

// On a scale of its own: a "percent" of 43.69 adds one percent.
class TapPercentageBonusEffect : public StatEffect
{
    std::vector<std::string> Stats() const override { return {STAT_CLICK_BONUS}; }
    // Skips EncodePercent and stores hundredths as a whole number: 43.69 becomes 4369. Digits
    // beyond the second decimal do not reach the modifier.
    ModifierPtr MakeModifier() const override { return Fixed(Saturate(GetOptionPercent(true) * 100)); }

    std::string GetLocalizedDescription() const override
    {
        // Seven significant digits hide the noise of a float, and trailing zeros go: 43.69 shows
        // as "43.69" and 50 as "50".
        return Localize("effect_desc_" + GetTypeName(), {{"percent", fmt::format("{:.7g}", GetOptionPercent(true))}});
    }
};

class MultiplyStafferBonus : public StatEffect
{
    std::vector<std::string> Stats() const override { return {STAT_STAFFER_BONUS}; }
    ModifierPtr MakeModifier() const override { return Percent(GetOptionPercent(true)); }

    std::string GetLocalizedDescription() const override
    {
        return Localize("effect_desc_multiply_staffer_bonus", {{"percent", FormatDecimal(GetOptionPercent(true))}});
    }
};

class AddStaffers : public StatEffect
{
    std::vector<std::string> Stats() const override { return {STAT_STAFFERS}; }
    ModifierPtr MakeModifier() const override { return Fixed(GetOptionAmount(true)); }
    // Sends the modifier to the stat's additive side. The amount is a plain count, not an encoded
    // percent, so it would be on the wrong scale as a multiplier.
    bool IsAdditive() const override { return true; }

    std::string GetLocalizedDescription() const override
    {
        return Localize("effect_desc_add_staffers",
                        {{"amount", StringUtil::AddCommasAtThousands(GetOptionAmount(true))}});
    }
};

class MultiplyResourceGeneratorBonus : public StatEffect
{
    std::vector<std::string> Stats() const override
    {
        // The stat's name is derived from the resource, so one effect reaches the generator bonus
        // of one resource only.
        return {StatUtil::GetResourceGeneratorBonusStatName(GetOptionResource())};
    }
    ModifierPtr MakeModifier() const override { return Percent(GetOptionPercent(true)); }

    std::string GetLocalizedDescription() const override
    {
        return Localize("effect_desc_multiply_resource_generator_bonus",
                        {{"resource", ResourceName(*this)}, {"percent", FormatDecimal(GetOptionPercent(true))}});
    }
};

class MultiplyResourceGeneratorInterval : public StatEffect
{
    std::vector<std::string> Stats() const override
    {
        return {StatUtil::GetResourceGeneratorIntervalStatName(GetOptionResource())};
    }
    ModifierPtr MakeModifier() const override { return Percent(GetOptionPercent(true)); }

    std::string GetLocalizedDescription() const override
    {
        // A negative percent shortens the interval, and the text shows the size of the cut: -20
        // reads as "20".
        return Localize("effect_desc_multiply_resource_generator_interval",
                        {{"resource", ResourceName(*this)}, {"percent", FormatDecimal(-GetOptionPercent(true))}});
    }
};

class ExtendInvestmentSpeedBoostMaxDuration : public BaseEffect
{
    void OnApply() override { InvestmentSpeedBoostManager::instance().ExtendMaxDuration(GetOptionDuration(true)); }
    // The duration is read again, not remembered, so the options must be the same as on apply for
    // the two calls to cancel out.
    void OnRemove() override { InvestmentSpeedBoostManager::instance().ExtendMaxDuration(-GetOptionDuration(true)); }
    std::string GetLocalizedDescription() const override
    {
        return Localize("effect_desc_extend_investment_speed_boost_max_duration",
                        {{"duration", FormatDecimal(GetOptionDuration(true))}});
    }
};

// These two do nothing themselves: other features look for them by name.
class Influencer : public BaseEffect
{
    std::string GetLocalizedDescription() const override { return ""; }
};

// Unlike Influencer, it keeps the description of the base class.
class InvestmentDisplayPerSecondEffect : public BaseEffect
{
};
}

void RegisterEconomyEffects()
{
    // An effect class added above must be listed here as well: being local to this file, it can be
    // registered nowhere else.
    RegisterEffects<ModifyGameplayStatBase, MultiplyGameplayStat, MultiplyGameplayStatByResourceAmount,
                    TapPercentageBonusEffect, MultiplyStafferBonus, AddStaffers, MultiplyResourceGeneratorBonus,
                    MultiplyResourceGeneratorInterval, Influencer, InvestmentDisplayPerSecondEffect>();
    RegisterEffects<ExtendInvestmentSpeedBoostMaxDuration>();
}
}
