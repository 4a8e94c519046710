#pragma once

#include "engine/base/Math.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace landslide
{
// A reading of a wall clock, in whatever zone it was taken.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

namespace TimeUtil
{
constexpr int SECONDS_PER_MINUTE = 60;
constexpr int SECONDS_PER_HOUR = 3600;
constexpr int SECONDS_PER_DAY = 86400;

DateTime GetUnixDateTime();
// Unix times are 64-bit, so that they run on past 2038.
std::int64_t ToUnixTimestamp(DateTime date);
// A time too far for milliseconds, with a year of the calendar's steps beyond it, stops at that limit.
DateTime FromUnixTimestamp(std::int64_t time);
std::int64_t GetDeviceTime();
DateTime GetLocalDateTime(std::int64_t eventTime);

// "2026-03-02", or "3/2/2026", with an optional time of day.
std::optional<DateTime> ParseDateTime(std::string_view text);

// "1d 2h 5s". Below 1 there is no limit on the units; a negative duration shows as none.
std::string FormatTime(int seconds, int numSignificantUnits = 0, bool showDays = true);
std::string FormatTimeAbbrevated(int seconds);
// "2:05"; hours are not shown.
std::string FormatClockRemaining(int secondsRemaining);
std::string GetLocalizedDateTime(std::int64_t eventTime);
// "Monday at 10:00", on the player's clock.
std::string GetLocalizedWeekdayAndTime(std::int64_t eventTime);
}
}
