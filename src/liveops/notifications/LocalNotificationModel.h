/*
 * Describes one local reminder and declares its own JSON functions, since the saved form holds the
 * date as text and not as a number.
 */
#pragma once

#include "engine/json/Json.h"

namespace landslide
{
// The names count too: EnumName puts them into the storage key of a type's switch, so a renamed
// type would lose the player's setting.
enum class LocalNotificationType
{
    Ad,
    Retention,
    Shop,
    NewWealthLevel,
    NewEventStarted,
    NewWealthLevelEvent,
    NewInvestmentAvailable,
};
BOOST_DESCRIBE_ENUM(LocalNotificationType, Ad, Retention, Shop, NewWealthLevel, NewEventStarted, NewWealthLevelEvent,
                    NewInvestmentAvailable)

struct LocalNotificationModel
{
    LocalNotificationType type = LocalNotificationType::Ad;
    // Unix seconds on the device's clock; saved as ISO 8601 local time with its offset.
    std::int64_t fireDate = 0;
    std::string message;
    std::optional<Dictionary> userInfo = {};

    // Compares the time alone, so a sorted list is in the order of firing.
    bool operator<(const LocalNotificationModel& other) const { return fireDate < other.fireDate; }
};

void ReadJson(const Json& json, LocalNotificationModel& notification);
Json WriteJson(const LocalNotificationModel& notification);
}
