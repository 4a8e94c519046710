#include "progression/leaderboards/RegisterLeaderboards.h"

#include "progression/leaderboards/AscensionLeaderboardManager.h"
#include "progression/leaderboards/LeaderboardScores.h"
#include "progression/leaderboards/ProgressionLeaderboardManager.h"

namespace landslide
{
void RegisterLeaderboards()
{
    RegisterManagers<ProgressionLeaderboardManager, AscensionLeaderboardManager>();
    RegisterLeaderboardScores<AscensionLeaderboardScore, EventProgressionLeaderboardScore>();
}
}
