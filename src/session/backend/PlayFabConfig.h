#pragma once

#include "core/config/ContentRanges.h"

#include "services/backend/BackendTypes.h"

namespace landslide
{
struct PlayFabConfig
{
    int maxAttempts = 0;
    // The waits before the second attempt, the third and so on; the last serves for all later ones.
    std::vector<float> retryAttemptWaitPeriods;
    std::vector<BackendErrorCode> retryableErrorCodes;
};
BOOST_DESCRIBE_STRUCT(PlayFabConfig, (), (maxAttempts, retryAttemptWaitPeriods, retryableErrorCodes))
// A wait below zero would never pass.
inline auto RangesOf(const PlayFabConfig*)
{
    return std::tuple{ContentRanges::FromZero(&PlayFabConfig::maxAttempts),
                      ContentRanges::EachFromZero(&PlayFabConfig::retryAttemptWaitPeriods),
                      MostEntries(&PlayFabConfig::retryAttemptWaitPeriods, 100),
                      MostEntries(&PlayFabConfig::retryableErrorCodes, 100)};
}
}
