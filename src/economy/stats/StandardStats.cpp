/*
 * Derives the staffers' income from two other stats and pays it out as points. With a click bonus
 * of 5 and 3 staffers the base is 15, and 10 seconds yield 150 if no modifiers apply.
 */
#include "economy/stats/StandardStats.h"

#include "economy/resources/ResourceManager.h"
#include "economy/stats/GameplayStatManager.h"

namespace landslide
{
std::optional<BigInteger> StafferBonusStat::CalculateStafferBonus(const BigInteger& secondsToProcess)
{
    return secondsToProcess > 0 ? std::optional(secondsToProcess * statValue()) : std::nullopt;
}

std::optional<BigInteger> StafferBonusStat::ApplyStafferBonus(const BigInteger& secondsToProcess,
                                                              const std::vector<std::string>& statSuffixes)
{
    auto bonus = CalculateStafferBonus(secondsToProcess);
    if (bonus)
        ResourceManager::instance().ModifyResource(ResourceType::POINTS, *bonus, statSuffixes);
    return bonus;
}

void StafferBonusStat::ApplyBase()
{
    const GameplayStatManager& stats = GameplayStatManager::instance();
    const BigInteger staffers = stats.GetGameplayStatValue(StatConstants::STAT_STAFFERS);
    // Replaces baseValue altogether, so ModifyBase has no effect on this stat's result;
    // multipliers and additives still apply on top.
    m_statValue = staffers > 0 ? stats.GetClickBonus() * staffers : 0;
}
}
