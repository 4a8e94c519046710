/*
 * Takes the whole game through its boot, its restarts and its shutdown, and checks what survives.
 * Restarts are started as tasks on GameManager and followed through IsReady(), which drops during
 * a restart and returns at its end. Other tests close the window during the boot, enter an event
 * that doesn't exist, or remove the configuration to see where the boot stops. Settings and
 * listeners that the boot should meet are put in place between Prepare() and Launch().
 */
#include "core/events/EventBus.h"
#include "core/lifecycle/GameManager.h"
#include "core/storage/LocalStorage.h"
#include "economy/resources/ResourceManager.h"
#include "economy/stats/GameplayStatManager.h"
#include "engine/input/Automation.h"
#include "services/LocalServices.h"
#include "session/SessionManager.h"
#include "support/GameTest.h"
#include "ui/shell/UIManager.h"

namespace landslide
{
namespace
{
using LifecycleTest = GameTest;
using testing::ElementsAre;

TEST_F(LifecycleTest, EveryKindOfRestartKeepsTheSaveAndComesBack)
{
    LaunchPastOpening();
    ResourceManager::instance().SetResource(ResourceType::PREMIUM, 4321);
    SessionManager::instance().SaveUserImmediately();
    Play(2);
    // Taken before the restarts as a derived value: it matches afterwards only if the stats are
    // worked out again in full, without bonuses being lost or added twice.
    const BigInteger tap = GameplayStatManager::instance().GetClickBonus();
    const std::function<Task(GameManager&)> restarts[] = {
        [](GameManager& game) { return game.SoftRestart(false); },
        [](GameManager& game) { return game.SoftRestart(true); },
        [](GameManager& game) { return game.HardRestart(false); },
        [](GameManager& game) { return game.SwitchModeToDefault(); },
    };
    for (const auto& restart : restarts)
    {
        GameManager::instance().StartTask(restart(GameManager::instance()));
        // The game is still ready when the task starts. Without first seeing it become unready,
        // WaitUntilReady() could return at once and the checks would run on the old state.
        ASSERT_TRUE(PlayUntil([] { return !GameManager::IsReady(); }));
        WaitUntilReady();
        Play(1);
        EXPECT_EQ(ResourceManager::instance().GetResource(ResourceType::PREMIUM), 4321);
        EXPECT_EQ(GameplayStatManager::instance().GetClickBonus(), tap);
        // The tap shows that the rebuilt interface takes input, which the values above can't
        // prove.
        Tap("upgradesNav");
    }
}

TEST_F(LifecycleTest, AnUnknownEventIsNotEntered)
{
    LaunchPastOpening();
    AllowError("nowhere");
    Complete(GameManager::instance().SwitchModeToUserEvent("nowhere"));
    EXPECT_TRUE(GameManager::IsReady());
    EXPECT_FALSE(GameManager::InEvent());
}

TEST_F(LifecycleTest, TheWindowCanCloseAtAnyPointOfTheBoot)
{
    // The frame counts spread the shutdown over different stages of loading. The full launch
    // afterwards shows that no aborted boot left state behind that blocks the next one.
    for (const int frames : {1, 5, 15, 30, 50})
    {
        BeginLaunch();
        Frames(frames);
        Quit();
    }
    Launch();
    EXPECT_TRUE(GameManager::IsReady());
}
TEST_F(LifecycleTest, TheBootTimesFourStepsAndAnnouncesItselfOnceReady)
{
    Prepare();
    std::vector<bool> readyWhenAnnounced;
    // Registered before the launch, or the announcement would be missed. The listener records
    // readiness at the moment of the call, so the single true proves both that it came once and
    // that it did not come early.
    EventBus::instance().AddListener(StandardEventKeys::GAME_INITIALIZED,
                                     {this, [&] { readyWhenAnnounced.push_back(GameManager::IsReady()); }});
    Launch();
    EXPECT_THAT(readyWhenAnnounced, ElementsAre(true));
    std::vector<std::string> timed;
    for (const Dictionary& event : game().services().analytics.events.Read("loadingEnds"))
        timed.emplace_back(event.at("loadingType").as_string());
    // ElementsAre also fixes the order: session, user, purchases and then the interface.
    EXPECT_THAT(timed, ElementsAre("sessionmanager_initialize", "usermanager_initialize", "iapmanager_initialize",
                                   "uimanager_initialize"));
}

TEST_F(LifecycleTest, TheFrameCounterIsAFiftiethOfTheScreenHighInWholePixels)
{
    Prepare();
    LocalStorage::Set(LocalStorageConstants::FPS_COUNTER, true);
    Launch();
    // The size is rounded down: 1999 / 50 = 39.98 gives 39, and 2000 / 50 gives 40.
    for (const auto& [height, size] : {std::pair{1999, 39}, {2000, 40}})
    {
        Automation::ResizeWindow(1080, height);
        // The counter takes its new size in a frame after the resize, not during the call.
        Frames();
        EXPECT_EQ(Widget(Scene::FindByName("FPSCounter")).Get<Dictionary>("font").at("pixelSize"), size) << height;
    }
}

TEST_F(LifecycleTest, WithoutItsConfigurationTheBootStopsBeforeTheInterface)
{
    SetContent("data/config/game.json", "");
    ExpectError("Failed to deserialize config game");
    BeginLaunch();
    // A fixed time is played, because waiting for readiness would never end here.
    Play(5);
    const GameManager& game = GameManager::instance();
    EXPECT_TRUE(game.initializing);
    EXPECT_FALSE(game.initialized);
    EXPECT_FALSE(GameManager::IsReady());
    // Asks for the interface manager through existing(), which reports null when there is none.
    EXPECT_EQ(UIManager::existing(), nullptr);
    EXPECT_EQ(CountLogged("PreInitialize_PerformanceManager"), 0);
    // Reading a setting without a configuration gives 0 and logs the message counted below.
    EXPECT_EQ(GameManager::GetDefaultGameStatDenominator(), 0);
    EXPECT_EQ(CountLogged("Game config is not set."), 1);
}
}
}
