#include "core/lifecycle/GameManager.h"

#include "core/diagnostics/LogManager.h"
#include "core/downloads/DownloadManager.h"
#include "core/lifecycle/LifecycleSteps.h"
#include "liveops/ads/AdManager.h"
#include "liveops/events/UserEventManager.h"
#include "politics/candidate/CandidateManager.h"
#include "session/SessionManager.h"
#include "session/user/UserManager.h"
#include "shop/purchases/IAPManager.h"
#include "ui/shell/UIManager.h"

namespace landslide
{
namespace
{
// Set from a change of mode until every manager has followed it, so it stays set when the switch is cancelled.
Ref<GameManager> halfSwitched;
}

Task GameManager::PreRestart()
{
    if (restarting)
    {
        Log::Warning("{} is already restarting.", GetTypeName());
        co_return;
    }
    restarting = true;
    co_await ExecuteManagerAction({"UIManager", ManagerMethodName::PreReset});
}

Task GameManager::SoftRestart(bool resetSession)
{
    // A switch stops managers that no reset starts again, the shop among them.
    if (halfSwitched)
        co_return co_await HardRestart(false);
    if (!restarting)
        co_await PreRestart();
    AddBreadcrumb("SoftRestart");
    co_await ExecuteManagerActions(LifecycleSteps::SoftRestart(resetSession));
    restarting = false;
    if (resetSession)
        IAPManager::instance().ResumeProvisionAfterReload();
}

Task GameManager::HardRestart(bool updateDLC)
{
    if (!restarting)
        co_await PreRestart();
    AddBreadcrumb("HardRestart");
    if (updateDLC)
        co_await ExecuteManagerAction({"DownloadManager", ManagerMethodName::Reset});

    // The views go with the scene at the end of this frame; one that ran on without its managers would make new ones.
    co_await EndOfFrame();
    std::vector<const Component*> survivors{LogManager::existing()};
    survivors.push_back(DownloadManager::existing());
    ServiceSingletons::DestroyAllInstances(true, survivors);
    Scene::Reload();
}

// The restart's task dies with this manager when the scene loads, and a task that waits on a stopped one never
// resumes, so its end is watched for instead.
Task GameManager::AwaitHardRestart(bool updateDLC)
{
    const TaskHandle restart = Run(&GameManager::HardRestart, updateDLC);
    co_await Until([restart] { return !restart.IsRunning(); });
}

Task GameManager::SwitchModeToUserEvent(std::string eventName)
{
    UserEventManager& events = UserEventManager::instance();
    if (!events.CanActivateEvent(eventName))
    {
        Log::Warning("{} cannot be activated.", eventName);
        co_return;
    }
    if (WarnIfRestarting("SwitchModeToUserEvent"))
        co_return;
    co_await PrepareToLeaveMode();
    if (AdManager::instance().IsElegibleForInterstitial())
        AdManager::instance().PlayInterstitialAd("SwitchModeToUserEvent");
    co_await SaveOrGiveUp();

    // It may have ended during the waits.
    events.ActivateEvent(eventName);
    if (!events.HasActivatedEvent())
        co_await GiveUpSwitch();
    UserManager::instance().SetFlag("userEventPlayed", true, GameMode::Default);
    co_await EnterMode(GameMode::UserEvent, "SwitchModeToUserEvent:" + eventName);
}

Task GameManager::SwitchModeToDefault()
{
    if (WarnIfRestarting("SwitchModeToDefault"))
        co_return;
    co_await PrepareToLeaveMode();
    co_await SaveOrGiveUp();
    UserEventManager::instance().DeactivateEvent();
    co_await EnterMode(GameMode::Default, "SwitchModeToDefault");
}

void GameManager::CancelRestartInProgress()
{
    if (std::exchange(restarting, false))
        StopAllTasks();
}

bool GameManager::WarnIfRestarting(std::string_view operation) const
{
    if (restarting)
        Log::Warning("{}.{}: already restarting.", GetTypeName(), operation);
    return restarting;
}

Task GameManager::PreSwitchModeUIOnlyInternal()
{
    if (WarnIfRestarting("PreSwitchModeUIOnlyInternal"))
        co_return;
    restarting = true;
    co_await ExecuteManagerAction({"UIManager", ManagerMethodName::PreSwitchMode});
}

Task GameManager::PrepareToLeaveMode()
{
    co_await PreSwitchModeUIOnlyInternal();
    UIManager::ShowLoadingText("SaveData_Default");
    CandidateManager::instance().CompleteElection();
    co_await Until([] { return !SessionManager::instance().savingUser(); });
}

// A save that fails never returns here: the session's alert takes over. One that is refused returns unanswered.
Task GameManager::SaveOrGiveUp()
{
    SessionManager& session = SessionManager::instance();
    const Pending<> saved;
    co_await session.StartTask(session.SaveUserImmediatelyInternal(saved.Resolver(), true));
    if (!saved.IsAnswered())
        co_await GiveUpSwitch();
}

Task GameManager::GiveUpSwitch()
{
    co_await ExecuteManagerAction({"UIManager", ManagerMethodName::SwitchMode});
    restarting = false;
    co_await Halt();
}

Task GameManager::EnterMode(GameMode mode, std::string breadcrumb)
{
    gameMode = mode;
    AddBreadcrumb(breadcrumb);
    halfSwitched = this;
    co_await PreSwitchModeInternal();
    co_await SwitchModeInternal();
    halfSwitched = {};
}

Task GameManager::PreSwitchModeInternal()
{
    if (restarting)
        co_await ExecuteManagerActions(LifecycleSteps::PreSwitchMode());
    else
        Log::Warning("{}.PreSwitchModeInternal: not restarting.", GetTypeName());
}

Task GameManager::SwitchModeInternal()
{
    if (restarting)
        co_await ExecuteManagerActions(LifecycleSteps::SwitchMode());
    else
        Log::Warning("{}.SwitchModeInternal: not restarting.", GetTypeName());
    restarting = false;
}
}
