/*
 * Offers stateless helpers that turn a resource, spell or investment key into a stat name, and one
 * lookup that takes such a name with its type. The mode matters only for saved statistics, so
 * callers after gameplay stats can leave it out.
 */
#pragma once

#include "bignum/BigInteger.h"
#include "core/lifecycle/GameMode.h"
#include "economy/stats/StatConstants.h"

namespace landslide
{
namespace StatUtil
{
std::string GetResourceGeneratorBonusStatName(std::string_view resourceType);
std::string GetResourceGeneratorIntervalStatName(std::string_view resourceType);
std::string GetSpellCooldownStatName(std::string_view spellName);
std::string GetSpellDurationStatName(std::string_view spellName);
std::string GetInvestmentBonusStatName(std::string_view investmentName);
std::string GetInvestmentCostStatName(std::string_view investmentName);
std::string GetInvestmentSpeedStatName(std::string_view investmentName);

// A gameplay stat, or one window of a saved statistic, as the type says.
BigInteger GetValue(std::string_view statType, std::string_view statName, GameMode gameMode = GameMode::None);
}
}
