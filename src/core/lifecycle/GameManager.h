#pragma once

#include "bignum/BigInteger.h"
#include "core/lifecycle/GameMode.h"
#include "core/lifecycle/ManagerRegistry.h"
#include "core/lifecycle/ServiceSingleton.h"

namespace landslide
{
struct GameConfig;

// Boots the game, restarts it and switches its mode, by driving every other manager through its phases.
class GameManager : public ServiceSingleton<GameManager>
{
public:
    struct ManagerAction
    {
        std::string_view managerType;
        ManagerMethodName methodName = ManagerMethodName::None;
        // Reports the loading time when the step has ended.
        bool trackStat = false;
    };

    // Booted, and not restarting.
    static bool IsReady();
    static const GameConfig* GetConfig();
    // Zero while there is no configuration.
    static const BigInteger& GetDefaultGameStatDenominator();
    static GameMode CurrentMode() { return instance().gameMode; }
    static bool InEvent() { return CurrentMode() == GameMode::UserEvent; }

    std::string GetGameModeCommonProps() const;
    // For checking odds: draws the daily box many times, grants nothing and logs each draw.
    static void PullSurprise();

    // Start these on this manager, so that CancelRestartInProgress stops them.
    Task PreRestart();
    Task SoftRestart(bool resetSession);
    Task HardRestart(bool updateDLC);
    // For another manager: starts a hard restart here, so that cancelling stops it, and waits while it runs.
    static Task AwaitHardRestart(bool updateDLC);
    Task SwitchModeToUserEvent(std::string eventName);
    Task SwitchModeToDefault();
    void CancelRestartInProgress();

    std::string webUIArchetype = "WebUI";
    std::string mobileUIArchetype = "MobileUI";
    std::shared_ptr<GameConfig> config;
    bool initializing = false;
    bool initialized = false;
    bool restarting = false;
    bool waitingForStart = false;
    GameMode gameMode = GameMode::Default;

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    Task Initialize();
    Task PreInitializeUI();
    void FinishBoot();
    void AddBreadcrumb(std::string_view action) const;
    Task ExecuteManagerActions(std::vector<ManagerAction> actions);
    Task ExecuteManagerAction(ManagerAction action);
    Task InvokeServiceSingletonInstanceMethod(std::string_view instanceType, ManagerMethodName methodName);

    bool WarnIfRestarting(std::string_view operation) const;
    Task PreSwitchModeUIOnlyInternal();
    Task PrepareToLeaveMode();
    Task SaveOrGiveUp();
    Task GiveUpSwitch();
    Task EnterMode(GameMode mode, std::string breadcrumb);
    Task PreSwitchModeInternal();
    Task SwitchModeInternal();
};
}
