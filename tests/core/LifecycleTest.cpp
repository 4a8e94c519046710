#include "core/lifecycle/GameManager.h"
#include "economy/resources/ResourceManager.h"
#include "economy/stats/GameplayStatManager.h"
#include "session/SessionManager.h"
#include "support/GameTest.h"

namespace landslide
{
namespace
{
using LifecycleTest = GameTest;

TEST_F(LifecycleTest, EveryKindOfRestartKeepsTheSaveAndComesBack)
{
    LaunchPastOpening();
    ResourceManager::instance().SetResource(ResourceType::PREMIUM, 4321);
    SessionManager::instance().SaveUserImmediately();
    Play(2);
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
        ASSERT_TRUE(PlayUntil([] { return !GameManager::IsReady(); }));
        WaitUntilReady();
        Play(1);
        EXPECT_EQ(ResourceManager::instance().GetResource(ResourceType::PREMIUM), 4321);
        EXPECT_EQ(GameplayStatManager::instance().GetClickBonus(), tap);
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
    for (const int frames : {1, 5, 15, 30, 50})
    {
        BeginLaunch();
        Frames(frames);
        Quit();
    }
    Launch();
    EXPECT_TRUE(GameManager::IsReady());
}
}
}
