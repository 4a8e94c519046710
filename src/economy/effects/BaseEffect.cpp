/*
 * Creates effects by type name, switches them on and off, and reads their options for the classes
 * derived from them. CreateEffect finds the factory that RegisterEffects added and fills the new
 * object through Populate. Apply and Remove then call the derived class's hooks and keep the
 * applied flag, so the two must alternate, starting with Apply. The option getters go through
 * GetOption, which turns an absent or unreadable value into zero or empty.
 */
#include "economy/effects/BaseEffect.h"

#include "core/localization/LocalizationManager.h"
#include "core/text/StringUtil.h"
#include "economy/investments/InvestmentManager.h"
#include "politics/AlignmentUtil.h"

namespace landslide
{
namespace
{
// An option follows the general conversion, unlike a bounded field of content: a fraction read as a whole number
// rounds to the nearest one, halves to even (the default rounding mode).
struct NearestInt
{
    int value = 0;
};

void ReadJson(const Json& json, NearestInt& number)
{
    // Values that aren't stored as doubles take the general conversion.
    if (!json.is_double())
        return void(number.value = FromJson<int>(json));
    // 2.5 becomes 2 and 3.5 becomes 4.
    const double rounded = std::nearbyint(json.get_double());
    // The condition is written as a negation so that NaN is refused too, since comparing it gives
    // false. Converting such a value to int would be undefined. GetOption catches the error and
    // gives 0.
    if (!(std::abs(rounded) <= std::numeric_limits<int>::max()))
        throw JsonError("the number does not fit in 32 bits");
    number.value = static_cast<int>(rounded);
}
}

EffectPtr BaseEffect::CreateEffect(std::string_view effectType, Dictionary effectOptions, std::string effectId,
                                   int effectCount)
{
    // The name must match the class name under which RegisterEffects added it. Callers have to
    // expect null for any other.
    const EffectFactory* factory = Registry<EffectFactory>::Find(effectType);
    if (!factory)
    {
        Log::Error("unknown effect type: {}", effectType);
        return nullptr;
    }
    EffectPtr effect = factory->create();
    effect->Populate(std::move(effectId), std::move(effectOptions), effectCount);
    return effect;
}

EffectPtr BaseEffect::CreateEffect(const EffectConfig& config, std::string effectId, int effectCount)
{
    // The config's options are copied, so the same config can serve for many effects.
    return CreateEffect(config.effectType, config.effectOptions, std::move(effectId), effectCount);
}

void BaseEffect::Populate(std::string effectId, Dictionary effectOptions, int effectCount)
{
    id = std::move(effectId);
    options = std::move(effectOptions);
    count = effectCount;
}

void BaseEffect::Apply()
{
    // A second OnApply without a Remove between could add the same modifiers twice. The flag is
    // set after the hook, so an effect whose hook throws still counts as not applied.
    if (applied)
        return Log::Error("effect is already applied.");
    OnApply();
    applied = true;
}

void BaseEffect::Remove()
{
    if (!applied)
        return Log::Error("effect hasn't been applied yet.");
    OnRemove();
    applied = false;
}

std::string BaseEffect::GetLocalizedDescription() const
{
    return Localize("effect_desc_" + GetTypeName());
}

template<class T>
T BaseEffect::GetOption(std::string_view optionName) const
{
    // Only JSON errors are caught, so a badly typed option is logged and behaves like an absent
    // one.
    try
    {
        const Json* option = options.if_contains(optionName);
        return option ? FromJson<T>(*option) : T{};
    }
    catch (const JsonError&)
    {
        Log::Error("Exception getting option {}.", optionName);
        return {};
    }
}

float BaseEffect::GetOptionFloatValue(std::string_view optionName, bool includeCount) const
{
    // A count of 0, the default in CreateEffect, multiplies like 1. An option of 2.5 with a count
    // of 3 gives 7.5.
    return GetOption<float>(optionName) * static_cast<float>(includeCount ? std::max(count, 1) : 1);
}

int BaseEffect::GetOptionIntValue(std::string_view optionName, bool includeCount) const
{
    // Rounding comes before the multiplication: 2.5 with a count of 3 gives 2 times 3, so 6 and
    // not 8.
    return SaturatedProduct(GetOption<NearestInt>(optionName).value, includeCount ? std::max(count, 1) : 1);
}

std::string BaseEffect::GetOptionText(std::string_view optionName) const
{
    return GetOption<std::string>(optionName);
}

std::vector<std::string> BaseEffect::GetOptionAlignments() const
{
    const std::string alignment = GetOptionAlignment();
    // An effect that names no alignment applies to all of them.
    if (alignment.empty() || alignment == AlignmentUtil::ALL_ALIGNMENTS)
        return AlignmentUtil::GetAllAlignmentNames();
    if (alignment == AlignmentUtil::IDEOLOGY_SPECIFIC_ALIGNMENTS)
        return AlignmentUtil::GetIdeologySpecificAlignmentNames();
    return {alignment};
}

std::optional<std::vector<std::string>> BaseEffect::GetOptionInvestments() const
{
    auto listed = GetOption<std::optional<std::vector<std::string>>>("investments");
    const std::string single = GetOptionText("investment");
    // A filled "investments" list wins over the single "investment". The single name is used when
    // the list is absent or empty; without either, the result stays absent or empty as it was.
    return (listed && !listed->empty()) || single.empty() ? listed : std::vector{single};
}

bool BaseEffect::TargetsAllAlignments() const
{
    // Compares the option as written, without the default that GetOptionAlignments gives an empty
    // one.
    return GetOptionAlignment() == AlignmentUtil::ALL_ALIGNMENTS;
}

bool BaseEffect::TargetsInvestment(std::string_view targetInvestment, std::string_view targetAlignment) const
{
    // Once investments are named they decide alone, and the alignment is ignored. Even an empty
    // list ends here, with false.
    if (const auto investments = GetOptionInvestments())
        return std::ranges::count(*investments, targetInvestment) > 0;
    return std::ranges::count(GetOptionAlignments(), targetAlignment) > 0;
}

std::string BaseEffect::GetLocalizedAlignmentName() const
{
    return AlignmentUtil::GetLocalizedAlignmentName(GetOptionAlignment());
}

std::string BaseEffect::GetLocalizedInvestmentNames() const
{
    std::string names;
    for (const std::string& investment : GetOptionInvestments().value_or(std::vector<std::string>()))
        names = StringUtil::AppendWithCommas(names, InvestmentManager::GetLocalizedName(investment));
    return names;
}

std::string DescribeEffects(const Effects& effects, int newlines)
{
    std::string text;
    // CreateEffect can give null, so lists of effects may hold gaps, which are skipped.
    for (const EffectPtr& effect : effects)
        if (effect)
            text = StringUtil::AppendWithNewLines(text, effect->GetLocalizedDescription(), newlines);
    return text;
}
}
