/*
 * Turns the options of an effect into modifiers of income, cost, speed or time for chosen
 * investments, and into the text that describes them. Most effects share one template: a scope
 * picks the investments by list or by alignment, a namer turns each into the name of its stat, and
 * StatEffect is given those stats and a modifier for them. InvestmentFocus and
 * MultiplyAlignmentInvestmentTime apply and remove their own modifiers instead, so they keep what
 * they placed. The classes are local to this file and reach the rest of the program through the
 * registration at the end.
 */
#include "economy/investments/InvestmentEffects.h"

#include "core/localization/LocalizationManager.h"
#include "core/text/StringUtil.h"
#include "economy/effects/StatEffect.h"
#include "economy/investments/InvestmentManager.h"
#include "economy/investments/InvestmentStats.h"
#include "economy/stats/StatModifiers.h"
#include "economy/stats/StatUtil.h"

namespace landslide
{
namespace
{
using StringUtil::FormatDecimal;
using Names = std::vector<std::string>;
using StatNamer = std::string (*)(std::string_view investmentName);

// Constant pointers, so that a namer can be a template argument of InvestmentEffect as well as a
// plain argument of InvestmentFocus::AddPercent.
constexpr StatNamer INCOME = &StatUtil::GetInvestmentBonusStatName;
constexpr StatNamer COST = &StatUtil::GetInvestmentCostStatName;
constexpr StatNamer SPEED = &StatUtil::GetInvestmentSpeedStatName;

// The two ways in which an effect chooses its investments, and names them in its description.
struct Listed
{
    // An effect without the option gets an empty list, and so changes no stat rather than failing.
    static Names Targets(const BaseEffect& effect) { return effect.GetOptionInvestments().value_or(Names()); }

    // The subject ends the text's key: "bonus" gives "effect_desc_multiply_investment_bonus". The
    // values come by copy, since the scope adds its own to them.
    static std::string Describe(const BaseEffect& effect, const std::string& subject, Replacements values)
    {
        values.emplace_back("investment", effect.GetLocalizedInvestmentNames());
        return Localize("effect_desc_multiply_investment_" + subject, values);
    }
};

struct Aligned
{
    static Names Targets(const BaseEffect& effect)
    {
        // The manager is asked again on each call, so two calls may give different floors if its
        // configs changed in between. An effect that must undo its work on the same floors has to
        // keep the names from the first call.
        Names names;
        for (const auto* investment :
             InvestmentManager::instance().GetInvestmentConfigsByAlignment(effect.GetOptionAlignments()))
            names.push_back(investment->name);
        return names;
    }

    static std::string Describe(const BaseEffect& effect, const std::string& subject, Replacements values)
    {
        // With every alignment targeted there is none to name, so another text is used: "cost"
        // gives "effect_desc_multiply_alignment_investment_cost_all" and gets no "alignment"
        // value. Each subject used with this scope needs both texts.
        const bool all = effect.TargetsAllAlignments();
        if (!all)
            values.emplace_back("alignment", effect.GetLocalizedAlignmentName());
        return Localize("effect_desc_multiply_alignment_investment_" + subject + (all ? "_all" : ""), values);
    }
};

// Puts its percent on one kind of stat, unless it makes another modifier.
template<class Scope, StatNamer StatOf>
class InvestmentEffect : public StatEffect
{
    ModifierPtr MakeModifier() const override { return Percent(GetOptionPercent(true)); }

    Names Stats() const override
    {
        Names stats = Scope::Targets(*this);
        // Each investment name is replaced in place by its stat's name. The namer returns a new
        // string before the old one is overwritten, so reading and writing the same list does no
        // harm.
        std::ranges::transform(stats, stats.begin(), StatOf);
        return stats;
    }
};

template<class Scope>
class IncomeEffect : public InvestmentEffect<Scope, INCOME>
{
    std::string GetLocalizedDescription() const override
    {
        return Scope::Describe(*this, "bonus", {{"percent", FormatDecimal(this->GetOptionPercent(true))}});
    }
};

template<class Scope>
class IncomePerStafferEffect : public InvestmentEffect<Scope, INCOME>
{
    ModifierPtr MakeModifier() const override
    {
        // The modifier gets the percent for one staffer, not the total. Members of the base need
        // "this->" here, because the base depends on a template parameter and plain names would
        // not be looked up in it.
        return std::make_shared<BonusByStafferAmountModifier>(this->id, this->GetOptionPercent(false));
    }

    std::string GetLocalizedDescription() const override
    {
        const float each = this->GetOptionPercent(false);
        // The total is worked out when the text is built, from the same option that the modifier
        // takes. Change how one reads the option and the other must follow, or the text will
        // promise a different bonus.
        const float total = BonusByStafferAmountModifier::GetBonusBoost(each);
        return Scope::Describe(*this, "bonus_by_staffer_amount",
                               {{"percent", FormatDecimal(each)}, {"bonus", FormatDecimal(total)}});
    }
};

// Speed factors add up: they do not compound.
template<class Scope>
class SpeedEffect : public InvestmentEffect<Scope, SPEED>
{
    bool IsAdditive() const override { return true; }

    ModifierPtr MakeModifier() const override
    {
        // Speed is handed over as a multiplier scaled by the stat's own precision, not as an
        // encoded percent like the income effects. Whatever reads the stat has to divide by the
        // same precision.
        return this->Fixed(Saturate(this->GetOptionMultiplier(true) * InvestmentSpeedStat::SPEED_MULTIPLIER_PRECISION));
    }

    std::string GetLocalizedDescription() const override
    {
        return Scope::Describe(*this, "speed", {{"multiplier", FormatDecimal(this->GetOptionMultiplier(true))}});
    }
};

// clang-format off
class MultiplyInvestmentBonus : public IncomeEffect<Listed> {};
class MultiplyAlignmentInvestmentBonus : public IncomeEffect<Aligned> {};
class MultiplyInvestmentBonusByStafferAmount : public IncomePerStafferEffect<Listed> {};
class MultiplyAlignmentInvestmentBonusByStafferAmount : public IncomePerStafferEffect<Aligned> {};
class MultiplyInvestmentSpeed : public SpeedEffect<Listed> {};
class MultiplyAlignmentInvestmentSpeed : public SpeedEffect<Aligned> {};
// clang-format on

class MultiplyAlignmentInvestmentBonusByInvestmentAmount : public InvestmentEffect<Aligned, INCOME>
{
    ModifierPtr MakeModifier() const override
    {
        // The last argument, 1, is passed to GetBonusBoost in the description as well. The two
        // must stay equal for the text to tell the boost of this modifier.
        return std::make_shared<BonusByInvestmentAmountModifier>(id, GetOptionSource(), GetOptionPercent(false), 1);
    }

    std::string GetLocalizedDescription() const override
    {
        const float each = GetOptionPercent(false);
        const float total = BonusByInvestmentAmountModifier::GetBonusBoost(GetOptionSource(), each, 1);
        // Here "investment" names the source that is counted, not the floors that gain. Aligned
        // adds no value of that name, whereas Listed would add a second one.
        return Aligned::Describe(*this, "bonus_by_investment_amount",
                                 {{"investment", InvestmentManager::GetLocalizedName(GetOptionSource())},
                                  {"percent", FormatDecimal(each)},
                                  {"bonus", FormatDecimal(total)}});
    }
};

class MultiplyAlignmentInvestmentBonusByResourceAmount : public InvestmentEffect<Aligned, INCOME>
{
    ModifierPtr MakeModifier() const override
    {
        return std::make_shared<BonusByResourceAmountModifier>(id, GetOptionResource(), GetOptionPercent(false));
    }

    std::string GetLocalizedDescription() const override
    {
        const float each = GetOptionPercent(false);
        const float total = BonusByResourceAmountModifier::GetBonusBoost(GetOptionResource(), each);
        Replacements values{{"percent", FormatDecimal(each)}, {"bonus", FormatDecimal(total)}};
        // This is the same test by which Aligned picks its "_all" text, so only that text can name
        // the resource.
        if (TargetsAllAlignments())
            values.emplace_back("resource", LocalizationManager::instance().GetResourceName(GetOptionResource()));
        return Aligned::Describe(*this, "bonus_by_resource_amount", values);
    }
};

class MultiplyAlignmentInvestmentCost : public InvestmentEffect<Aligned, COST>
{
    std::string GetLocalizedDescription() const override
    {
        // The sign is turned for the text alone: an option of -25 is told as 25, while the
        // inherited modifier takes -25 as it is.
        return Aligned::Describe(*this, "cost", {{"percent", FormatDecimal(-GetOptionPercent(true))}});
    }
};

class MultiplyAlignmentInvestmentTime : public BaseEffect
{
    void OnApply() override
    {
        m_floors = Aligned::Targets(*this);
        for (const std::string& name : m_floors)
            InvestmentManager::instance().AddInvestmentTimeModifier(name, id, GetOptionPercent(true));
    }

    void OnRemove() override
    {
        // The list is emptied as it is read, so a second removal finds no floors and does nothing.
        for (const std::string& name : std::exchange(m_floors, {}))
            InvestmentManager::instance().RemoveInvestmentTimeModifier(name, id);
    }

    std::string GetLocalizedDescription() const override
    {
        return Aligned::Describe(*this, "time", {{"percent", FormatDecimal(-GetOptionPercent(true))}});
    }

    // The floors of the world that it was applied in, which may no longer be the building's when it comes off.
    Names m_floors;
};

// One effect with two percents on two kinds of stat, which the single namer of InvestmentEffect
// cannot express.
class InvestmentFocus : public BaseEffect
{
    void OnApply() override
    {
        AddPercent(INCOME, GetOptionBonusPercent(false));
        AddPercent(COST, GetOptionCostPercent(false));
    }

    // Both the income and the cost modifiers carry this id, so one call covers them.
    void OnRemove() override { m_placed.RemoveAll(id); }

    void AddPercent(StatNamer statOf, float percent)
    {
        // One modifier object is shared by the stats of all the listed investments, so changing it
        // later would change it for each of them.
        const auto modifier = std::make_shared<GameplayStatModifier>(id, GameplayStat::EncodePercent(percent));
        for (const std::string& name : Listed::Targets(*this))
            m_placed.Add(statOf(name), modifier, false);
    }

    std::string GetLocalizedDescription() const override
    {
        return Localize("effect_desc_investment_focus", {{"investment", GetLocalizedInvestmentNames()},
                                                         {"bonusPercent", FormatDecimal(GetOptionBonusPercent(false))},
                                                         {"costPercent", FormatDecimal(-GetOptionCostPercent(false))}});
    }

    PlacedModifiers m_placed;
};

// Its limit is on the scale of the multiplier, not of the percent: it never takes off more than about 2.3%.
class LobbyCost : public InvestmentEffect<Listed, COST>
{
    ModifierPtr MakeModifier() const override
    {
        const int value = SaturatedInt(GameplayStat::EncodePercent(GetOptionPercent(true)));
        return Fixed(value <= -10000 ? -9900 : value);
    }

    std::string GetLocalizedDescription() const override
    {
        const float percent = GetOptionPercent(true);
        // The text limits the percent itself, apart from the modifier's limit: -100 or less is
        // told as -99, and -40 stays -40. The sign is kept, unlike in the other cost texts.
        return Localize("effect_desc_LobbyCost", {{"percent", fmt::format("{}", percent <= -100 ? -99 : percent)}});
    }
};
}

// A new effect has to be added to this list, since its class cannot be named outside this file.
// The shared templates are left out, being only bases.
void RegisterInvestmentEffects()
{
    RegisterEffects<InvestmentFocus, LobbyCost, MultiplyAlignmentInvestmentBonus,
                    MultiplyAlignmentInvestmentBonusByInvestmentAmount,
                    MultiplyAlignmentInvestmentBonusByResourceAmount, MultiplyAlignmentInvestmentBonusByStafferAmount,
                    MultiplyAlignmentInvestmentCost, MultiplyAlignmentInvestmentSpeed, MultiplyAlignmentInvestmentTime,
                    MultiplyInvestmentBonus, MultiplyInvestmentBonusByStafferAmount, MultiplyInvestmentSpeed>();
}
}
