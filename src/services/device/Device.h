#pragma once

#include "services/Service.h"

#include <cstdint>

namespace landslide
{
// The machine that the game runs on, with its notifications and its games service.
class Device : public Service<Device>
{
public:
    virtual bool IsEditor() const = 0;
    virtual std::string PackageName() const = 0;
    virtual std::string VersionName() const = 0;
    virtual std::int64_t GetTotalBytesAvailable() const = 0;
    virtual void OpenURL(const std::string& url) = 0;

    virtual void ScheduleLocalNotification(const std::string& message, int seconds) = 0;
    virtual void ClearAllLocalNotifications() = 0;

    virtual void PresentGameCenterLogin() = 0;
    // Silent: it only resumes an earlier sign-in.
    virtual void AuthenticateGCUser() = 0;
    virtual void SignOutOfGameCenter() = 0;
    virtual bool IsUserGCConnected() const = 0;
    virtual void ShowAchievements() = 0;
    virtual void UnlockAchievement(const std::string& achievementId) = 0;
};
}
