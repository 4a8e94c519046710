/*
 * Signs the leaderboards up with the rest of the game. RegisterLeaderboards gives
 * LeaderboardManager a function that lists the board names, then registers the two managers, two
 * score types and the components for the buttons, dialogs and rows. The list is put together from
 * config on each call: the progression board, the ascension board with its cheaters' twin, then
 * the boards of event runs.
 */
#include "progression/leaderboards/RegisterLeaderboards.h"

#include "core/config/ConfigManager.h"
#include "engine/scene/Binder.h"
#include "liveops/events/UserEventManager.h"
#include "progression/leaderboards/AscensionLeaderboardManager.h"
#include "progression/leaderboards/LeaderboardScores.h"
#include "progression/leaderboards/ProgressionLeaderboardManager.h"
#include "progression/leaderboards/views/AscensionLeaderboardDialogs.h"
#include "progression/leaderboards/views/LeaderboardButtons.h"
#include "progression/leaderboards/views/ProgressionLeaderboardDialogs.h"
#include "session/leaderboards/LeaderboardManager.h"

namespace landslide
{
namespace
{
// The main game's boards, the cheaters' one among them, and one for each run of an event that has a board.
std::vector<std::string> BoardNames()
{
    std::vector<std::string> names;
    // Each config is looked up on its own, and a null one just leaves its names out: without the
    // ascension config, the list still gets the progression board and the event boards.
    if (const auto board =
            ConfigManager::GetConfig<ProgressionLeaderboardConfig>("config", "progression_leaderboard", true))
        names.push_back(board->leaderboardName);
    if (const auto board =
            ConfigManager::GetConfig<AscensionLeaderboardConfig>("config", "ascension_leaderboard", true))
        names.insert(names.end(), {board->leaderboardName,
                                   board->leaderboardName + LeaderboardManager::CHEATER_LEADERBOARDS_SUFFIX});
    // Events add nothing while their config is null. An empty name means that the run has no
    // board, so it is skipped.
    if (const auto& events = UserEventManager::instance().config)
        for (const UserEventScheduleConfig& run : events->schedules)
            if (std::string name = run.GetProgressionLeaderboardName(); !name.empty())
                names.push_back(std::move(name));
    return names;
}
}

void RegisterLeaderboards()
{
    // Passes the function itself, so the configs are read whenever it is called.
    LeaderboardManager::RegisterBoards(BoardNames);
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
