/*
 * Stands in for a phone's device services on a desktop. Notifications wait in a list held by the
 * object, opened links are remembered, and the games service comes down to one connected flag that
 * login and sign-out both change through SetConnected. Several fields are public, so other code
 * can set or read the state directly.
 */
#pragma once

#include "engine/base/Signal.h"
#include "services/device/Device.h"

#include <filesystem>
#include <optional>
#include <set>

namespace landslide
{
// The desktop. Notifications show while the game runs, and the games service is a list in the preferences.
class LocalDevice : public Device, public Trackable
{
public:
    struct Notification
    {
        std::string message;
        double dueAt = 0;
    };

    LocalDevice(std::filesystem::path dataFolder, std::string version);

    bool IsEditor() const override { return isEditor; }
    std::string PackageName() const override { return "landslide"; }
    std::string VersionName() const override { return versionName; }
    std::int64_t GetTotalBytesAvailable() const override;
    void OpenURL(const std::string& url) override;

    void ScheduleLocalNotification(const std::string& message, int seconds) override;
    void ClearAllLocalNotifications() override { pendingNotifications.clear(); }

    // No dialog and no failure path here: asking for the login is enough to become connected.
    void PresentGameCenterLogin() override { SetConnected(true); }
    void AuthenticateGCUser() override;
    void SignOutOfGameCenter() override { SetConnected(false); }
    bool IsUserGCConnected() const override { return m_connected; }
    void ShowAchievements() override;
    void UnlockAchievement(const std::string& achievementId) override;
    std::vector<std::string> UnlockedAchievements() const;

    bool isEditor = false;
    std::string versionName;
    // In place of what the disk says.
    std::optional<std::int64_t> freeBytes;
    std::string lastOpenedUrl;
    // Clearing empties this list at once, so entries not yet shown are dropped with it.
    std::vector<Notification> pendingNotifications;

private:
    void SetConnected(bool connected);
    void ShowDueNotifications();

    std::filesystem::path m_dataFolder;
    bool m_connected = false;
};
}
