/*
 * Passes the game's requests for notifications, Game Center, storage, bundle details and links to
 * the current Device. It keeps no state and looks the device up again for each request.
 */
#include "session/platform/PlatformBindings.h"

#include "engine/time/Time.h"
#include "liveops/notifications/LocalNotificationModel.h"
#include "services/device/Device.h"

namespace landslide
{
namespace PlatformBindings
{
// A fixed answer: the device is not asked.
bool AreLocalNotificationsEnabled()
{
    return true;
}

// Halves round to the even neighbour.
void ScheduleLocalNotification(const LocalNotificationModel& entry)
{
    // The device takes a delay, not a date, so the present time is subtracted. Delays of 59.5 and
    // 60.5 both become 60.
    Device::Current().ScheduleLocalNotification(entry.message,
                                                Saturate(std::nearbyint(entry.fireDate - Time::UnixTime())));
}

void CancelAllNotifications()
{
    Device::Current().ClearAllLocalNotifications();
}

void PresentGameCenterLogin()
{
    Device::Current().PresentGameCenterLogin();
}

void SignOutOfGameCenter()
{
    Device::Current().SignOutOfGameCenter();
}

bool IsUserGCConnected()
{
    return Device::Current().IsUserGCConnected();
}

void AutoAuthenticateGameCenter()
{
    Device::Current().AuthenticateGCUser();
}

void ShowGameCenterAchievements()
{
    Device::Current().ShowAchievements();
}

void UnlockGameCenterAchievement(const std::string& achievementId)
{
    Device::Current().UnlockAchievement(achievementId);
}

bool HasStorageAvailableForBytes(std::int64_t bytes)
{
    // The comparison is strict: if exactly the wanted number of bytes is free, the answer is no.
    return bytes < Device::Current().GetTotalBytesAvailable();
}

std::string GetBundleIdentifier()
{
    return Device::Current().PackageName();
}

std::string GetBundleVersion()
{
    return Device::Current().VersionName();
}

void OpenURL(const std::string& url)
{
    Device::Current().OpenURL(url);
}
}
}
