#pragma once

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
}
