#pragma once

#include "services/ServiceWindow.h"

namespace landslide
{
// The local games service's list of what has been unlocked.
class AchievementsWindow : public ServiceWindow
{
public:
    static void Open(const std::vector<std::string>& achievementIds)
    {
        if (const auto* window = OpenOnce<AchievementsWindow>())
            window->view().Set("unlocked", WriteJson(achievementIds));
    }
};
}
