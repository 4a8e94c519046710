#pragma once

#include "bignum/BigInteger.h"
#include "economy/effects/EffectConfig.h"
#include "engine/base/Ref.h"
#include "engine/base/Registry.h"
#include "engine/base/TypeName.h"

namespace landslide
{
// A piece of behaviour that content switches on and off, usually by putting modifiers on stats under its id.
class BaseEffect : public Trackable
{
public:
    // Not yet applied; null when no class has that name.
    static EffectPtr CreateEffect(std::string_view effectType, Dictionary effectOptions, std::string effectId = "",
                                  int effectCount = 0);
    static EffectPtr CreateEffect(const EffectConfig& config, std::string effectId = "", int effectCount = 0);

    virtual void Populate(std::string effectId, Dictionary effectOptions, int effectCount);
    void Apply();
    void Remove();
    virtual std::string GetLocalizedDescription() const;
    const std::string& GetTypeName() const { return TypeName(typeid(*this)); }

    // An absent option reads as zero or empty. With includeCount, a value is multiplied by a count of 1 or more.
    float GetOptionFloatValue(std::string_view optionName, bool includeCount) const;
    int GetOptionIntValue(std::string_view optionName, bool includeCount) const;
    std::string GetOptionText(std::string_view optionName) const;
    float GetOptionPercent(bool includeCount) const { return GetOptionFloatValue("percent", includeCount); }
    float GetOptionBonusPercent(bool includeCount) const { return GetOptionFloatValue("bonusPercent", includeCount); }
    float GetOptionCostPercent(bool includeCount) const { return GetOptionFloatValue("costPercent", includeCount); }
    float GetOptionMultiplier(bool includeCount) const { return GetOptionFloatValue("multiplier", includeCount); }
    float GetOptionBonus(bool includeCount) const { return GetOptionFloatValue("bonus", includeCount); }
    float GetOptionDuration(bool includeCount) const { return GetOptionFloatValue("duration", includeCount); }
    int GetOptionAmount(bool includeCount) const { return GetOptionIntValue("amount", includeCount); }
    int GetOptionPerSecond() const { return GetOptionIntValue("perSecond", false); }
    int GetOptionCount() const { return GetOptionIntValue("count", false); }
    std::string GetOptionResource() const { return GetOptionText("resource"); }
    std::string GetOptionSource() const { return GetOptionText("source"); }
    std::string GetOptionStat() const { return GetOptionText("stat"); }
    BigInteger GetOptionBigDelta() const { return BigInteger::ParseOrZero(GetOptionText("bigDelta")); }
    std::string GetShopItemName() const { return GetOptionText("shopItem"); }
    std::string GetOptionAlignment() const { return GetOptionText("alignment"); }
    std::vector<std::string> GetOptionAlignments() const;
    // Absent when the effect names none; an empty list targets nothing.
    std::optional<std::vector<std::string>> GetOptionInvestments() const;

    bool TargetsAllAlignments() const;
    bool TargetsInvestment(std::string_view targetInvestment, std::string_view targetAlignment) const;
    std::string GetLocalizedAlignmentName() const;
    std::string GetLocalizedInvestmentNames() const;

    std::string id;
    Dictionary options;
    int count = 0;
    bool applied = false;

protected:
    virtual void OnApply() {}
    virtual void OnRemove() {}

private:
    template<class T>
    T GetOption(std::string_view optionName) const;
};

struct EffectFactory
{
    EffectPtr (*create)();
};

// Lets content name these classes.
template<class... T>
void RegisterEffects()
{
    (Registry<EffectFactory>::Add(TypeName<T>(), {[]() -> EffectPtr { return std::make_shared<T>(); }}), ...);
}

// The descriptions that are not empty, with that many line breaks between them.
std::string DescribeEffects(const Effects& effects, int newlines = 2);
}
