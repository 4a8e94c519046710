#include "bot/BotActions.h"
#include "bot/BotRun.h"
#include "bot/MrBotController.h"
#include "core/localization/LocalizationManager.h"
#include "core/time/TimeManager.h"
#include "core/time/TimeUtil.h"
#include "progression/upgrades/UpgradeManager.h"
#include "session/backend/PlayFabManager.h"
#include "support/FailingDisk.h"
#include "support/GameTest.h"

#include <sqlite3.h>

namespace landslide
{
namespace
{
class BotTest : public GameTest
{
public:
    static BotReport PlayADay(BotRun& run)
    {
        return run.Play({.profileName = "casual",
                         .daysToRun = 1,
                         .autoRetire = true,
                         .candidateAlignment = MrBotSettings::CandidateAlignment::City});
    }

    BotReport PlayADay()
    {
        BotRun run;
        BeginLaunch();
        return PlayADay(run);
    }
};

using BotMonth = GameTest;

TEST_F(BotTest, ItsFirstDayBringsElectionsAndARetirement)
{
    const BotReport report = PlayADay();
    EXPECT_GE(report.level, 10);
    EXPECT_GE(report.retirements, 1);
    ASSERT_EQ(report.runLevels.size(), 1);
    EXPECT_EQ(report.runLevels[0].size(), report.retirements);
    EXPECT_EQ(report.daysWithoutUpgrades, 0);
    EXPECT_EQ(report.errors, 0);
    // The day went by on the game's calendar too, up to the last warp.
    EXPECT_NEAR(ServerTime(), TimeUtil::GetDeviceTime(), 5);
    EXPECT_GE(ServerTime(), static_cast<std::int64_t>(START_DATE) + 86400);
}

// A game that cannot write stops on its alert, which says why, where the run would only say that it waited.
TEST_F(BotTest, ARunThatTheGameStopsSaysWhy)
{
    const FailingDisk disk(SQLITE_FULL, ENOSPC);
    BotRun run;
    BeginLaunch();
    std::string stopped;
    try
    {
        PlayADay(run);
    }
    catch (const std::runtime_error& error)
    {
        stopped = error.what();
    }
    EXPECT_THAT(stopped, testing::AllOf(testing::HasSubstr(Localize("AlertTitle_StorageTrouble")),
                                        testing::HasSubstr(Localize("StorageTrouble_StorageFull"))));
}

// A profile's state may warp many times in one frame, and a long campaign makes thousands of such frames: the warps
// of a frame share an ask for the time, or the asks pile up and are still being answered long after the campaign.
TEST_F(BotTest, TheWarpsOfAFrameShareAnAskForTheTime)
{
    Launch();
    BotRun run;
    const int asksBefore = CountLogged("serverTime.set");
    constexpr int WARPS = 50;
    for (int warp = 0; warp < WARPS; ++warp)
        MrBotController::instance().timeWarped(60);
    Frames(20);
    // One went out at the first warp; the one after it holds the rest.
    EXPECT_EQ(CountLogged("serverTime.set") - asksBefore, 2);
    EXPECT_FALSE(PlayFabManager::instance().getServerTime.IsPending());
    EXPECT_NEAR(ServerTime(), TimeUtil::GetDeviceTime(), 5);
    EXPECT_GE(ServerTime(), static_cast<std::int64_t>(START_DATE) + WARPS * 60);
}

// The bot's moves after a warp are to see its time, however soon the backend answers: else a run's results hang on
// the answer's speed. So each warp finds the game with the time of the one before.
TEST_F(BotTest, ItWarpsAgainOnlyOnceTheGameHasTheTime)
{
    Launch();
    int warps = 0;
    int warpsAhead = 0;
    // Before the run's own listener moves the calendar.
    Trackable observer;
    MrBotController::instance().timeWarped.Add(&observer,
                                               [&](int)
                                               {
                                                   ++warps;
                                                   warpsAhead += std::abs(ServerTime() - TimeUtil::GetDeviceTime()) > 2;
                                               });
    BotRun run;
    MrBotController::instance().StartMrBot({.profileName = "casual"});
    Frames(120);
    MrBotController::instance().StopMrBot();
    EXPECT_GE(warps, 20);
    EXPECT_EQ(warpsAhead, 0);
}

// The long run before the second ascension reaches the end of its floors' upgrades at level 50, and only the Open-Top
// Motorcade, priced for it, keeps a day of the month from passing with nothing to buy. Any change of pace before it
// can take it out of reach, so the casual month is played here as the balance page plays it, up to that day. Slow, so
// it has a label of its own and runs in release only.
TEST_F(BotMonth, TheLongRunBeforeTheSecondAscensionBuysTheMotorcade)
{
    constexpr std::string_view MOTORCADE = "open_top_motorcade";
    constexpr int DAYS = 22;
    std::optional<int> boughtAtHour;
    int ascensionsThen = 0;
    BotRun run;
    Trackable observer;
    run.progressed.Add(&observer,
                       [&](const BotReport& report)
                       {
                           const UpgradeManager* upgrades = UpgradeManager::existing();
                           if (boughtAtHour || !upgrades || !upgrades->HasCompletedUpgrade(MOTORCADE))
                               return;
                           boughtAtHour = BotTimeTracker::time / TimeUtil::SECONDS_PER_HOUR;
                           ascensionsThen = report.ascensions;
                       });
    BeginLaunch();
    const BotReport report = run.Play({.profileName = "casual",
                                       .daysToRun = DAYS,
                                       .autoRetire = true,
                                       .autoAscend = true,
                                       .candidateAlignment = MrBotSettings::CandidateAlignment::City});
    ASSERT_TRUE(boughtAtHour) << "the Motorcade was not bought in " << DAYS << " days";
    EXPECT_EQ(ascensionsThen, 1) << "bought at hour " << *boughtAtHour;
    EXPECT_EQ(report.daysWithoutUpgrades, 0);
    EXPECT_EQ(report.errors, 0);
}
}
}
