#pragma once

#include "core/config/ContentRanges.h"

#include "engine/base/OrderedMap.h"
#include "progression/leaderboards/LeaderboardFeatureConfig.h"
#include "rules/rewards/RewardConfig.h"

#include <algorithm>

namespace landslide
{
struct ProgressionLeaderboardConfig : LeaderboardFeatureConfig
{
    int minLevelRequired = 0;
    // The last place of each tier, counted from 1. One more tier holds everybody else.
    std::vector<int> tiers;
    // Each group has one list of rewards for each tier.
    StringMap<std::vector<Rewards>> rewardGroups;

    // Both count from 0.
    int GetTierIndexFromPosition(int position) const
    {
        return int(std::ranges::find_if(tiers, [=](int lastPlace) { return position < lastPlace; }) - tiers.begin());
    }

    const std::vector<Rewards>* GetRewardGroup(std::string_view rewardGroupName) const
    {
        return rewardGroupName.empty() ? nullptr : rewardGroups.Find(rewardGroupName);
    }
};
BOOST_DESCRIBE_STRUCT(ProgressionLeaderboardConfig, (LeaderboardFeatureConfig), (minLevelRequired, tiers, rewardGroups))
// A board shows no rows or some, and its tiers are places from the top.
inline auto RangesOf(const ProgressionLeaderboardConfig*)
{
    return std::tuple{ContentRanges::FromZero(&ProgressionLeaderboardConfig::aroundPlayerResultsCount),
                      ContentRanges::FromZero(&ProgressionLeaderboardConfig::globalResultsCount),
                      ContentRanges::Level(&ProgressionLeaderboardConfig::minLevelRequired),
                      ContentRanges::EachFromZero(&ProgressionLeaderboardConfig::tiers),
                      MostEntries(&ProgressionLeaderboardConfig::prereqs, 100),
                      MostEntries(&ProgressionLeaderboardConfig::rewardGroups, 100),
                      MostEntries(&ProgressionLeaderboardConfig::tiers, 100)};
}
}
