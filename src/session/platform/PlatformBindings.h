#pragma once

#include <cstdint>
#include <string>

namespace landslide
{
struct LocalNotificationModel;

// The only way from the game to the device.
namespace PlatformBindings
{
bool AreLocalNotificationsEnabled();
// The device asks for no registration.
inline void RegisterForLocalNotifications() {}
inline void RegisterForPushNotifications() {}
void ScheduleLocalNotification(const LocalNotificationModel& entry);
void CancelAllNotifications();

void PresentGameCenterLogin();
void SignOutOfGameCenter();
bool IsUserGCConnected();
void AutoAuthenticateGameCenter();
void ShowGameCenterAchievements();
void UnlockGameCenterAchievement(const std::string& achievementId);

bool HasStorageAvailableForBytes(std::int64_t bytes);
std::string GetBundleIdentifier();
std::string GetBundleVersion();
void OpenURL(const std::string& url);
}
}
