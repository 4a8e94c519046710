#include "core/lifecycle/GameManager.h"

#include "core/lifecycle/LifecycleSteps.h"

namespace landslide
{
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
    if (!restarting)
        co_await PreRestart();
    co_await ExecuteManagerActions(LifecycleSteps::SoftRestart(resetSession));
    restarting = false;
}

Task GameManager::HardRestart(bool updateDLC)
{
    if (!restarting)
        co_await PreRestart();
    if (updateDLC)
        co_await ExecuteManagerAction({"DownloadManager", ManagerMethodName::Reset});

    // The views go with the scene at the end of this frame; one that ran on without its managers would make new ones.
    co_await EndOfFrame();
    ServiceSingletons::DestroyAllInstances(true, {});
    Scene::Reload();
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
