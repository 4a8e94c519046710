/*
 * Boots the game and answers whether it is ready. Awake prepares the environment and logging,
 * Start launches the Initialize task, and that task runs lists of manager phases until FinishBoot
 * opens the game. Each phase is found by name in a registry and awaited before the next begins. If
 * the environment is not initialised, Awake and Start both stop early and no boot begins.
 */
#include "core/lifecycle/GameManager.h"

#include "bignum/CoefficientConfig.h"
#include "core/audio/AudioManager.h"
#include "core/config/ConfigManager.h"
#include "core/config/EnvironmentManager.h"
#include "core/diagnostics/FPSCounter.h"
#include "core/diagnostics/LogManager.h"
#include "core/diagnostics/PerformanceManager.h"
#include "core/diagnostics/QualitySettingsHelper.h"
#include "core/events/EventBus.h"
#include "core/lifecycle/GameConfig.h"
#include "core/lifecycle/KeyboardShortcuts.h"
#include "core/lifecycle/LifecycleSteps.h"
#include "core/scene/SceneObjectUtil.h"
#include "core/storage/LocalStorage.h"
#include "core/time/TimeManager.h"
#include "engine/Engine.h"
#include "engine/tasks/Workers.h"
#include "engine/time/Time.h"
#include "liveops/events/UserEventManager.h"
#include "session/analytics/AnalyticsHelper.h"
#include "session/platform/CrashlyticsManager.h"
#include "session/platform/PlatformUtil.h"
#include "shop/purchases/IAPManager.h"
#include "shop/surprises/SurpriseBoxesManager.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/shell/UIManager.h"

namespace landslide
{
namespace
{
// Lets the static queries answer when there is no manager: they get null and a warning.
const GameManager* ExistingOrWarn()
{
    const GameManager* manager = GameManager::existing();
    if (!manager)
        Log::Warning("GameManager instance not found.");
    return manager;
}

void TrackLoadingTime(const GameManager::ManagerAction& action)
{
    // The manager comes first here, as in "uimanager_prereset", while the loading text puts the
    // phase first: "PreReset_UIManager".
    const std::string type = Strings::ToLower(fmt::format("{}_{}", action.managerType, EnumName(action.methodName)));
    AnalyticsHelper::TrackEvent("loading_ends",
                                {{"load_time_ms", TimeHelper::GetTimeSinceGameStart()}, {"loading_type", type}});
}

void InitializeCoefficientsOnBackgroundThread()
{
    // The result is dropped; the call is made on a worker so that its work does not hold up Awake.
    Workers::Run([] { CoefficientConfig::costCoefficients(); });
}
}

bool GameManager::IsReady()
{
    const GameManager* manager = ExistingOrWarn();
    return manager && manager->initialized && !manager->restarting;
}

const GameConfig* GameManager::GetConfig()
{
    const GameManager* manager = ExistingOrWarn();
    // The manager's shared pointer keeps ownership, so callers should not hold the raw pointer
    // across a hard restart, which destroys the managers.
    return manager ? manager->config.get() : nullptr;
}

const BigInteger& GameManager::GetDefaultGameStatDenominator()
{
    // Static, because the function returns a reference and the fallback has to outlive the call.
    static const BigInteger NONE;
    const GameConfig* config = GetConfig();
    if (!config)
        Log::Warning("Game config is not set.");
    return config ? config->defaultGameStatDenominator : NONE;
}

std::string GameManager::GetGameModeCommonProps() const
{
    // A mode that is neither the default nor a user event gives an empty string.
    if (gameMode != GameMode::UserEvent)
        return gameMode == GameMode::Default ? "regular" : "";
    const std::string schedule = UserEventManager::instance().GetActivatedScheduleName();
    return schedule.empty() ? "no_event_active" : schedule;
}

void GameManager::PullSurprise()
{
    for (int pull = 0; pull < 10000; ++pull)
        if (const auto* item = SurpriseBoxesManager::instance().TryToPull("free_daily_box"))
            Log::Info("{}", item->name);
}

void GameManager::Awake()
{
    InitializeCoefficientsOnBackgroundThread();
    EnvironmentManager::instance().Initialize();
    if (!EnvironmentManager::instance().initialized)
        return;
    CrashlyticsManager::instance().Initialize();
    LogManager::instance().Initialize();
    // Breadcrumbs go through LogManager, so the first one waits until that has been initialised.
    AddBreadcrumb("Awake");
    QualitySettingsHelper::DetectQualitySettings();
    SceneObjectUtil::GetOrCreateComponent<KeyboardShortcuts>(object());
}

void GameManager::Start()
{
    if (!EnvironmentManager::instance().initialized)
        return;
    if (LocalStorage::Get(LocalStorageConstants::FPS_COUNTER, false))
        object().AddComponent<FPSCounter>();
    StartTask(Initialize());
}

void GameManager::Update()
{
    // An alert over the loading panel may stay for hours.
    const bool waitingForPlayer = UIManager::existing() && DialogManager::instance().HasActiveDialog();
    // Set every frame rather than at each change, so that a dialog opening or closing in the
    // middle of a boot is followed.
    Time::SetLoading((initializing || restarting) && !waitingForPlayer);
}

Task GameManager::Initialize()
{
    // A second call would take the managers through their phases again, so it is refused both
    // during the boot and after it.
    if (initializing || initialized)
    {
        Log::Warning("{} is already initializing or initialized.", GetTypeName());
        co_return;
    }
    initializing = true;
    gameMode = GameMode::Default;

    co_await ExecuteManagerActions(LifecycleSteps::BeforeConfiguration());
    // Sits between the two lists of steps: the first prepares what the configuration is read from,
    // and the second can rely on it. Without a configuration the boot halts with initialized still
    // false, so IsReady stays false.
    config = ConfigManager::GetConfig<GameConfig>("config", "game");
    if (!config)
        co_await Halt();
    co_await PreInitializeUI();
    co_await ExecuteManagerActions(LifecycleSteps::AfterConfiguration());
    FinishBoot();
}

Task GameManager::PreInitializeUI()
{
    // A UI already in the scene is used as it is. The second check finds out whether the archetype
    // really brought a UIManager with it.
    if (!UIManager::existing())
        SceneObjectUtil::InstantiateSceneObject(PlatformUtil::isWeb() ? webUIArchetype : mobileUIArchetype);
    if (!UIManager::existing())
    {
        Log::Error("UIManager instance not found.");
        co_await Halt();
    }
    // Started on UIManager, so the task belongs to that component and this one only waits for it.
    co_await UIManager::instance().StartTask(UIManager::instance().PreInitialize());
}

void GameManager::FinishBoot()
{
    PerformanceManager::instance().InitializeTracking();
    AnalyticsHelper::TrackAppInitialized();
    initializing = false;
    // Both flags change before the event goes out, so a listener that asks IsReady gets true
    // unless a restart is under way.
    initialized = true;
    EventBus::instance().DispatchEvent(StandardEventKeys::GAME_INITIALIZED);
    IAPManager::instance().ProcessPendingProvisions();
    AudioManager::instance().TurnOnExistingAudioSources();
    // Where a launch is timed to: the player can play once the page is on the screen, not merely built.
    Engine::AfterNextFrameShown([] { Log::Info("Ready to play"); });
}

void GameManager::AddBreadcrumb(std::string_view action) const
{
    LogManager::instance().AddBreadcrumb(fmt::format("{}:{}", GetTypeName(), action));
}

// Taken by value, so that the list lives in the coroutine's frame for as long as the steps take.
Task GameManager::ExecuteManagerActions(std::vector<ManagerAction> actions)
{
    for (const ManagerAction& action : actions)
        co_await ExecuteManagerAction(action);
}

Task GameManager::ExecuteManagerAction(ManagerAction action)
{
    const std::string key = fmt::format("{}_{}", EnumName(action.methodName), action.managerType);
    UIManager::ShowLoadingText(key);
    Log::Info("{}", key);
    co_await InvokeServiceSingletonInstanceMethod(action.managerType, action.methodName);
    // Tracked after the wait, so the reported time includes the step itself.
    if (action.trackStat)
        TrackLoadingTime(action);
}

// A manager or phase that is not found is logged and passed over, and the remaining steps still
// run. A misspelt name therefore shows up only as a warning.
Task GameManager::InvokeServiceSingletonInstanceMethod(std::string_view instanceType, ManagerMethodName methodName)
{
    const ManagerPhases* manager = Registry<ManagerPhases>::Find(instanceType);
    if (!manager)
        Log::Warning("{} does not have an instance property.", instanceType);
    else if (const auto startPhase = manager->phases.ValueOr(methodName))
        co_await startPhase();
    else
        Log::Warning("{} does not have a {} method.", instanceType, EnumName(methodName));
}
}
