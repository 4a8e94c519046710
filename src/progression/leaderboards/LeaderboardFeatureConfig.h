#pragma once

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
}
