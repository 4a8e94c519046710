#pragma once

#include "core/config/ContentRanges.h"

#include <boost/describe/class.hpp>

namespace landslide
{
// Periods are in seconds; 0 or less switches the timer off.
struct SessionConfig
{
    float autoSavePeriod = 0;
    float autoSavePeriodWeb = 0;
    float queueSavePeriod = 0;
    float pollTitleDataPeriod = 0;
    int minLevelToDisplayAdBonusNotActiveNotification = 0;
};
BOOST_DESCRIBE_STRUCT(SessionConfig, (),
                      (autoSavePeriod, autoSavePeriodWeb, queueSavePeriod, pollTitleDataPeriod,
                       minLevelToDisplayAdBonusNotActiveNotification))
// A save every frame would stall play.
inline auto RangesOf(const SessionConfig*)
{
    return std::tuple{ContentRanges::AboveZero(&SessionConfig::autoSavePeriod),
                      ContentRanges::AboveZero(&SessionConfig::autoSavePeriodWeb),
                      ContentRanges::Level(&SessionConfig::minLevelToDisplayAdBonusNotActiveNotification),
                      ContentRanges::AboveZero(&SessionConfig::pollTitleDataPeriod),
                      ContentRanges::FromZero(&SessionConfig::queueSavePeriod)};
}
}
