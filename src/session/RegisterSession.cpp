#include "session/RegisterSession.h"

#include "engine/scene/Binder.h"
#include "session/SessionManager.h"
#include "session/analytics/AnalyticsHelper.h"
#include "session/leaderboards/LeaderboardManager.h"
#include "session/publisher/BrimwellManager.h"
#include "session/ratings/views/FancyConfirmRatingsDialog.h"
#include "session/user/UserManager.h"

namespace landslide
{
void RegisterSession()
{
    RegisterComponents<FancyConfirmRatingsDialog>();
    RegisterManager<SessionManager>();
    RegisterManager<UserManager>();
    RegisterManager<LeaderboardManager>();
    RegisterLeaderboardScores<BaseLeaderboardScore>();
}

void EndSession()
{
    SessionManager::staticSessionId.clear();
    SessionManager::staticInitializedCount = 0;
    BrimSessionGlobals::analyticsSessionConfigured = false;
    AnalyticsHelper::DropQueuedEvents();
}
}
