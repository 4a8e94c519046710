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
// A save or a poll at every frame would stall play, and 0 is the timer that is off.
constexpr Range<float> PERIOD{[](const float& seconds)
                              { return seconds == 0 || (std::isfinite(seconds) && seconds >= 1); },
                              "0 to switch it off, or 1 second or more"};

inline auto RangesOf(const SessionConfig*)
{
    return std::tuple{
        InRange(&SessionConfig::autoSavePeriod, PERIOD), InRange(&SessionConfig::autoSavePeriodWeb, PERIOD),
        ContentRanges::Level(&SessionConfig::minLevelToDisplayAdBonusNotActiveNotification),
        InRange(&SessionConfig::pollTitleDataPeriod, PERIOD), InRange(&SessionConfig::queueSavePeriod, PERIOD)};
}
}
