#include "liveops/notifications/LocalNotificationModel.h"

#include "core/time/TimeUtil.h"
#include "engine/base/Math.h"
#include "engine/time/Time.h"

#include <fmt/chrono.h>

#include <ctime>

namespace landslide
{
namespace
{
struct SavedNotification
{
    LocalNotificationType type = LocalNotificationType::Ad;
    std::string fireDate;
    std::string message;
    std::optional<Dictionary> userInfo;
};
BOOST_DESCRIBE_STRUCT(SavedNotification, (), (type, fireDate, message, userInfo))

// The text holds no year past 9999, so a later date is written as its last second; one too early to read back counts
// as long past.
std::string FormatLocalTime(std::int64_t unixTime)
{
    const int offset = Time::UtcOffset();
    const int minutes = std::abs(offset) / 60;
    const std::time_t local = std::clamp(SaturatedTimeSum(unixTime, offset), -LATEST_TIME, LATEST_TIME);
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}{}{:02}:{:02}", fmt::gmtime(local), offset < 0 ? '-' : '+', minutes / 60,
                       minutes % 60);
}

// A date that cannot be read counts as long past: a reminder is not worth a save.
std::int64_t ParseLocalTime(const std::string& text)
{
    std::tm time{};
    const char* zone = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &time);
    if (!zone)
        return 0;
    zone += std::strspn(zone, ".0123456789");
    const long offset = strptime(zone, "%z", &time) ? time.tm_gmtoff : Time::UtcOffset();
    return timegm(&time) - offset;
}
}

void ReadJson(const Json& json, LocalNotificationModel& notification)
{
    const auto saved = FromJson<SavedNotification>(json);
    notification = {saved.type, ParseLocalTime(saved.fireDate), saved.message, saved.userInfo};
}

Json WriteJson(const LocalNotificationModel& notification)
{
    return WriteJson(SavedNotification{notification.type, FormatLocalTime(notification.fireDate), notification.message,
                                       notification.userInfo});
}
}
