#include "economy/costs/CostHelper.h"
#include "economy/idle/IdleManager.h"
#include "economy/investments/InvestmentManager.h"
#include "economy/stats/StatConstants.h"
#include "engine/Engine.h"
#include "engine/time/Time.h"
#include "items/ItemManager.h"
#include "items/equipment/EnchantmentManager.h"
#include "items/spells/SpellManager.h"
#include "liveops/EventTest.h"
#include "liveops/events/PrizeClock.h"
#include "liveops/events/UserEventRewardsManager.h"
#include "liveops/offers/OfferPopupManager.h"
#include "liveops/sales/UserEventSalesManager.h"
#include "progression/ascension/AscensionManager.h"
#include "progression/retirement/RetirementManager.h"
#include "progression/trophies/TrophyManager.h"
#include "progression/upgrades/UpgradeManager.h"
#include "services/LocalServices.h"
#include "session/SessionManager.h"
#include "session/user/UserManager.h"
#include "shop/boxes/GachaBoxManager.h"
#include "shop/catalogue/ShopManager.h"
#include "shop/views/ShopDialog.h"
#include "shop/views/ShopGridItem.h"
#include "tutorials/narrator/AnnouncementDialog.h"
#include "ui/dialogs/DialogManager.h"

#include <random>

namespace landslide
{
namespace
{
using enum UserEventSaleState;
constexpr int DAY = TimeUtil::SECONDS_PER_DAY;
constexpr int HOUR = 3600;

TEST_F(EventTest, LevelsOfEquipmentGrowDearerAndRetiringKeepsThem)
{
    BeginCampaign(15);
    EnchantmentManager& equipment = EnchantmentManager::instance();
    const GachaBoxItemConfig& gear = GachaBoxManager::instance().GetGachaBoxConfig(0)->boxItems.back();
    const Costs costs = equipment.config->recipes.front().costs;
    equipment.EquipItem(gear);

    const struct
    {
        int base;
        float exponent;
        int level;
        int price;
    } cases[]{{2, 1, 1, 2}, {2, 1, 5, 32}, {2, 1, 31, 2147483647}, {10, 0.5f, 1, 10}, {10, 0.5f, 3, 31}};
    for (const auto& [base, exponent, level, price] : cases)
    {
        equipment.config->recipes = {{"Common", costs, 99, 1}, {"Common", costs, base, exponent}};
        UserManager::instance().SetCounter(gear.name + "_level", level);
        EXPECT_EQ(CostHelper::GetResourceAmount(equipment.CalculateCost().at(0)), BigInteger(price)) << level;
    }

    equipment.LevelUpItem(equipment.CalculateCost());
    EXPECT_EQ(equipment.GetLevelForEquippedItem(), 3) << "It cannot be paid";
    RetirementManager::instance().Retire();
    PlayUntil([] { return !GameManager::IsReady(); });
    WaitForMode(GameMode::UserEvent);
    EXPECT_EQ(CandidateManager::instance().GetCandidateLevel(), 0);
    EXPECT_GT(CandidateManager::GetLifetimeMaxCandidateLevel(GameMode::Default), 0);
    EXPECT_EQ(equipment.equipedItem, nullptr);
    EXPECT_EQ(equipment.GetStrengthOf(gear.name), 3) << "Its level alone";
}

TEST_F(EventTest, AnItemsBonusIsWrittenUngrouped)
{
    BeginCampaign(15);
    const GachaBoxConfig& box = *GachaBoxManager::instance().GetGachaBoxConfig(0);
    const GachaBoxItemConfig& gear = box.boxItems.back();
    const std::string item = EnchantmentManager::ItemNameOf(&gear);
    const float percent =
        FromJson<float>(ItemManager::instance().GetItemConfig(item)->effects.at(0).effectOptions.at("percent"));
    GachaBoxManager::GetGachaBox(box.name)->pulledItems[gear.name] = gear.count;
    UserManager::instance().SetCounter(item + "_level", 1000);
    Tap("EnchantmentButton");
    const auto bonus = static_cast<std::int64_t>(percent * static_cast<float>(gear.count) * 1000);
    EXPECT_THAT(TextOf(gear.name + "/currentBonusLabel"), testing::HasSubstr(std::to_string(bonus) + "%"));
}

TEST_F(EventTest, ElectionsPayTheLocalCurrencyWhileTheGameAtHomeKeepsEarning)
{
    LaunchUnlocked();
    Tap("investment_default_1/buyButton");
    Tap("upgradesNav/button");
    Tap("mad_matt/buyButton");
    Settle();
    const BigInteger cashAtHome = Owned("Points");
    Enter();
    ChooseCandidate();
    Give("Points", 100);
    for (int tap = 0; tap < 10 && Owned("Event").IsZero(); ++tap)
    {
        Play(1);
        Tap("candidateButton");
    }
    EXPECT_EQ(Owned("Event"), CandidateManager::instance().GetElectionEventResource(0));
    Play(600, 20);
    Settle();
    Leave();
    EXPECT_GT(Owned("Points"), cashAtHome + 600);
}

TEST_F(EventTest, ASaleFollowsItsWindowAndNoRefusalLeavesItPurchasing)
{
    SetContent("data/config/userEventSales.json", R"({"tierSales": [
        {"name": "late", "type": "tier", "userEventTemplateName": "cove", "startAt": 50000, "endAt": 51000, "saleItems": [
            {"name": "odd", "purchaseType": "iap"},
            {"name": "unknown", "purchaseType": "IAP", "iapBundleReference": "nothing"},
            {"name": "unpriced", "purchaseType": "Resource"},
            {"name": "dear", "purchaseType": "Resource", "resourceType": "Event", "resourceCost": "99999"}]}]})");
    BeginCampaign(1);
    UserEventSaleConfig& sale = *UserEventSalesManager::instance().TryGetDailySales().at(0);
    EXPECT_EQ(sale.state, Cooldown);
    Play(UserEventSalesManager::instance().TryGetTimeUntilNextOfferAvailable().value() + 200, 100);
    EXPECT_EQ(sale.state, Active);
    EXPECT_TRUE(UserEventSalesManager::instance().ShouldShowNotificationDot());
    for (const UserEventSaleItemConfig& item : sale.saleItems)
    {
        sale.PurchaseSaleItem(item.name);
        EXPECT_EQ(sale.state, Active) << item.name;
    }
    EXPECT_EQ(sale.CountPurchased(), 0);
    Play(1200, 100);
    EXPECT_EQ(sale.state, Expired);
}

TEST_F(EventTest, APurchaseCountsAlsoWhileTheSalesAreOff)
{
    SetContent("data/config/userEventSales.json", R"({"prereqs": [{"type": "gameMode", "string": "UserEvent"}],
        "tierSales": [{"name": "ladder", "type": "tier", "saleItems": [
            {"name": "first", "purchaseType": "Resource", "resourceType": "Premium", "resourceCost": "5", "rewards": [
                {"type": "Resource", "parameters": {"resourceType": "Points", "resourceAmount": "1"}}]},
            {"name": "second"}]}]})");
    LaunchPastOpening();
    ASSERT_FALSE(UserEventSalesManager::instance().IsActive());
    UserEventSaleConfig& sale = *UserEventSalesManager::instance().TryGetDailySales().at(0);
    const BigInteger gold = Owned("Premium");
    Give("Premium", 5);
    sale.PurchaseSaleItem("first");
    Tap("FancyConfirmDialog/acceptButton");
    EXPECT_EQ(Owned("Premium"), gold);
    EXPECT_EQ(sale.CountPurchased(), 1);
    EXPECT_FALSE(sale.IsComplete());
}

// The goal of drawing from boxes is met by the event's own box, not by the cards drawn at home meanwhile.
TEST_F(EventTest, OnlyBoxesOpenedInTheEventCountTowardsItsGoals)
{
    LaunchUnlocked();
    Give("Premium", 100000);
    GachaBoxManager& boxes = GachaBoxManager::instance();
    for (int pull = 0; pull < 3; ++pull)
        boxes.PullGachaBox(boxes.GetGachaBoxConfig(0), 1);
    Settle();
    Enter();
    ChooseCandidate();
    TrophyEntry& goal = *TrophyManager::instance().GetTrophyEntry(World() + "_boxes");
    EXPECT_EQ(goal.GetCurrentTier(), 0);
    EXPECT_EQ(goal.progress, 0);

    Give("Event", 10000);
    for (int pull = 0; pull < 3; ++pull)
        boxes.PullGachaBox(boxes.GetGachaBoxConfig(0), 1);
    Play(2);
    EXPECT_EQ(goal.GetCurrentTier(), 1);
}

// Older builds counted the boxes opened at home in the event's world; a world not played yet forgets them, and one
// that has been played keeps its own.
TEST_F(EventTest, AWorldNotPlayedYetForgetsTheBoxesThatOlderBuildsCountedFromHome)
{
    LaunchUnlocked();
    UserManager::instance().ModifySavedStat(StatConstants::STAT_GACHA_PULLS, 3, GameMode::UserEvent);
    Enter();
    ChooseCandidate();
    Play(2);
    const auto goal = [] { return TrophyManager::instance().GetTrophyEntry(World() + "_boxes")->GetCurrentTier(); };
    EXPECT_EQ(goal(), 0);
    EXPECT_EQ(UserManager::instance().GetSavedStatAllValue(StatConstants::STAT_GACHA_PULLS), 0);

    Give("Event", 10000);
    GachaBoxManager& boxes = GachaBoxManager::instance();
    for (int pull = 0; pull < 3; ++pull)
        boxes.PullGachaBox(boxes.GetGachaBoxConfig(0), 1);
    Play(2);
    for (int dialog = 0; dialog < 5 && DialogManager::instance().HasActiveDialog(); ++dialog)
    {
        PressBack();
        Settle();
    }
    Leave();
    Enter();
    Play(2);
    EXPECT_EQ(UserManager::instance().GetSavedStatAllValue(StatConstants::STAT_GACHA_PULLS), 3);
    EXPECT_EQ(goal(), 1);
}

TEST_F(EventTest, AnEventThatWasNotPlayedIsClosedWithOneReadAndNoSpeech)
{
    LaunchUnlocked();
    const std::string schedule = events().GetEligibleScheduleName();
    Relaunch(7 * DAY);
    PlayUntil([&] { return UserEventRewardsManager::AreEventRewardsAlreadyApplied(schedule); });
    EXPECT_EQ(UserManager::instance().GetTag("EventRewardsApplied_" + schedule), "NoRewardsApplied");
    EXPECT_FALSE(IsShown("AnnouncementDialog"));
    const auto reads = [&] { return game().services().backend.faults.CountCalls("GetLeaderboardAroundPlayer"); };
    Play(20, 0.5);
    const int settled = reads();
    Play(60, 0.5);
    EXPECT_EQ(reads(), settled);
}

// A prize of 12 hours' boost for every place, dated from the run's end.
class TimedPrizeTest : public EventTest
{
public:
    TimedPrizeTest() { GivePrize(R"({"type": "Spell", "parameters": {"name": "SpellEventVictoryLap", "count": 2}})"); }

    // To every place of every run.
    void GivePrize(std::string_view rewards)
    {
        for (const char* world : {"cove", "moon"})
            EditContent(
                fmt::format("data/config/user_events/progressionLeaderboard_{}.json", world), [&](Json& board)
                { board.as_object()["rewardGroups"] = ParseJson(fmt::format(R"({{"weekly": [[{}]]}})", rewards)); });
    }

    // A floor at home earns by itself.
    void LaunchWithAFloor()
    {
        LaunchUnlocked();
        InvestmentManager::instance().SetInvestmentAmount("investment_default_1", 10);
        UpgradeManager::instance().PurchaseUpgrade("mad_matt");
    }

    // Away from a day before the run's end, once ranked in it; the next launch is the test's.
    struct Away
    {
        std::string schedule;
        BigInteger owned;
        // What the time away makes at the plain rate, and what the prize adds to it, at the rates of its start.
        BigInteger expected;
    };
    Away LeaveUntilAfterTheEnd(int backAfterTheEnd, const std::function<BigInteger(const IdleManager&)>& prizeAdds)
    {
        PlayARunAndLeave();
        Away away{.schedule = events().GetEligibleScheduleName()};
        Relaunch(events().GetEligibleScheduleConfig()->GetTimeLeftToEnd() - DAY);
        Settle();
        const IdleManager& idle = IdleManager::instance();
        away.owned = Owned("Points");
        away.expected = idle.CalculateTimeWarpPoints(DAY + backAfterTheEnd) + prizeAdds(idle);
        Quit();
        date += DAY + backAfterTheEnd;
        return away;
    }

    // Back 3 hours after the run's end, which the prize's boost covers: half again of what they make.
    Away LeaveUntilThreeHoursAfterTheEnd()
    {
        return LeaveUntilAfterTheEnd(3 * HOUR, [](const IdleManager& idle)
                                     { return idle.CalculateTimeWarpPoints(3 * HOUR) / 2; });
    }

    // The place is not answered until the test releases it.
    void LaunchWhileTheBoardIsSilent()
    {
        Prepare();
        game().services().backend.faults.Stall("GetLeaderboardAroundPlayer");
        Launch();
        Settle();
    }

    void PlayUntilPaid(const Away& away)
    {
        PlayUntil([&] { return UserEventRewardsManager::AreEventRewardsAlreadyApplied(away.schedule); });
        Frames(2);
    }

    static void ExpectNear(const BigInteger& gained, const BigInteger& expected)
    {
        EXPECT_LT(BigInteger::Abs(gained - expected) * 1000, expected)
            << gained.ToString() << " " << expected.ToString();
    }

    // Ranked in the run that is on.
    void PlayARunAndLeave()
    {
        Enter();
        if (!CandidateManager::instance().HasStarted())
            ChooseCandidate();
        WinLevels(1);
        Leave();
    }

    // A campaign with a place in the run, at home half a minute before the run ends; the run's name.
    std::string AtHomeAsTheRunEnds()
    {
        LaunchWithAFloor();
        PlayARunAndLeave();
        const std::string schedule = events().GetEligibleScheduleName();
        Relaunch(events().GetEligibleScheduleConfig()->GetTimeLeftToEnd() - 30);
        Settle();
        return schedule;
    }

    // All that the narrator says once the welcome back is closed.
    std::string HeardAfterTheWelcomeBack()
    {
        Tap("FancyConfirmWelcomeBackDialog/closeXButton");
        std::string heard;
        for (Play(1); IsShown("AnnouncementDialog"); Play(1))
        {
            Play(AnnouncementDialog::DISMISS_DELAY + 0.5);
            heard += TextsIn(Find("AnnouncementDialog"));
            Tap("AnnouncementDialog/continueButton");
        }
        return heard;
    }
};

// The boost of a run's prize starts at the run's end. A player back 2 days later had all 12 hours of it while away, one
// back 3 hours later 3 of them, and has the other 9 still to come. Both are away a day before the end too.
TEST_F(TimedPrizeTest, IsPaidForThePartOfTheTimeAwayThatItCovers)
{
    const struct
    {
        int backAfterTheEnd;
        int boostedAway;
    } cases[] = {{2 * DAY, 12 * HOUR}, {3 * HOUR, 3 * HOUR}};
    LaunchWithAFloor();
    for (const auto& [backAfterTheEnd, boostedAway] : cases)
    {
        SCOPED_TRACE(backAfterTheEnd);
        const Away away = LeaveUntilAfterTheEnd(backAfterTheEnd, [&](const IdleManager& idle)
                                                { return idle.CalculateTimeWarpPoints(boostedAway) / 2; });
        Launch();
        PlayUntilPaid(away);
        ExpectNear(Owned("Points") - away.owned, away.expected);
        EXPECT_THAT(HeardAfterTheWelcomeBack(), testing::HasSubstr("while you were away, too"));
        EXPECT_NEAR(SpellManager::instance().GetSpellTimeRemaining("SpellEventVictoryLap"), 12 * HOUR - boostedAway,
                    60);
        // What was noted of the time away went with the prize.
        const std::int64_t runEnd = events().GetLastExpiredScheduleConfig()->GetEndTimestamp();
        const std::int64_t boostEnd = SpellManager::instance().GetEndTime("SpellEventVictoryLap");
        EXPECT_EQ(IdleManager::instance().PayPrizeForTimeAway({{"SpellEventVictoryLap", {runEnd, boostEnd}}}), 0);
        Settle();
    }
}

// The place may come only at a later launch, or once the player is back from a world: the time away that the boost
// covered is paid then. A kill right after the prize pays it again at the next launch, and only once.
TEST_F(TimedPrizeTest, IsPaidOnceThoughThePlaceComesOnlyAfterARestartOrAWorld)
{
    LaunchWithAFloor();
    for (const bool killed : {true, false})
    {
        SCOPED_TRACE(killed ? "killed" : "in a world");
        const Away away = LeaveUntilThreeHoursAfterTheEnd();
        LaunchWhileTheBoardIsSilent();
        ASSERT_FALSE(UserEventRewardsManager::AreEventRewardsAlreadyApplied(away.schedule));
        if (killed)
        {
            Kill();
            Launch();
        }
        else
        {
            Enter();
            game().services().backend.faults.Release("GetLeaderboardAroundPlayer");
            Settle();
            Leave();
        }
        PlayUntilPaid(away);
        Kill();
        Launch();
        PlayUntilPaid(away);
        ExpectNear(Owned("Points") - away.owned, away.expected);
        Settle();
    }
}

// The place may come before the time away is paid, as when the game goes to the background as soon as it is ready, or
// only after it: either way the time away is paid at the plain rate, with the boost's share of the 3 hours that it
// covered on top, and not as if the boost had run all the time away.
TEST_F(TimedPrizeTest, IsPaidTheSameWhetherThePlaceComesBeforeOrAfterTheTimeAway)
{
    LaunchWithAFloor();
    for (const bool answeredFirst : {true, false})
    {
        SCOPED_TRACE(answeredFirst ? "answered first" : "answered after");
        const Away away = LeaveUntilThreeHoursAfterTheEnd();
        Prepare();
        auto& faults = game().services().backend.faults;
        faults.Stall("GetLeaderboardAroundPlayer");
        BeginLaunch();
        IdleManager& idle = IdleManager::instance();
        PlayUntil(GameManager::IsReady);
        ASSERT_TRUE(idle.processOfflineNextUpdate);
        if (answeredFirst)
            Engine::Current().SetPaused(true);
        faults.Release("GetLeaderboardAroundPlayer");
        Play(5);
        if (answeredFirst)
            Engine::Current().SetPaused(false);
        PlayUntilPaid(away);
        ExpectNear(Owned("Points") - away.owned, away.expected);
        Settle();
    }
}

// The place comes while the game is in the background, after its start's time away was paid, and the game's clock is
// slow to answer on the return: the prize waits for the replay of the background, so that it runs only from the return
// and is paid its share of the background as of the time away before it.
TEST_F(TimedPrizeTest, ComingInTheBackgroundWaitsForTheReplayOfIt)
{
    LaunchWithAFloor();
    const Away away = LeaveUntilThreeHoursAfterTheEnd();
    LaunchWhileTheBoardIsSilent();
    constexpr int BACKGROUND = 4 * 60;
    const BigInteger background = IdleManager::instance().CalculateTimeWarpPoints(BACKGROUND) * 3 / 2;
    auto& faults = game().services().backend.faults;
    Engine::Current().SetPaused(true);
    Frames(2);
    faults.Release("GetLeaderboardAroundPlayer");
    Play(BACKGROUND, 1);
    faults.Delay("ExecuteCloudScript", 10);
    Engine::Current().SetPaused(false);
    PlayUntilPaid(away);
    EXPECT_NEAR(double(IdleManager::instance().GetLastIdleTime()), double(ServerTime()), 5);
    ExpectNear(Owned("Points") - away.owned, away.expected + background);
}

// Back from the background more often than the save keeps stretches of time away for, while the board stays silent:
// the earliest stretch goes, and the save that follows is still written.
TEST_F(TimedPrizeTest, KeepsTheLatestStretchesOfTimeAwayWhileTheBoardIsSilent)
{
    LaunchWithAFloor();
    LeaveUntilAfterTheEnd(3 * HOUR, [](const IdleManager&) { return BigInteger(); });
    LaunchWhileTheBoardIsSilent();
    auto& noted = *UserManager::instance().Store(&UserModel::timeAwayBeforePrize, GameMode::Default);
    ASSERT_EQ(noted.size(), 1);
    noted.assign(UserModel::MOST_TIME_AWAY_BEFORE_PRIZE, noted.front());
    noted.front().until -= 1;
    const PaidTimeAwayModel second = noted[1];
    Engine::Current().SetPaused(true);
    Frames(2);
    Time::ShiftCalendar(600);
    Engine::Current().SetPaused(false);
    Frames(3);
    PlayUntil([] { return !SessionManager::instance().savingUser(); });
    EXPECT_FALSE(IsShown("AlertDialog"));
    ASSERT_EQ(noted.size(), UserModel::MOST_TIME_AWAY_BEFORE_PRIZE);
    EXPECT_EQ(noted.front().until, second.until);
    EXPECT_NEAR(double(noted.back().until), double(ServerTime()), 5);
}

// The save of the prize fails under the storage alert, and the game is killed then: the next launch pays it, once.
TEST_F(TimedPrizeTest, IsPaidOnceThoughItsSaveFails)
{
    LaunchWithAFloor();
    const Away away = LeaveUntilThreeHoursAfterTheEnd();
    LaunchWhileTheBoardIsSilent();
    LocalServices& services = game().services();
    services.backend.faults.Fail("UpdateUserData", BackendErrorCode::StorageFull, 100);
    services.backend.faults.Release("GetLeaderboardAroundPlayer");
    PlayUntil([&] { return IsShown("ConfirmDialog"); });
    ASSERT_TRUE(UserEventRewardsManager::AreEventRewardsAlreadyApplied(away.schedule));
    services.backend.faults.Recover("UpdateUserData");
    Kill();
    Launch();
    ASSERT_FALSE(UserEventRewardsManager::AreEventRewardsAlreadyApplied(away.schedule));
    PlayUntilPaid(away);
    ExpectNear(Owned("Points") - away.owned, away.expected);
}

// The place comes only at a later launch, and the campaign earns ten times as much by then: the boost's share of the time
// away is what it added to what that time away made, not to what the same hours would make now.
TEST_F(TimedPrizeTest, IsPaidAsAShareOfWhatTheTimeAwayMade)
{
    LaunchWithAFloor();
    const Away away = LeaveUntilThreeHoursAfterTheEnd();
    LaunchWhileTheBoardIsSilent();
    ASSERT_FALSE(UserEventRewardsManager::AreEventRewardsAlreadyApplied(away.schedule));
    const BigInteger paidAway = Owned("Points") - away.owned;
    InvestmentManager::instance().SetInvestmentAmount("investment_default_1", 100);
    game().services().backend.faults.Release("GetLeaderboardAroundPlayer");
    const BigInteger before = Owned("Points");
    PlayUntilPaid(away);
    // The few seconds of play until the place comes earn at the new rates too.
    const BigInteger gained = paidAway + Owned("Points") - before;
    EXPECT_LT(BigInteger::Abs(gained - away.expected) * 100, away.expected)
        << gained.ToString() << " " << away.expected.ToString();
}

// What the time away made went to the run that a retirement or an ascension ends; the next run, built up again before
// the place comes, gets no share of it.
TEST_F(TimedPrizeTest, IsNotPaidForTheTimeAwayOfARunEndedSince)
{
    LaunchWithAFloor();
    for (const bool ascended : {false, true})
    {
        SCOPED_TRACE(ascended ? "ascended" : "retired");
        const Away away = LeaveUntilAfterTheEnd(3 * HOUR, [](const IdleManager&) { return BigInteger(); });
        LaunchWhileTheBoardIsSilent();
        if (AscensionManager& ascension = AscensionManager::instance(); ascended)
        {
            CandidateManager::instance().GrantLevels(ascension.GetRequiredMaxProgressionLevelToAscend());
            ascension.Ascend();
        }
        else
            RetirementManager::instance().Retire();
        PlayUntil([] { return !GameManager::IsReady(); });
        WaitUntilReady();
        ASSERT_FALSE(UserEventRewardsManager::AreEventRewardsAlreadyApplied(away.schedule));
        InvestmentManager::instance().SetInvestmentAmount("investment_default_1", 10);
        UpgradeManager::instance().PurchaseUpgrade("mad_matt");
        ASSERT_GT(IdleManager::instance().CalculateUnattendedPoints(60), 0);
        const BigInteger aMinute = IdleManager::instance().CalculateTimeWarpPoints(60);
        const BigInteger before = Owned("Points");
        game().services().backend.faults.Release("GetLeaderboardAroundPlayer");
        PlayUntilPaid(away);
        EXPECT_LT(Owned("Points") - before, aMinute);
        Settle();
    }
}

// The same boost, cast before leaving 3 hours before the run's end, ran all 9 hours away and was paid with them: the
// prize only makes it last longer, and adds nothing to that time away.
TEST_F(TimedPrizeTest, AddsNothingToTheTimeAwayThatTheSameBoostRanIn)
{
    LaunchWithAFloor();
    PlayARunAndLeave();
    Away away{.schedule = events().GetEligibleScheduleName()};
    Relaunch(events().GetEligibleScheduleConfig()->GetTimeLeftToEnd() - 3 * HOUR);
    Settle();
    ASSERT_TRUE(SpellManager::instance().CastSpell("SpellEventVictoryLap", 2));
    away.owned = Owned("Points");
    away.expected = IdleManager::instance().CalculateTimeWarpPoints(9 * HOUR);
    Quit();
    date += 9 * HOUR;
    Launch();
    PlayUntilPaid(away);
    ExpectNear(Owned("Points") - away.owned, away.expected);
}

// Their parts of the window overlap, and the boosts multiply there: 12 hours at +50 %, the first 4 of them doubled too.
TEST_F(TimedPrizeTest, OfTwoSpellsIsPaidAsBothRanInTheTimeAway)
{
    GivePrize(R"({"type": "Spell", "parameters": {"name": "SpellEventVictoryLap", "count": 2}},
                 {"type": "Spell", "parameters": {"name": "SpellAllInvestmentBonusX1", "count": 1}})");
    LaunchWithAFloor();
    const struct
    {
        int backAfterTheEnd;
        int tripled;
        int boosted;
    } cases[] = {{2 * DAY, 4 * HOUR, 8 * HOUR}, {3 * HOUR, 3 * HOUR, 0}};
    for (const auto& [backAfterTheEnd, tripled, boosted] : cases)
    {
        SCOPED_TRACE(backAfterTheEnd);
        const Away away = LeaveUntilAfterTheEnd(
            backAfterTheEnd, [&](const IdleManager& idle)
            { return idle.CalculateTimeWarpPoints(tripled) * 2 + idle.CalculateTimeWarpPoints(boosted) / 2; });
        Launch();
        PlayUntilPaid(away);
        ExpectNear(Owned("Points") - away.owned, away.expected);
        Settle();
    }
}

// The run ends while the game is open at home: the prize comes as it ends, with the narrator, and its boost lasts its 12
// hours from then. Neither a relaunch nor a visit to a world pays it again.
TEST_F(TimedPrizeTest, IsPaidAsTheRunEndsInPlay)
{
    GivePrize(R"({"type": "Resource", "parameters": {"resourceType": "Premium", "resourceAmount": "20"}},
                 {"type": "Spell", "parameters": {"name": "SpellEventVictoryLap", "count": 2}})");
    const std::string schedule = AtHomeAsTheRunEnds();
    const BigInteger gold = Owned("Premium");
    ASSERT_TRUE(PlayUntil([&] { return UserEventRewardsManager::AreEventRewardsAlreadyApplied(schedule); }, 60));
    Frames(2);
    EXPECT_TRUE(IsShown("AnnouncementDialog"));
    EXPECT_EQ(Owned("Premium"), gold + 20);
    EXPECT_NEAR(SpellManager::instance().GetSpellTimeRemaining("SpellEventVictoryLap"), 12 * HOUR, 5);
    const std::int64_t boostEnd = SpellManager::instance().GetEndTime("SpellEventVictoryLap");
    Play(2);
    Kill();
    Launch();
    Settle();
    Enter();
    Leave();
    Play(5);
    EXPECT_EQ(Owned("Premium"), gold + 20);
    // A relaunch makes the managers anew.
    EXPECT_EQ(SpellManager::instance().GetEndTime("SpellEventVictoryLap"), boostEnd);
}

// The read of the place fails at the run's end, with the game open at home, and a failed read never answers: the place
// is asked for again a minute later, and the prize comes then with its whole boost.
TEST_F(TimedPrizeTest, IsAskedForAgainWhenTheReadAtTheRunsEndFails)
{
    const std::string schedule = AtHomeAsTheRunEnds();
    game().services().backend.faults.Fail("GetLeaderboardAroundPlayer", BackendErrorCode::InvalidRequest);
    const auto paid = [&] { return UserEventRewardsManager::AreEventRewardsAlreadyApplied(schedule); };
    Play(45, 1);
    ASSERT_FALSE(paid());
    ASSERT_TRUE(PlayUntil(paid, 90));
    EXPECT_NEAR(SpellManager::instance().GetSpellTimeRemaining("SpellEventVictoryLap"), 12 * HOUR, 5);
}

// The board answers only an hour after the run's end, played at home all the while: the boost lasts its 12 hours from
// the answer, as the hour went without it. A stretch of time away after the run's end is paid with the boost and counts
// towards its hours.
TEST_F(TimedPrizeTest, RunsItsHoursFromWhenItIsPaid)
{
    const std::string schedule = AtHomeAsTheRunEnds();
    game().services().backend.faults.Stall("GetLeaderboardAroundPlayer");
    Play(HOUR, 1);
    ASSERT_FALSE(UserEventRewardsManager::AreEventRewardsAlreadyApplied(schedule));
    Quit();
    date += 3 * HOUR;
    LaunchWhileTheBoardIsSilent();
    const BigInteger owned = Owned("Points");
    const BigInteger expected = IdleManager::instance().CalculateTimeWarpPoints(3 * HOUR) / 2;
    game().services().backend.faults.Release("GetLeaderboardAroundPlayer");
    PlayUntil([&] { return UserEventRewardsManager::AreEventRewardsAlreadyApplied(schedule); });
    Frames(2);
    EXPECT_NEAR(SpellManager::instance().GetSpellTimeRemaining("SpellEventVictoryLap"), 9 * HOUR, 60);
    // The few seconds of play until the answer earn too.
    const BigInteger gained = Owned("Points") - owned;
    EXPECT_LT(BigInteger::Abs(gained - expected) * 100, expected) << gained.ToString() << " " << expected.ToString();
}

// Over any stretches of time away and play between a run's end and its prize, and a boost of any length: the boost
// covers as much of that time away as its length allows, whatever play lies between the stretches, and runs the rest of
// its length from the moment it is paid.
TEST(PrizeClockTest, ABoostRunsItsLengthOverTheTimeAwayAndThenFromItsPayment)
{
    std::mt19937 random(53);
    const auto between = [&](std::int64_t low, std::int64_t high)
    { return std::uniform_int_distribution<std::int64_t>(low, high)(random); };
    constexpr std::int64_t RUN_END = 1'800'000'000;
    for (int trial = 0; trial < 2000; ++trial)
    {
        std::vector<CalendarStretch> away;
        std::int64_t at = RUN_END;
        std::int64_t totalAway = 0;
        for (std::int64_t stretch = between(0, 5); stretch > 0; --stretch)
        {
            at += between(0, 3 * HOUR);
            const std::int64_t length = between(1, 8 * HOUR);
            away.push_back({at, at + length});
            at += length;
            totalAway += length;
        }
        const std::int64_t now = at + between(0, HOUR);
        const std::int64_t length = between(1, 2 * DAY);
        std::ranges::shuffle(away, random);
        SCOPED_TRACE(
            fmt::format("trial {}: {} stretches, {} s away, a boost of {} s", trial, away.size(), totalAway, length));

        const PrizeClock clock(RUN_END, now, away);
        const std::int64_t end = clock.Start() + length;
        const std::int64_t windowEnd = clock.ToCalendar(end);
        std::int64_t covered = 0;
        for (const CalendarStretch& stretch : away)
            covered += std::max<std::int64_t>(std::min(stretch.until, windowEnd) - stretch.from, 0);
        ASSERT_GE(clock.Start(), RUN_END);
        ASSERT_EQ(covered, std::min(length, totalAway));
        ASSERT_EQ(std::max<std::int64_t>(end - now, 0), std::max<std::int64_t>(length - totalAway, 0));
    }
}

// Its day runs from one midnight of the event to the next, both of which belong to the days around it.
TEST_F(EventTest, AnEventDaysItemIsOnOfferOnItsDayAlone)
{
    BeginCampaign(1);
    Tap("shopNav/button");
    const std::int64_t start = events().activatedSchedule->GetStartTimestamp();
    ShopGridItem* first = ShopDialog::instance->GetShopGridItemByName(World() + "_day_1");
    ShopGridItem* third = ShopDialog::instance->GetShopGridItemByName(World() + "_day_3");
    ASSERT_TRUE(first && third);
    const auto shownAt = [&](std::int64_t time)
    {
        TimeManager& clock = TimeManager::instance();
        clock.SetTimeTravelDuration(clock.GetTimeTravelDuration() + time - ServerTime());
        first->Refresh();
        third->Refresh();
        return std::pair(first->IsEnable(), third->IsEnable());
    };
    EXPECT_EQ(shownAt(start + 1), std::pair(true, false));
    EXPECT_EQ(shownAt(start + DAY - 1), std::pair(true, false));
    EXPECT_EQ(shownAt(start + DAY), std::pair(false, false));
    EXPECT_EQ(shownAt(start + 2 * DAY), std::pair(false, false));
    EXPECT_EQ(shownAt(start + 2 * DAY + 1), std::pair(false, true));
    EXPECT_EQ(shownAt(start + 3 * DAY), std::pair(false, false));

    shownAt(start + 2 * DAY + 1);
    ShopManager::instance().SetShopItemPurchasedAmount(*third->shopItemConfig, 1);
    EXPECT_EQ(shownAt(start + 2 * DAY + 2), std::pair(false, false)) << "Bought";
}

TEST_F(EventTest, TheCalendarHasNoGap)
{
    LaunchPastOpening();
    const auto& schedules = events().config->schedules;
    EXPECT_LE(schedules.front().GetStartTimestamp(), 1767225600) << "1 January 2026";
    EXPECT_GE(schedules.back().GetEndTimestamp(), 1924991999) << "31 December 2030";
    for (std::size_t i = 1; i < schedules.size(); ++i)
        ASSERT_EQ(schedules[i].GetStartTimestamp(), schedules[i - 1].GetEndTimestamp() + 1) << schedules[i].name;
}

// The journeys play the cove. A screenshot fails on any missing text or picture.
TEST_F(EventTest, TheMoonIsCompleteAndSellsForRealMoneyOnItsFifthDay)
{
    date += 11 * DAY;
    BeginCampaign(30);
    ASSERT_EQ(World(), "moon");
    Give("Points", 2000000000);
    for (const char* way :
         {"lobbiesNav/button", "upgradesNav/button", "shopNav/button", "candidateNav/button", "GachaBoxButton",
          "EnchantmentButton", "CraftingButton", "GamblingButton", "EventDealsButton", "UserEventInfoButton"})
    {
        Tap(way);
        Play(1.2);
        Screenshot("moon-" + Strings::Replace(way, "/button", ""));
        DialogManager::instance().CloseAllActiveDialogs();
    }

    const BigInteger goods = Owned("Event");
    OfferPopupManager::SetOfferInterstitialSeenTimer(0);
    ASSERT_TRUE(OfferPopupManager::instance().TryShowOfferPopup("Test"));
    Tap("OfferPopupDialog/buyButton");
    Tap("CheckoutWindow/confirmButton");
    PlayUntil([&] { return IsShown("alreadyBoughtLabel"); });
    EXPECT_EQ(Owned("Event"), goods + 3000);
}
}
}
