/*
 * Describes configured trophies: each item pairs objectives with rewards tier by tier, and the
 * describe macros, RangesOf and CheckRecord tell which fields a record has and what limits it must
 * keep.
 */
#pragma once

#include "rules/objectives/ObjectiveHelper.h"
#include "rules/rewards/RewardConfig.h"

namespace landslide
{
namespace TrophyType
{
constexpr const char* TROPHY = "Trophy";
constexpr const char* SECRET_UPGRADE = "SecretUpgrade";
constexpr const char* USER_EVENT_ACHIEVEMENT = "UserEventAchievement";
constexpr const char* EPIC_BADGE = "EpicBadge";
}

struct TrophyItemConfig
{
    std::string name;
    // Groups the entries in TrophyManager and picks their toast and heading texts.
    std::string type;
    // An item of type USER_EVENT_ACHIEVEMENT is claimed automatically even when this is false.
    bool autoClaim = false;
    bool secret = false;
    // One of each for every tier.
    std::vector<Dictionary> objectives;
    Rewards rewards;
};
BOOST_DESCRIBE_STRUCT(TrophyItemConfig, (), (name, type, autoClaim, secret, objectives, rewards))
inline auto RangesOf(const TrophyItemConfig*)
{
    return std::tuple{MostEntries(&TrophyItemConfig::objectives, 1000), MostEntries(&TrophyItemConfig::rewards, 1000)};
}
// Goes beyond the size limits and looks into the amounts of the objectives themselves.
inline void CheckRecord(const TrophyItemConfig& config)
{
    ObjectiveHelper::CheckAmounts(config.objectives);
}

struct TrophiesConfig
{
    std::vector<TrophyItemConfig> trophyItems;
};
BOOST_DESCRIBE_STRUCT(TrophiesConfig, (), (trophyItems))
inline auto RangesOf(const TrophiesConfig*)
{
    return std::tuple{MostEntries(&TrophiesConfig::trophyItems, 1000)};
}
}
