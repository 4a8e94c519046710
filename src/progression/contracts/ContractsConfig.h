#pragma once

#include "core/config/ContentRanges.h"
#include "progression/trophies/TrophiesConfig.h"
#include "rules/prerequisites/Prerequisites.h"

namespace landslide
{
namespace ContractType
{
using namespace TrophyType;
constexpr const char* WEEKLY = "Weekly";
constexpr const char* DAILY = "Daily";
}

struct ContractItemConfig
{
    // A daily contract bears the name of the statistic that it reads, which starts over with it.
    std::string name;
    std::string type;
    // Claiming this contract settles that one too.
    std::string linkedContract;
    // One of each for every tier.
    std::vector<Dictionary> objectives;
    Rewards rewards;
    Prerequisites prereqs;
    // While these fail the contract is not listed, though it still rises.
    Prerequisites showPrereqs;
};
BOOST_DESCRIBE_STRUCT(ContractItemConfig, (), (name, type, linkedContract, objectives, rewards, prereqs, showPrereqs))
inline auto RangesOf(const ContractItemConfig*)
{
    return std::tuple{MostEntries(&ContractItemConfig::objectives, 1000),
                      MostEntries(&ContractItemConfig::rewards, 1000)};
}
inline void CheckRecord(const ContractItemConfig& config)
{
    ObjectiveHelper::CheckAmounts(config.objectives);
}

struct ContractsConfig
{
    int contractsUnlockLevel = 0;
    int contractsShowLevel = 0;
    float contractsUpdateInterval = 0;
    std::vector<ContractItemConfig> contractItems;
};
BOOST_DESCRIBE_STRUCT(ContractsConfig, (),
                      (contractsUnlockLevel, contractsShowLevel, contractsUpdateInterval, contractItems))
inline auto RangesOf(const ContractsConfig*)
{
    using ContentRanges::LEVEL;
    return std::tuple{ContentRanges::AboveZero(&ContractsConfig::contractsUpdateInterval),
                      InRange(&ContractsConfig::contractsUnlockLevel, LEVEL),
                      InRange(&ContractsConfig::contractsShowLevel, LEVEL),
                      MostEntries(&ContractsConfig::contractItems, 1000)};
}
}
