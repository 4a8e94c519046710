/*
 * Turns a skill's type, options and level into an effect on the economy and into the text that
 * describes it. RegisterEndorsementEffects makes the classes known, CreateEffect builds one and
 * gives it its level, and the owner then applies or removes it. Most classes only say which stats
 * they touch and which modifier goes on them, while production times are registered with the
 * investments directly. Modifiers scale either with the level, through AtLevel, or with a count
 * such as units owned, staffers or trophies. The descriptions read the same options as the
 * modifiers, so the two have to change together.
 */
#include "politics/endorsements/EndorsementEffect.h"

#include "core/localization/LocalizationManager.h"
#include "core/text/StringUtil.h"
#include "economy/investments/InvestmentManager.h"
#include "economy/stats/StatModifiers.h"
#include "economy/stats/StatUtil.h"

namespace landslide
{
namespace
{
using StringUtil::FormatDecimal;

// The key is only the tail of the text's name: "investment_cost" looks up
// "effect_desc_endorsement_investment_cost".
std::string Describe(std::string_view key, const Replacements& replacements)
{
    return Localize(fmt::format("effect_desc_endorsement_{}", key), replacements);
}

// The options "stat" and one amount for each level.
class NamedStatEffect : public EndorsementEffect
{
protected:
    std::vector<std::string> Stats() const override { return {GetOptionStat()}; }

    // The stat's name is part of the key, so each stat needs a text of its own. The sign is
    // dropped, which leaves it to that text to say whether the stat rises or falls: -2 for each
    // level at level 3 shows 2 and 6.
    std::string DescribeAmount(const std::string& key, const std::string& unit, float perLevel) const
    {
        return Describe(key + GetOptionStat(), {{"perLevel" + unit, FormatDecimal(std::abs(perLevel))},
                                                {"total" + unit, FormatDecimal(AtLevel(std::abs(perLevel)))}});
    }
};

class EndorsementAddGameplayStat : public NamedStatEffect
{
    // The level is multiplied in before the cut, so fractions add up first: 1.5 for each level
    // gives 3 at level 2, where cutting first would give 2.
    ModifierPtr MakeModifier() const override { return Fixed(Truncated(AtLevel(GetOptionBonus(false)))); }
    bool IsAdditive() const override { return true; }
    std::string GetLocalizedDescription() const override
    {
        return DescribeAmount("add_gameplay_stat_", "Bonus", GetOptionBonus(false));
    }
};

class EndorsementMultiplyGameplayStat : public NamedStatEffect
{
    // Grows in a straight line and does not compound: 5 percent for each level is 15 percent at
    // level 3.
    ModifierPtr MakeModifier() const override { return Percent(AtLevel(GetOptionPercent(false))); }
    std::string GetLocalizedDescription() const override
    {
        return DescribeAmount("multiply_gameplay_stat_", "Percent", GetOptionPercent(false));
    }
};

// Acts on the listed investments: by default, a percent for each level on their income.
class ListedInvestmentsEffect : public EndorsementEffect
{
protected:
    // The one thing to override for a class that acts on another stat of the same investments.
    // Stats() calls it for each name listed.
    virtual std::string StatOf(std::string_view investment) const
    {
        return StatUtil::GetInvestmentBonusStatName(investment);
    }
    ModifierPtr MakeModifier() const override { return Percent(AtLevel(GetOptionPercent(false))); }

    // Without the option the list is empty, so the effect then touches no stat.
    std::vector<std::string> Investments() const { return GetOptionInvestments().value_or(std::vector<std::string>()); }

    std::vector<std::string> Stats() const override
    {
        std::vector<std::string> stats;
        for (const std::string& investment : Investments())
            stats.push_back(StatOf(investment));
        return stats;
    }

    // Takes its replacements by value because it adds the investment names to them.
    std::string DescribeWith(std::string_view key, Replacements replacements) const
    {
        replacements.emplace_back("investments", GetLocalizedInvestmentNames());
        return Describe(key, replacements);
    }

    // A skill with a single level has nothing to tell apart, so its text takes one amount under
    // the unit's name in lower case, such as "percent". Others use the "_per_level" text: 5 for
    // each level at level 3 fills "perLevelPercent" with 5 and "totalPercent" with 15. Unlike
    // NamedStatEffect, this keeps the sign, so callers pass the number as it should be read.
    std::string DescribeAmount(const std::string& key, const std::string& unit, float perLevel) const
    {
        if (maxLevel == 1)
            return DescribeWith(key, {{Strings::ToLower(unit), FormatDecimal(perLevel)}});
        return DescribeWith(key + "_per_level", {{"perLevel" + unit, FormatDecimal(perLevel)},
                                                 {"total" + unit, FormatDecimal(AtLevel(perLevel))}});
    }
};

class EndorsementInvestmentBonus : public ListedInvestmentsEffect
{
    std::string GetLocalizedDescription() const override
    {
        return DescribeAmount("investment_bonus", "Percent", GetOptionPercent(false));
    }
};

class EndorsementInvestmentCost : public ListedInvestmentsEffect
{
    std::string StatOf(std::string_view investment) const override
    {
        return StatUtil::GetInvestmentCostStatName(investment);
    }
    std::string GetLocalizedDescription() const override
    {
        // A lower cost is a negative percent, and the text wants the size of the saving: an option
        // of -10 puts -10 percent on the cost stat and shows 10.
        return DescribeAmount("investment_cost", "Percent", -GetOptionPercent(false));
    }
};

class EndorsementInvestmentSpeed : public ListedInvestmentsEffect
{
    std::string StatOf(std::string_view investment) const override
    {
        return StatUtil::GetInvestmentSpeedStatName(investment);
    }
    // The option is a multiplier but the stat is fed in hundredths: 0.25 for each level at level 2
    // adds 50. The description shows the multiplier itself, 0.25 and 0.5.
    ModifierPtr MakeModifier() const override { return Fixed(Saturate(AtLevel(GetOptionMultiplier(false)) * 100)); }
    bool IsAdditive() const override { return true; }
    std::string GetLocalizedDescription() const override
    {
        return DescribeAmount("investment_speed", "Multiplier", GetOptionMultiplier(false));
    }
};

// Production times are no stats: the investments keep their own modifiers for them.
class EndorsementInvestmentTime : public ListedInvestmentsEffect
{
    // Registers with each investment in place of putting a modifier on a stat. The effect's id is
    // the key by which OnRemove finds the entry again, so the id and the listed investments must
    // not change in between.
    void OnApply() override
    {
        for (const std::string& investment : Investments())
            InvestmentManager::instance().AddInvestmentTimeModifier(investment, id, AtLevel(GetOptionPercent(false)));
    }

    void OnRemove() override
    {
        for (const std::string& investment : Investments())
            InvestmentManager::instance().RemoveInvestmentTimeModifier(investment, id);
    }

    std::string GetLocalizedDescription() const override
    {
        return DescribeAmount("investment_time", "Percent", -GetOptionPercent(false));
    }
};

// The rest follow a count, whatever their level.
ModifierPtr PercentPerUnitOwned(const BaseEffect& effect)
{
    // The count of 1 makes every unit matter, where ChunkedEffect passes the size of its chunk.
    return std::make_shared<BonusByInvestmentAmountModifier>(effect.id, effect.GetOptionSource(),
                                                             effect.GetOptionPercent(false), 1);
}

// An empty source stands for any investment, which has no name of its own to look up.
std::string SourceName(const BaseEffect& effect)
{
    const std::string source = effect.GetOptionSource();
    return source.empty() ? Localize("endorsement_any_investment") : InvestmentManager::GetLocalizedName(source);
}

// The total comes from the modifier's own static calculation, so it can be shown for a skill that
// has not been bought and has no modifier yet.
Replacements DescribePerUnitOwned(const BaseEffect& effect)
{
    const float each = effect.GetOptionPercent(false);
    const float total = BonusByInvestmentAmountModifier::GetBonusBoost(effect.GetOptionSource(), each, 1);
    return {{"investment", SourceName(effect)},
            {"perInvestmentBonus", FormatDecimal(each)},
            {"totalBonus", FormatDecimal(total)}};
}

class EndorsementInvestmentBonusByInvestmentAmount : public ListedInvestmentsEffect
{
    ModifierPtr MakeModifier() const override { return PercentPerUnitOwned(*this); }
    std::string GetLocalizedDescription() const override
    {
        return DescribeWith(FollowingCount("investment_bonus_by_investment_amount"), DescribePerUnitOwned(*this));
    }
};

// Derives from EndorsementEffect directly because it acts on one fixed stat. It has no investments
// to list, so it describes itself without their names.
class EndorsementStafferBonusByInvestmentAmount : public EndorsementEffect
{
    std::vector<std::string> Stats() const override { return {StatConstants::STAT_STAFFER_BONUS}; }
    ModifierPtr MakeModifier() const override { return PercentPerUnitOwned(*this); }
    std::string GetLocalizedDescription() const override
    {
        return Describe(FollowingCount("staffer_bonus_by_investment_amount"), DescribePerUnitOwned(*this));
    }
};

class EndorsementInvestmentBonusByStafferAmount : public ListedInvestmentsEffect
{
    ModifierPtr MakeModifier() const override
    {
        // The level plays no part in the amount. It only decides, through FollowingCount, which
        // text is shown.
        return std::make_shared<BonusByStafferAmountModifier>(id, GetOptionPercent(false));
    }

    std::string GetLocalizedDescription() const override
    {
        const float each = GetOptionPercent(false);
        return DescribeWith(FollowingCount("investment_bonus_by_staffer_amount"),
                            {{"perStafferBonus", FormatDecimal(each)},
                             {"totalBonus", FormatDecimal(BonusByStafferAmountModifier::GetBonusBoost(each))}});
    }
};

class EndorsementInvestmentBonusByTrophyCount : public ListedInvestmentsEffect
{
    ModifierPtr MakeModifier() const override
    {
        return std::make_shared<BonusByTrophyCountModifier>(id, GetOptionPercent(false));
    }

    std::string GetLocalizedDescription() const override
    {
        // The same option feeds the modifier and this text, and the total is worked out anew at
        // each call.
        const float each = GetOptionPercent(false);
        return DescribeWith(FollowingCount("investment_bonus_by_trophy_count"),
                            {{"perTrophyBonus", FormatDecimal(each)},
                             {"totalBonus", FormatDecimal(BonusByTrophyCountModifier::GetBonusBoost(each))}});
    }
};

// Adds "bonus" for every "count" units owned.
class ChunkedEffect : public EndorsementEffect
{
protected:
    bool IsAdditive() const override { return true; }

    // Here the bonus is a flat amount for each full step of the "count" option, and subclasses
    // supply just the stat and the text.
    ModifierPtr MakeModifier() const override
    {
        return std::make_shared<BonusByInvestmentAmountModifier>(id, GetOptionSource(), GetOptionBonus(false),
                                                                 GetOptionCount(), false);
    }

    // The bonus to show is a parameter because a subclass may word it in another unit than the one
    // the modifier adds.
    std::string DescribeChunks(std::string_view key, float shownBonus) const
    {
        const float total =
            BonusByInvestmentAmountModifier::GetBonusBoost(GetOptionSource(), shownBonus, GetOptionCount());
        return Describe(FollowingCount(std::string(key)),
                        {{"investment", SourceName(*this)},
                         {"chunkBonus", FormatDecimal(shownBonus)},
                         {"chunkSize", StringUtil::AddCommasAtThousands(GetOptionCount())},
                         {"totalBonus", FormatDecimal(total)}});
    }
};

class EndorsementPrestigeBonusByInvestmentAmount : public ChunkedEffect
{
    std::vector<std::string> Stats() const override
    {
        return {StatConstants::STAT_INVESTMENT_BONUS_FROM_PRESTIGE_PERCENT};
    }
    std::string GetLocalizedDescription() const override
    {
        // Only the text is divided: an option of 500 is shown as 5, while the modifier still gets
        // 500.
        return DescribeChunks("prestige_bonus_by_investment_amount", GetOptionBonus(false) / 100);
    }
};

class EndorsementStaffersByInvestmentAmount : public ChunkedEffect
{
    std::vector<std::string> Stats() const override { return {StatConstants::STAT_STAFFERS}; }
    std::string GetLocalizedDescription() const override
    {
        return DescribeChunks("staffers_by_investment_amount", GetOptionBonus(false));
    }
};
}

// The levels are set after construction, so a modifier must not be made before this returns;
// AtLevel would still see level 0. Null has two causes: BaseEffect made nothing, which is not
// logged here, or it made an effect of another family, which is.
std::shared_ptr<EndorsementEffect> EndorsementEffect::CreateEffect(std::string_view effectType,
                                                                   Dictionary effectOptions, std::string effectId,
                                                                   int currentLevel, int maximumLevel)
{
    const EffectPtr created = BaseEffect::CreateEffect(effectType, std::move(effectOptions), std::move(effectId));
    auto effect = std::dynamic_pointer_cast<EndorsementEffect>(created);
    if (effect)
    {
        effect->currLevel = currentLevel;
        effect->maxLevel = maximumLevel;
    }
    else if (created)
        Log::Error("{} is not an endorsement effect.", effectType);
    return effect;
}

// Has to run before the first CreateEffect. A new effect class must be added to this list to be
// found by its type.
void RegisterEndorsementEffects()
{
    RegisterEffects<EndorsementAddGameplayStat, EndorsementMultiplyGameplayStat, EndorsementInvestmentBonus,
                    EndorsementInvestmentCost, EndorsementInvestmentSpeed, EndorsementInvestmentTime,
                    EndorsementInvestmentBonusByInvestmentAmount, EndorsementInvestmentBonusByStafferAmount,
                    EndorsementInvestmentBonusByTrophyCount, EndorsementPrestigeBonusByInvestmentAmount,
                    EndorsementStafferBonusByInvestmentAmount, EndorsementStaffersByInvestmentAmount>();
}
}
