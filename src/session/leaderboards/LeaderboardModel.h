#pragma once

#include "services/backend/BackendTypes.h"

namespace landslide
{
// What was last read of one board. It is never saved.
struct LeaderboardModel
{
    std::string leaderboardName;
    LeaderboardEntries globalEntries;
    LeaderboardEntries aroundPlayerEntries;
    std::optional<PlayerLeaderboardEntry> loggedInUserEntry;
};
}
