#include "core/lifecycle/GameManager.h"

#include "bignum/CoefficientConfig.h"
#include "core/config/ConfigManager.h"
#include "core/config/EnvironmentManager.h"
#include "core/events/EventBus.h"
#include "core/lifecycle/GameConfig.h"
#include "core/lifecycle/LifecycleSteps.h"
#include "engine/tasks/Workers.h"
#include "engine/time/Time.h"

namespace landslide
{
namespace
{
const GameManager* ExistingOrWarn()
{
    const GameManager* manager = GameManager::existing();
    if (!manager)
        Log::Warning("GameManager instance not found.");
    return manager;
}

void InitializeCoefficientsOnBackgroundThread()
{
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
    return manager ? manager->config.get() : nullptr;
}

const BigInteger& GameManager::GetDefaultGameStatDenominator()
{
    static const BigInteger NONE;
    const GameConfig* config = GetConfig();
    if (!config)
        Log::Warning("Game config is not set.");
    return config ? config->defaultGameStatDenominator : NONE;
}

std::string GameManager::GetGameModeCommonProps() const
{
    if (gameMode != GameMode::UserEvent)
        return gameMode == GameMode::Default ? "regular" : "";
    return "no_event_active";
}

void GameManager::Awake()
{
    InitializeCoefficientsOnBackgroundThread();
    EnvironmentManager::instance().Initialize();
    if (!EnvironmentManager::instance().initialized)
        return;
}

void GameManager::Start()
{
    if (!EnvironmentManager::instance().initialized)
        return;
    StartTask(Initialize());
}

void GameManager::Update()
{
    Time::SetLoading(initializing || restarting);
}

Task GameManager::Initialize()
{
    if (initializing || initialized)
    {
        Log::Warning("{} is already initializing or initialized.", GetTypeName());
        co_return;
    }
    initializing = true;
    gameMode = GameMode::Default;

    co_await ExecuteManagerActions(LifecycleSteps::BeforeConfiguration());
    config = ConfigManager::GetConfig<GameConfig>("config", "game");
    if (!config)
        co_await Halt();
    co_await PreInitializeUI();
    co_await ExecuteManagerActions(LifecycleSteps::AfterConfiguration());
    FinishBoot();
}

Task GameManager::PreInitializeUI()
{
    co_return;
}

void GameManager::FinishBoot()
{
    initializing = false;
    initialized = true;
    EventBus::instance().DispatchEvent(StandardEventKeys::GAME_INITIALIZED);
}

Task GameManager::ExecuteManagerActions(std::vector<ManagerAction> actions)
{
    for (const ManagerAction& action : actions)
        co_await ExecuteManagerAction(action);
}

Task GameManager::ExecuteManagerAction(ManagerAction action)
{
    const std::string key = fmt::format("{}_{}", EnumName(action.methodName), action.managerType);
    Log::Info("{}", key);
    co_await InvokeServiceSingletonInstanceMethod(action.managerType, action.methodName);
}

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
