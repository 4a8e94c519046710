/*
 * Registers the progression features in one call: first the config types, each under a group and a
 * name, then the classes of each feature through its own Register function. The group and name are
 * the key by which a config is looked up later, so they must agree with the strings used by the
 * reading code.
 */
#include "progression/RegisterProgression.h"

#include "core/config/ConfigManager.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/ascension/AscensionManager.h"
#include "progression/ascension/RegisterAscension.h"
#include "progression/contracts/ContractsConfig.h"
#include "progression/contracts/RegisterContracts.h"
#include "progression/leaderboards/AscensionLeaderboardManager.h"
#include "progression/leaderboards/ProgressionLeaderboardConfig.h"
#include "progression/leaderboards/RegisterLeaderboards.h"
#include "progression/retirement/RegisterRetirement.h"
#include "progression/retirement/RetirementManager.h"
#include "progression/trophies/RegisterTrophies.h"
#include "progression/trophies/TrophiesConfig.h"
#include "progression/upgrades/RegisterUpgrades.h"
#include "progression/upgrades/UpgradesConfig.h"

namespace landslide
{
void RegisterProgression()
{
    RegisterConfig<TrophiesConfig>("config", "trophies");
    RegisterConfig<UpgradesConfig>("config", "upgrades");
    RegisterConfig<RetirementConfig>("config", "retirement");
    RegisterConfig<AscensionConfig>("config", "ascension");
    RegisterConfig<AscensionLeaderboardConfig>("config", "ascension_leaderboard");
    // AchievementManager::GetConfig asks for this one with the same type and the same two strings;
    // a name changed here has to change there too.
    RegisterConfig<PlatformConfig>("config", "platform");
    RegisterConfig<ContractsConfig>("config", "contracts");
    RegisterConfig<ProgressionLeaderboardConfig>("config", "progression_leaderboard");
    RegisterUpgrades();
    RegisterTrophies();
    RegisterContracts();
    RegisterRetirement();
    RegisterAscension();
    RegisterLeaderboards();
}
}
