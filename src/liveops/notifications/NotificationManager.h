#pragma once

#include "core/config/ContentRanges.h"

#include "core/lifecycle/ServiceSingleton.h"
#include "liveops/notifications/LocalNotificationModel.h"

namespace landslide
{
struct NotificationsConfig
{
    using Switches = std::optional<OrderedMap<LocalNotificationType, bool>>;

    // Moves every notification to the present, before they are spaced.
    bool testMode = false;
    // In seconds; 0 or less switches the rule off.
    int quietPeriod = 0;
    int queueInterval = 0;
    // Without a map every type counts as true; a type that a map leaves out is false.
    Switches enabledInitially;
    Switches canBeDisabled;
};
BOOST_DESCRIBE_STRUCT(NotificationsConfig, (), (testMode, quietPeriod, queueInterval, enabledInitially, canBeDisabled))
// A period below zero would never pass.
inline auto RangesOf(const NotificationsConfig*)
{
    return std::tuple{ContentRanges::FromZero(&NotificationsConfig::queueInterval),
                      ContentRanges::FromZero(&NotificationsConfig::quietPeriod),
                      MostEntries(&NotificationsConfig::enabledInitially, 100),
                      MostEntries(&NotificationsConfig::canBeDisabled, 100)};
}

// Hands the session's reminders to the device, spaced so that they never come in a burst.
class NotificationManager : public ServiceSingleton<NotificationManager>
{
public:
    Task PreInitialize();

    static bool AreLocalNotificationsEnabled();
    static void RegisterForLocalNotifications();
    void ScheduleLocalNotifications(std::vector<LocalNotificationModel> notifications,
                                    bool cancelScheduledNotifications);
    void ScheduleLocalNotification(const LocalNotificationModel& localNotif);
    Task CancelScheduledLocalNotifications();

    static std::string GetLocalStorageKey(LocalNotificationType notifType);
    bool CanDisableType(LocalNotificationType notifType) const;
    bool IsTypeEnabledInitially(LocalNotificationType notifType) const;
    bool IsTypeEnabled(LocalNotificationType notifType) const;
    void ToggleTypeEnabled(LocalNotificationType notifType) const;

    std::shared_ptr<NotificationsConfig> config;
    std::vector<LocalNotificationModel> scheduledNotifications;

private:
    Task Schedule(std::vector<LocalNotificationModel> notifications, bool cancelScheduled);
    int EarliestDelayAfter(int lastDelay) const;

    TaskHandle m_scheduling;
};
}
