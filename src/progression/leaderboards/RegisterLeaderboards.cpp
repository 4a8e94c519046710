#include "progression/leaderboards/RegisterLeaderboards.h"

#include "engine/scene/Binder.h"
#include "progression/leaderboards/AscensionLeaderboardManager.h"
#include "progression/leaderboards/LeaderboardScores.h"
#include "progression/leaderboards/ProgressionLeaderboardManager.h"
#include "progression/leaderboards/views/AscensionLeaderboardDialogs.h"
#include "progression/leaderboards/views/LeaderboardButtons.h"
#include "progression/leaderboards/views/ProgressionLeaderboardDialogs.h"

namespace landslide
{
void RegisterLeaderboards()
{
    RegisterManagers<ProgressionLeaderboardManager, AscensionLeaderboardManager>();
    RegisterLeaderboardScores<AscensionLeaderboardScore, EventProgressionLeaderboardScore>();
    RegisterComponents<LeaderboardPlayerInfoPanel>();
    RegisterComponents<ProgressionLeaderboardButton, ProgressionLeaderboardNotificationDot>();
    RegisterComponents<ProgressionLeaderboardProfileDialog, ProgressionLeaderboardGlobalDialog>();
    RegisterComponents<ProgressionLeaderboardTierDialog, ProgressionLeaderboardTierGridItem>();
    RegisterComponents<ProgressionLeaderboardEntryGridItem>();
    RegisterComponents<AscensionLeaderboardButton, AscensionLeaderboardProfileDialog,
                       AscensionLeaderboardGlobalDialog>();
    RegisterComponents<AscensionLeaderboardEntryGridItem, AscensionLeaderboardScorePanel>();
}
}
