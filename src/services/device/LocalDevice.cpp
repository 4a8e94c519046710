/*
 * Stands in for a device's notifications and games service on a desktop. Scheduled messages wait
 * in a list that is checked between frames, while the sign-out flag and the unlocked achievements
 * are kept in the preferences.
 */
#include "services/device/LocalDevice.h"

#include "engine/Desktop.h"
#include "engine/Engine.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Time.h"
#include "services/device/AchievementsWindow.h"

namespace landslide
{
namespace
{
constexpr std::string_view SIGNED_OUT_KEY = "gamesServiceSignedOut";
constexpr std::string_view ACHIEVEMENTS_KEY = "gamesServiceAchievements";
}

namespace
{
// What each key of the preferences may hold.
[[maybe_unused]] const bool DECLARED = Preferences::Declare(SIGNED_OUT_KEY, Preferences::Flag()) &&
                                       Preferences::Declare(ACHIEVEMENTS_KEY, Preferences::Text(1 << 16));
}

LocalDevice::LocalDevice(std::filesystem::path dataFolder, std::string version)
    : versionName(std::move(version)), m_dataFolder(std::move(dataFolder))
{
    // The engine has to exist before this object is built.
    Engine::Current().betweenFrames.Add(this, &LocalDevice::ShowDueNotifications);
}

std::int64_t LocalDevice::GetTotalBytesAvailable() const
{
    std::error_code error;
    const std::uintmax_t available = std::filesystem::space(m_dataFolder, error).available;
    // A set freeBytes overrides the disk. When the query fails, available holds the largest
    // unsigned value, which the cast would turn into -1, so 0 is given instead.
    return freeBytes.value_or(error ? 0 : static_cast<std::int64_t>(available));
}

void LocalDevice::OpenURL(const std::string& url)
{
    lastOpenedUrl = url;
    Desktop::OpenUrl(url);
}

void LocalDevice::ScheduleLocalNotification(const std::string& message, int seconds)
{
    // Scheduled at 1000 for 30 seconds, a message is due at 1030 and appears at the first check
    // from then on.
    pendingNotifications.push_back({message, Time::UnixTime() + seconds});
}

void LocalDevice::ShowDueNotifications()
{
    // The time is read once for both passes. With a second reading, an entry falling due between
    // them would be erased without being shown.
    const auto isDue = [now = Time::UnixTime()](const Notification& entry) { return entry.dueAt <= now; };
    for (const Notification& entry : pendingNotifications)
        if (isDue(entry))
            Desktop::ShowNotification("Landslide", entry.message);
    std::erase_if(pendingNotifications, isDue);
}

void LocalDevice::AuthenticateGCUser()
{
    m_connected = Preferences::GetInt(SIGNED_OUT_KEY) == 0;
}

void LocalDevice::SetConnected(bool connected)
{
    m_connected = connected;
    // Stored the other way round: 1 for signed out, 0 for connected, as AuthenticateGCUser reads
    // it.
    Preferences::SetInt(SIGNED_OUT_KEY, !connected);
    Preferences::Save();
}

void LocalDevice::ShowAchievements()
{
    AchievementsWindow::Open(UnlockedAchievements());
}

void LocalDevice::UnlockAchievement(const std::string& achievementId)
{
    std::vector<std::string> unlocked = UnlockedAchievements();
    // An unlock while signed out is dropped, not kept for later.
    if (!m_connected || std::ranges::count(unlocked, achievementId) > 0)
        return;
    unlocked.push_back(achievementId);
    // The ids are split at commas when read back, so an id must not contain one.
    Preferences::SetString(ACHIEVEMENTS_KEY, Strings::Join(unlocked, ","));
    Preferences::Save();
}

std::vector<std::string> LocalDevice::UnlockedAchievements() const
{
    std::vector<std::string> unlocked = Strings::Split(Preferences::GetString(ACHIEVEMENTS_KEY), ',');
    // Empty pieces, as from an empty text, would otherwise be listed as achievements.
    std::erase(unlocked, "");
    return unlocked;
}
}
