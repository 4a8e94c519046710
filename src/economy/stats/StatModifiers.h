/*
 * Defines modifiers in layers: the base class decides when to recalculate, the middle one how a
 * count becomes a percent, and the concrete ones what is counted. A new kind of count per unit
 * needs only a Count override on PercentPerUnitModifier. The investment modifier derives from
 * CountingModifier directly, because it pays by whole chunks and may be additive.
 */
#pragma once

#include "economy/stats/GameplayStat.h"

namespace landslide
{
// A modifier that follows a count, and is worked out again only when that count changes.
class CountingModifier : public GameplayStatModifier
{
protected:
    using GameplayStatModifier::GameplayStatModifier;

    virtual int Count() const = 0;
    // Should depend on nothing but the count and fixed settings: a change in anything else does
    // not lead to a new calculation.
    virtual BigInteger ValueFor(int count) const = 0;

private:
    // Final, so that subclasses cannot bypass the check against the last count.
    void CalculateModValue() final;

    // Begins at 0, so a first count of 0 is no change and the value stays as the base class set
    // it.
    int m_lastCount = 0;
};

// A percent for each of whatever is counted.
class PercentPerUnitModifier : public CountingModifier
{
public:
    PercentPerUnitModifier(std::string ownerId, float perUnitBonus)
        : CountingModifier(std::move(ownerId)), m_perUnitBonus(perUnitBonus)
    {
    }

private:
    BigInteger ValueFor(int count) const final;

    float m_perUnitBonus;
};

class BonusByInvestmentAmountModifier : public CountingModifier
{
public:
    // Without a name it counts all investments. As an additive its value is a plain number.
    BonusByInvestmentAmountModifier(std::string ownerId, std::string investmentName, float chunkBonus, int chunkSize,
                                    bool isMultiplier = true);

    static int GetInvestmentAmountToUse(std::string_view investmentName);
    static float GetBonusBoost(std::string_view investmentName, float chunkBonus, int chunkSize);

private:
    int Count() const override { return GetInvestmentAmountToUse(m_investmentName); }
    BigInteger ValueFor(int count) const override;

    std::string m_investmentName;
    float m_chunkBonus;
    int m_chunkSize;
    // Chooses in ValueFor between an encoded percent and a plain number.
    bool m_isMultiplier;
};

class BonusByResourceAmountModifier : public PercentPerUnitModifier
{
public:
    BonusByResourceAmountModifier(std::string ownerId, std::string resourceType, float perResourceBonus);

    static float GetBonusBoost(std::string_view resourceType, float perResourceBonus);

private:
    int Count() const override;

    std::string m_resourceType;
};

class BonusByStafferAmountModifier : public PercentPerUnitModifier
{
public:
    using PercentPerUnitModifier::PercentPerUnitModifier;

    static float GetBonusBoost(float perStafferBonus);

private:
    int Count() const override;
};

class BonusByTrophyCountModifier : public PercentPerUnitModifier
{
public:
    using PercentPerUnitModifier::PercentPerUnitModifier;

    static float GetBonusBoost(float perTrophyBonus);

private:
    int Count() const override;
};
}
