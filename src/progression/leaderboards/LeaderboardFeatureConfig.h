#pragma once

#include "core/config/ContentRanges.h"

#include "rules/prerequisites/Prerequisites.h"

namespace landslide
{
// What every board's file holds.
struct LeaderboardFeatureConfig
{
    Prerequisites prereqs;
    std::string leaderboardName;
    // A class given to RegisterLeaderboardScores.
    std::string scoreType;
    int globalResultsCount = 0;
    int aroundPlayerResultsCount = 0;
};
BOOST_DESCRIBE_STRUCT(LeaderboardFeatureConfig, (),
                      (prereqs, leaderboardName, scoreType, globalResultsCount, aroundPlayerResultsCount))
// A board shows no rows or some.
inline auto RangesOf(const LeaderboardFeatureConfig*)
{
    return std::tuple{ContentRanges::FromZero(&LeaderboardFeatureConfig::aroundPlayerResultsCount),
                      ContentRanges::FromZero(&LeaderboardFeatureConfig::globalResultsCount)};
}
}
