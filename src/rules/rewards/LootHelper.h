#pragma once

#include "core/config/ContentRanges.h"

#include "rules/rewards/RewardConfig.h"

namespace landslide
{
enum class LootType
{
    None,
    BankedPrestige,
    Resource,
    TimeWarp,
};
BOOST_DESCRIBE_ENUM(LootType, None, BankedPrestige, Resource, TimeWarp)

struct LootConfig
{
    // A weight; 0 or less never wins.
    float odds = 0;
    LootType type = LootType::None;
    Dictionary parameters;
};
BOOST_DESCRIBE_STRUCT(LootConfig, (), (odds, type, parameters))
inline auto RangesOf(const LootConfig*)
{
    return std::tuple{ContentRanges::AnyNumber(&LootConfig::odds)};
}
// Its parameters are read as a reward's are.
inline void CheckRecord(const LootConfig& loot)
{
    CheckRecord(RewardConfig{RewardType::None, loot.parameters});
}

struct LootTableConfig
{
    std::string name;
    std::vector<LootConfig> loots;
};
BOOST_DESCRIBE_STRUCT(LootTableConfig, (), (name, loots))

// Draws an entry by weight, and turns it into a resource reward for the caller to grant.
namespace LootHelper
{
std::optional<RewardConfig> RollForReward(const LootTableConfig& lootTable);
std::optional<RewardConfig> GetReward(const LootConfig& loot);

float GetBankedPrestigeRewardMultiplier(const LootConfig& loot);
std::string GetResourceRewardType(const LootConfig& loot);
std::optional<BigInteger> GetResourceRewardAmount(const LootConfig& loot);
int GetTimeWarpRewardPeriod(const LootConfig& loot);
}
}
