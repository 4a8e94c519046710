/*
 * Builds the names of stats that exist once per resource, spell or investment, and reads stat
 * values. Each name is a fixed prefix from StatConstants followed directly by the key, with no
 * separator added here. Code that registers a stat and code that reads it must therefore build the
 * name from the same prefix and the same spelling of the key.
 */
#include "economy/stats/StatUtil.h"

#include "economy/stats/GameplayStatManager.h"
#include "session/user/UserManager.h"

namespace landslide
{
std::string StatUtil::GetResourceGeneratorBonusStatName(std::string_view resourceType)
{
    return std::string(StatConstants::PRE_RESOURCE_GENERATOR_BONUS).append(resourceType);
}

std::string StatUtil::GetResourceGeneratorIntervalStatName(std::string_view resourceType)
{
    return std::string(StatConstants::PRE_RESOURCE_GENERATOR_INTERVAL).append(resourceType);
}

std::string StatUtil::GetSpellCooldownStatName(std::string_view spellName)
{
    return std::string(StatConstants::PRE_SPELL_COOLDOWN).append(spellName);
}

std::string StatUtil::GetSpellDurationStatName(std::string_view spellName)
{
    return std::string(StatConstants::PRE_SPELL_DURATION).append(spellName);
}

std::string StatUtil::GetInvestmentBonusStatName(std::string_view investmentName)
{
    return std::string(StatConstants::PRE_INVESTMENT_BONUS).append(investmentName);
}

std::string StatUtil::GetInvestmentCostStatName(std::string_view investmentName)
{
    return std::string(StatConstants::PRE_INVESTMENT_COST).append(investmentName);
}

std::string StatUtil::GetInvestmentSpeedStatName(std::string_view investmentName)
{
    return std::string(StatConstants::PRE_INVESTMENT_SPEED).append(investmentName);
}

BigInteger StatUtil::GetValue(std::string_view statType, std::string_view statName, GameMode gameMode)
{
    // Gameplay stats come from their manager and ignore gameMode. Other types are looked up as
    // saved statistics, with the type, name and mode passed on.
    if (statType == StatConstants::TYPE_GAMEPLAY)
        return GameplayStatManager::instance().GetGameplayStatValue(statName);
    return UserManager::instance().GetSavedStatValue(statType, statName, gameMode);
}
}
