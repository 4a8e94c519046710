/*
 * Drives the investment speed boost through the running game and checks its state together with
 * the multiplier that investments really get. One fixture writes a small boost config and
 * launches; the tests then activate the boost by button or by direct call, move time on, and read
 * the result back through the managers' shared instances.
 */
#include "core/events/EventBus.h"
#include "core/time/TimeManager.h"
#include "economy/idle/IdleManager.h"
#include "economy/investments/InvestmentManager.h"
#include "economy/speedboost/InvestmentSpeedBoostManager.h"
#include "items/ItemManager.h"
#include "session/user/UserManager.h"
#include "support/GameTest.h"

namespace landslide
{
namespace
{
using enum InvestmentSpeedBoostState;

class SpeedBoostScreens : public LayoutTest
{
public:
    void SetUp() override
    {
        // Written before the launch so the game starts with these values; the durations asserted
        // below (35, now + 30) come from here.
        SetContent("data/config/investment_speed_boost.json", R"({
            "defaultBoostDuration": 30, "maxBoostDuration": 35, "interactBoostDuration": 10, "cooldownDuration": 600,
            "speedBoostItems": ["deputy_chief"], "autoGrantItems": {"deputy_chief": 1},
            "timeWarpPacks": [{"name": "hour", "period": 3600, "amount": 1}]})");
        LaunchPastOpening();
    }

    static InvestmentSpeedBoostManager& boost() { return InvestmentSpeedBoostManager::instance(); }
    static float Speed() { return InvestmentManager::instance().GetSpeedMultiplier("investment_default_1"); }
};

// Adds nothing to the fixture: a separate suite name lets these tests run in the Mobile layout
// alone, while the screenshot test runs in both.
class SpeedBoost : public SpeedBoostScreens
{
};
}

INSTANTIATE_IN_BOTH_LAYOUTS(SpeedBoostScreens);
INSTANTIATE_TEST_SUITE_P(, SpeedBoost, testing::Values(ScreenLayout::Mobile));

TEST_P(SpeedBoostScreens, RunsIsStretchedByTapsAndCoolsDown)
{
    Tap("lobbiesNav/button");
    Tap("speedBoostPanel/runButton");
    EXPECT_EQ(Speed(), boost().speedMultiplier);
    EXPECT_GT(Speed(), 1);

    // The boost is already running, so this tap extends it: 30 + 10 would be 40, but
    // maxBoostDuration holds it at 35.
    Tap("speedBoostPanel/runButton");
    EXPECT_EQ(boost().GetBoostDuration(), 35) << "a tap adds only what fits under the cap";
    Play(8, 0.25);
    Screenshot("speed-boost-running");

    // Together with the 8 played above this makes 37, just past the 35 cap and far short of the
    // 600 cooldown.
    Play(29, 0.25);
    EXPECT_EQ(boost().state, CoolingDown);
    EXPECT_EQ(Speed(), 1);
    EXPECT_FALSE(Find("speedBoostPanel/runButton").As<Button>().IsInteractable());
    Screenshot("speed-boost-cooling");

    // The pack's 3600 period exceeds the 600 cooldown, so one warp is enough to reach Waiting.
    UserManager::instance().AddTimeWarps("hour", GameMode::Default);
    boost().ExecuteTimeWarp(boost().GetTimeWarpPack("hour"), {});
    Frames();
    EXPECT_EQ(boost().state, Waiting);
}

TEST_P(SpeedBoost, OutlastsARestartButNotARetirement)
{
    boost().ActivateBoost();
    Relaunch(5);
    EXPECT_GT(Speed(), 1);

    GameManager::instance().StartTask(GameManager::instance().SoftRestart(false));
    Frames(2);
    WaitUntilReady();
    Frames(2);
    EXPECT_GT(Speed(), 1);

    EventBus::instance().DispatchEvent("PostRetire");
    Frames();
    EXPECT_EQ(boost().state, Waiting);
    EXPECT_EQ(Speed(), 1);
}

TEST_P(SpeedBoost, SpeedsUpOnlyItsOwnShareOfTheTimeAway)
{
    boost().ActivateBoost();
    const std::int64_t now = ServerTime();
    // The hour away is longer than the 30 second boost, so exactly one change is expected inside
    // it, at the boost's end.
    const OfflineActions actions = IdleManager::instance().GenerateOfflineActions(now, now + 3600);
    ASSERT_THAT(actions.GetSortedTimestamps(), testing::ElementsAre(now + 30));

    actions.ApplyAllBonuses();
    EXPECT_GT(Speed(), 1);
    actions.RemoveBonuses(now + 30);
    EXPECT_EQ(Speed(), 1);
}
}
