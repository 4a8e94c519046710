/*
 * Makes the session's configs, dialog, managers and score type known to the engine, and clears the
 * session state that is held in statics. The names given to each config are the ones it is later
 * looked up by, so both sides must change together.
 */
#include "session/RegisterSession.h"

#include "core/config/ConfigManager.h"
#include "engine/scene/Binder.h"
#include "session/SessionConfig.h"
#include "session/SessionManager.h"
#include "session/analytics/AnalyticsHelper.h"
#include "session/backend/PlayFabConfig.h"
#include "session/leaderboards/LeaderboardManager.h"
#include "session/publisher/BrimwellManager.h"
#include "session/ratings/RatingConfig.h"
#include "session/ratings/views/FancyConfirmRatingsDialog.h"
#include "session/user/UserConfig.h"
#include "session/user/UserManager.h"
#include "session/user/UserModel.h"

namespace landslide
{
void RegisterSession()
{
    RegisterConfig<SessionConfig>("config", "session");
    RegisterConfig<PlayFabConfig>("config", "playfab");
    RegisterConfig<BrimwellConfig>("config", "brimwell");
    RegisterConfig<LeaderboardConfig>("config", "leaderboard");
    RegisterConfig<RatingConfig>("config", "ratings");
    RegisterConfig<UserConfig>("config", "user");
    // SessionManager clones this model for a new player and for a reset.
    RegisterConfig<UserModel>("users", "default_new_user");
    RegisterComponents<FancyConfirmRatingsDialog>();
    RegisterManager<SessionManager>();
    RegisterManager<UserManager>();
    RegisterManager<LeaderboardManager>();
    RegisterLeaderboardScores<BaseLeaderboardScore>();
}

void EndSession()
{
    // An empty id makes the next sessionId() call draw a new one.
    SessionManager::staticSessionId.clear();
    // At 0, the next start on the backend writes player_started_session again.
    SessionManager::staticInitializedCount = 0;
    BrimSessionGlobals::analyticsSessionConfigured = false;
    AnalyticsHelper::DropQueuedEvents();
}
}
