/*
 * Hands reminders to the device, spaced by the quiet period and the queue interval of the config.
 * ScheduleLocalNotifications starts Schedule as a task, which cancels the earlier ones if asked,
 * sorts the new ones by time, drops those already past and moves the others to their slots, one a
 * frame. What was handed over is also kept in scheduledNotifications until the next cancel. Apart
 * from that, the manager tells whether a type of reminder is switched on, from the config and the
 * player's choice in local storage.
 */
#include "liveops/notifications/NotificationManager.h"

#include "core/config/ConfigManager.h"
#include "core/storage/LocalStorage.h"
#include "core/time/TimeUtil.h"
#include "session/platform/PlatformBindings.h"
#include "session/platform/PlatformUtil.h"
#include "session/user/UserManager.h"

namespace landslide
{
namespace
{
// The saved lists follow, so that the next save holds the time at which the device will show it.
void MoveTo(LocalNotificationModel& notification, std::int64_t fireDate)
{
    // A saved reminder has no id, so it is recognized by its time and message together; when
    // several match, they all move.
    if (UserModel* user = UserManager::instance().GetDefaultGameModeUser())
        for (auto* list : {&user->MainGameLocalNotifications, &user->EventLocalNotifications})
            for (LocalNotificationModel& saved : *list)
                if (saved.fireDate == notification.fireDate && saved.message == notification.message)
                    saved.fireDate = fireDate;
    // Changed last, because the search above compares with the old time.
    notification.fireDate = fireDate;
}
}

Task NotificationManager::PreInitialize()
{
    config = ConfigManager::GetConfig<NotificationsConfig>("config", "notifications");
    if (!config)
        co_await Halt();
    if (!PlatformUtil::isWeb())
    {
        RegisterForLocalNotifications();
        co_await NextFrame();
    }
    co_await CancelScheduledLocalNotifications();
}

bool NotificationManager::AreLocalNotificationsEnabled()
{
    return PlatformBindings::AreLocalNotificationsEnabled();
}

void NotificationManager::RegisterForLocalNotifications()
{
    if (!AreLocalNotificationsEnabled())
        PlatformBindings::RegisterForLocalNotifications();
}

void NotificationManager::ScheduleLocalNotifications(std::vector<LocalNotificationModel> notifications,
                                                     bool cancelScheduledNotifications)
{
    if (!AreLocalNotificationsEnabled())
        return;
    // A run still under way is stopped first, so that two of them do not space their reminders
    // side by side. What it had already handed over stays, unless this call cancels.
    m_scheduling.Stop();
    m_scheduling = StartTask(Schedule(std::move(notifications), cancelScheduledNotifications));
}

Task NotificationManager::Schedule(std::vector<LocalNotificationModel> notifications, bool cancelScheduled)
{
    co_await NextFrame();
    if (cancelScheduled)
        co_await CancelScheduledLocalNotifications();
    if (!config)
        co_return Log::Warning("Notifications config is not available.");

    std::sort(notifications.begin(), notifications.end());
    int lastDelay = 0;
    for (LocalNotificationModel& notification : notifications)
    {
        // Read anew for each reminder, as a frame passes between two of them.
        const std::int64_t now = TimeUtil::GetDeviceTime();
        const int secondsFromNow = config->testMode ? 0 : Saturate(notification.fireDate - now);
        // A reminder due right now has 0 and stays. Test mode relies on this: it gives 0 to every
        // reminder, even to those long past.
        if (secondsFromNow < 0)
            continue;
        // With a quiet period of 60 and an interval of 30, reminders due in 10, 70 and 200 seconds
        // go out after 60, 90 and 200: each is held back to its earliest slot, and none is brought
        // forward.
        lastDelay = std::max(secondsFromNow, EarliestDelayAfter(lastDelay));
        MoveTo(notification, SaturatedTimeSum(now, lastDelay));
        ScheduleLocalNotification(notification);
        co_await NextFrame();
    }
}

int NotificationManager::EarliestDelayAfter(int lastDelay) const
{
    // A last delay of 0 stands for no delay given yet, so here the quiet period is the bound.
    if (lastDelay == 0)
        return config->quietPeriod;
    // The sum is made in 64 bits and cut to an int afterwards, so a far date cannot overflow it.
    // Without an interval the bound is 0, and the reminder keeps its own time.
    return config->queueInterval > 0 ? Saturate(std::int64_t{lastDelay} + config->queueInterval) : 0;
}

void NotificationManager::ScheduleLocalNotification(const LocalNotificationModel& localNotif)
{
    // Neither the device's permission nor the spacing is checked here; ScheduleLocalNotifications
    // and Schedule see to them before.
    scheduledNotifications.push_back(localNotif);
    PlatformBindings::ScheduleLocalNotification(localNotif);
}

Task NotificationManager::CancelScheduledLocalNotifications()
{
    scheduledNotifications.clear();
    PlatformBindings::CancelAllNotifications();
    co_await NextFrame();
}

std::string NotificationManager::GetLocalStorageKey(LocalNotificationType notifType)
{
    return fmt::format("{}_{}", LocalStorageConstants::LOCAL_NOTIF_ENABLED_PREFIX, EnumName(notifType));
}

bool NotificationManager::CanDisableType(LocalNotificationType notifType) const
{
    return !config || !config->canBeDisabled || config->canBeDisabled->ValueOr(notifType);
}

bool NotificationManager::IsTypeEnabledInitially(LocalNotificationType notifType) const
{
    return !config || !config->enabledInitially || config->enabledInitially->ValueOr(notifType);
}

bool NotificationManager::IsTypeEnabled(LocalNotificationType notifType) const
{
    // A type that cannot be disabled is on whatever the storage holds. For the others the initial
    // value serves until the player's first toggle.
    return !CanDisableType(notifType) ||
           LocalStorage::Get(GetLocalStorageKey(notifType), IsTypeEnabledInitially(notifType));
}

void NotificationManager::ToggleTypeEnabled(LocalNotificationType notifType) const
{
    // Stores the opposite of the state in effect, so a type that is on by default and was never
    // touched is off after the first toggle.
    if (CanDisableType(notifType))
        LocalStorage::Set(GetLocalStorageKey(notifType), !IsTypeEnabled(notifType));
    else
        Log::Warning("Cannot disable local notif type {}", EnumName(notifType));
}
}
