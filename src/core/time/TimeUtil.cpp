/*
 * Converts between unix seconds and calendar readings, parses dates and formats durations and
 * moments for display. Conversions pass through FromUnixTimestamp, which bounds the input, and the
 * local readings add the device's offset before it. The functions keep no state of their own.
 */
#include "core/time/TimeUtil.h"

#include "core/localization/LocalizationManager.h"
#include "engine/base/Math.h"
#include "engine/base/Strings.h"
#include "engine/time/Time.h"

namespace landslide::TimeUtil
{
namespace
{
namespace chrono = std::chrono;

// Empty when anything but digits and separators is in it.
std::vector<int> DateFields(std::string_view text)
{
    // "2026-03-02T10:00:00.5Z" gives the seven fields 2026, 3, 2, 10, 0, 0, 5. The closing
    // separator adds no field, as the loop ends once the text is used up.
    std::vector<int> fields;
    while (!text.empty())
    {
        // Without a further separator the search gives npos, which the minimum turns into the end
        // of the text.
        const auto end = std::min(text.find_first_of("-/ T:.Z"), text.size());
        const auto field = Strings::Parse<int>(text.substr(0, end));
        if (!field)
            return {};
        fields.push_back(*field);
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return fields;
}
}

DateTime GetUnixDateTime()
{
    // A value-initialised time point is the epoch, 1970-01-01 00:00.
    return {};
}

std::int64_t ToUnixTimestamp(DateTime date)
{
    return chrono::duration_cast<chrono::seconds>(date.time_since_epoch()).count();
}

DateTime FromUnixTimestamp(std::int64_t time)
{
    // DateTime counts milliseconds in 64 bits, so the seconds are clamped before the conversion
    // multiplies them by 1000, which could overflow.
    constexpr std::int64_t FARTHEST = std::numeric_limits<std::int64_t>::max() / 1000 - 366 * SECONDS_PER_DAY;
    return GetUnixDateTime() + chrono::seconds(std::clamp(time, -FARTHEST, FARTHEST));
}

std::int64_t GetDeviceTime()
{
    return SaturateTime(Time::UnixTime());
}

DateTime GetLocalDateTime(std::int64_t eventTime)
{
    return FromUnixTimestamp(SaturatedTimeSum(eventTime, Time::UtcOffset()));
}

std::optional<DateTime> ParseDateTime(std::string_view text)
{
    std::vector<int> fields = DateFields(Strings::Trim(text));
    if (fields.size() < 3 || fields.size() > 7)
        return std::nullopt;
    // A first field of at most 12 is taken for a month, not a year: 3, 2, 2026 is rotated to 2026,
    // 3, 2.
    if (fields[0] <= 12)
        std::rotate(fields.begin(), fields.begin() + 2, fields.begin() + 3);
    // A missing time of day becomes midnight, and a seventh field, the fraction of a second, is
    // dropped.
    fields.resize(6);

    const chrono::year_month_day day = chrono::year(fields[0]) / fields[1] / fields[2];
    // The raw numbers are held against the highest value of each field, because the calendar's
    // month and day types can't hold large ones. day.ok() then catches dates such as 30 February.
    if (!std::ranges::equal(fields, std::array{9999, 12, 31, 23, 59, 59}, std::less_equal()) || !day.ok())
        return std::nullopt;
    return chrono::sys_days(day) + chrono::hours(fields[3]) + chrono::minutes(fields[4]) + chrono::seconds(fields[5]);
}

std::string FormatTime(int seconds, int numSignificantUnits, bool showDays)
{
    int left = std::max(seconds, 0);
    std::vector<std::string> pieces;
    const auto take = [&](int unit, std::string_view key)
    {
        const bool hasRoom = numSignificantUnits < 1 || std::ssize(pieces) < numSignificantUnits;
        // Units of zero are left out: 93605 seconds give 1 day, 2 hours and 5 seconds, with no
        // minutes. Seconds are still written when nothing else was, so that 0 doesn't give an
        // empty text.
        if (hasRoom && (left >= unit || (unit == 1 && pieces.empty())))
            pieces.push_back(std::to_string(left / unit) + Localize(key));
        left %= unit;
    };
    if (showDays)
        take(SECONDS_PER_DAY, "FormatTimeRemaining_D");
    take(SECONDS_PER_HOUR, "FormatTimeRemaining_H");
    take(SECONDS_PER_MINUTE, "FormatTimeRemaining_M");
    take(1, "FormatTimeRemaining_S");
    return Strings::Join(pieces, " ");
}

std::string FormatTimeAbbrevated(int seconds)
{
    // Days appear from 5 full days on. Below that the largest unit is hours, so 4 days read as 96
    // hours.
    return FormatTime(seconds, 1, seconds / SECONDS_PER_DAY > 4);
}

std::string FormatClockRemaining(int secondsRemaining)
{
    // Whole hours are cut off first: 3725 leaves 125, shown as "2:05".
    const int intoHour = std::max(secondsRemaining, 0) % SECONDS_PER_HOUR;
    return fmt::format("{}:{:02}", intoHour / SECONDS_PER_MINUTE, intoHour % SECONDS_PER_MINUTE);
}

std::string GetLocalizedWeekdayAndTime(std::int64_t eventTime)
{
    static constexpr std::array<std::string_view, 7> NAMES{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                           "Thursday", "Friday", "Saturday"};
    const DateTime local = GetLocalDateTime(eventTime);
    // floor rounds down before 1970 too, so the time since midnight is never negative.
    const auto midnight = chrono::floor<chrono::days>(local);
    const chrono::hh_mm_ss time(local - midnight);
    return fmt::format("{} at {:02}:{:02}", NAMES[chrono::weekday(midnight).c_encoding()], time.hours().count(),
                       time.minutes().count());
}

std::string GetLocalizedDateTime(std::int64_t eventTime)
{
    const DateTime local = GetLocalDateTime(eventTime);
    const auto midnight = chrono::floor<chrono::days>(local);
    const chrono::year_month_day day(midnight);
    const chrono::hh_mm_ss time(local - midnight);
    return fmt::format("{}-{:02}-{:02} {:02}:{:02}", int(day.year()), unsigned(day.month()), unsigned(day.day()),
                       time.hours().count(), time.minutes().count());
}
}
