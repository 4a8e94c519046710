#include "session/SessionManager.h"

#include "core/audio/AudioManager.h"
#include "core/diagnostics/LogManager.h"
#include "core/time/TimeManager.h"
#include "economy/idle/IdleManager.h"
#include "engine/Engine.h"
#include "politics/candidate/CandidateManager.h"
#include "services/ads/AdService.h"
#include "session/backend/PlayFabManager.h"
#include "session/leaderboards/LeaderboardManager.h"
#include "session/platform/PlatformUtil.h"
#include "session/publisher/BrimwellCommonPropsHelper.h"
#include "session/publisher/BrimwellManager.h"

namespace landslide
{
void SessionManager::OnApplicationPause(bool paused)
{
    const std::string word = paused ? "True" : "False";
    LogOutsideEditor("OnApplicationPause " + word);
    LogManager::instance().AddBreadcrumb("SessionManager:OnApplicationPause:" + word);
    m_resuming.Stop();
    if (paused)
        StartTask(Pause());
    else
        m_resuming = StartTask(Resume());
}

void SessionManager::OnApplicationQuit()
{
    LogOutsideEditor("OnApplicationQuit");
    m_quitting = true;
    Engine::FinishBeforeQuit(StartTask(Quit()));
}

Task SessionManager::Pause()
{
    if (IdleManager::instance().initialized)
        IdleManager::instance().Pause();
    co_await SaveOnLeaving();
    BrimwellManager::instance().Pause();
    AdService::Current().OnApplicationPause(true);
}

// The time away is measured on the backend's clock.
Task SessionManager::Resume()
{
    AdService::Current().OnApplicationPause(false);
    BrimwellManager::instance().Resume();
    co_await SyncServerTime();
    if (initialized && IdleManager::instance().initialized)
        IdleManager::instance().Unpause();
    AudioManager::instance().ApplySavedMutes();
}

// During a restart nothing new is saved, but the restart's own save is waited for.
Task SessionManager::Quit()
{
    co_await SaveOnLeaving();
    co_await Until([this] { return !initialized || !savingUser(); });
    // What the save let go (a leaderboard's scores) is sent before the window closes, or kept for the next launch.
    LeaderboardManager& leaderboards = LeaderboardManager::instance();
    leaderboards.SendBeforeQuit();
    co_await NextFrame();
    co_await Until([&leaderboards] { return !leaderboards.OwesScores(); });
    co_await EndOfFrame();
}

Task SessionManager::SaveOnLeaving()
{
    if (!IsRunning())
        co_return;
    // Else the save holds the payout of an election without its level, and the election can be won again.
    CandidateManager::instance().CompleteElection();
    BrimwellCommonPropsHelper::RefreshCommonPropsInPlayerPrefs();
    co_await SaveUserImmediatelyInternal();
}

Task SessionManager::SyncServerTime()
{
    const PlayFabManager& backend = PlayFabManager::instance();
    if (!backend.IsEnabled())
        co_return;
    if (backend.serverTime > 0 && !backend.getServerTime.IsPending())
        co_await StartTask(RefreshServerTime());
    co_await Until([&] { return !backend.getServerTime.IsPending(); });
}

Task SessionManager::RefreshServerTime()
{
    const PlayFabManager& backend = PlayFabManager::instance();
    co_await PlayFabManager::Run(&PlayFabManager::GetServerTime);
    if (backend.serverTime > 0)
        co_return TimeManager::instance().SetServerTime(backend.serverTime, backend.serverTimeIsDeviceClock);
    if (!backend.getServerTime.error)
        Log::Error("Server time is invalid.");
    co_await HandlePlayFabError(backend.getServerTime.error);
}
}
