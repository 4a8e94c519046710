/*
 * Gives the standard stats their own classes, so that they can be found by type or carry the name
 * of what they belong to. Only the staffer bonus changes the calculation; the others inherit it
 * whole.
 */
#pragma once

#include "economy/stats/GameplayStat.h"

#include <optional>

namespace landslide
{
// What one tap earns.
class ClickBonusStat : public GameplayStat
{
public:
    using GameplayStat::GameplayStat;
};

// What all staffers earn in a second: each one taps once.
class StafferBonusStat : public GameplayStat
{
public:
    using GameplayStat::GameplayStat;

    // Nothing unless some time has passed.
    std::optional<BigInteger> CalculateStafferBonus(const BigInteger& secondsToProcess);
    // Returns what was paid; when empty, the points were left untouched.
    std::optional<BigInteger> ApplyStafferBonus(const BigInteger& secondsToProcess,
                                                const std::vector<std::string>& statSuffixes = {});

private:
    void ApplyBase() override;
};

// Bonus and interval are aliases of this one class, so a cast cannot tell them apart; only the
// stat's name does.
class ResourceGeneratorStat : public GameplayStat
{
public:
    ResourceGeneratorStat(std::string type, std::string name, BigInteger base)
        : GameplayStat(std::move(name), std::move(base)), resourceType(std::move(type))
    {
    }

    std::string resourceType;
};
using ResourceGeneratorBonusStat = ResourceGeneratorStat;
using ResourceGeneratorIntervalStat = ResourceGeneratorStat;

// The same holds for duration and cooldown.
class SpellStat : public GameplayStat
{
public:
    SpellStat(std::string inSpellName, std::string name, BigInteger base)
        : GameplayStat(std::move(name), std::move(base)), spellName(std::move(inSpellName))
    {
    }

    std::string spellName;
};
using SpellDurationStat = SpellStat;
using SpellCooldownStat = SpellStat;
}
