/*
 * Tests contracts from the counting of a statistic to the claim and the reset, first against the
 * managers and then on the screens. The logic cases replace the list of contracts with small ones
 * built here, while the screen cases play the contracts of the game's own content in both layouts.
 * A case adds to a saved statistic, has the contracts updated, and reads tiers, balances and
 * timers back from the managers. Time moves by setting the server's clock and running frames, or
 * by relaunching at a later time.
 */
#include "bignum/BigIntegerUtil.h"
#include "core/localization/LocalizationManager.h"
#include "core/time/TimeManager.h"
#include "economy/idle/IdleManager.h"
#include "economy/investments/InvestmentManager.h"
#include "economy/investments/InvestmentStats.h"
#include "economy/resources/ResourceManager.h"
#include "items/spells/SpellManager.h"
#include "liveops/events/UserEventManager.h"
#include "politics/candidate/CandidateManager.h"
#include "progression/contracts/ContractsManager.h"
#include "progression/trophies/TrophyManager.h"
#include "services/LocalServices.h"
#include "session/user/UserManager.h"
#include "shop/banks/BankManager.h"
#include "support/GameTest.h"
#include "ui/UIUtil.h"
#include "ui/overlays/ToasterManager.h"

namespace landslide
{
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{
constexpr int DAY = TimeUtil::SECONDS_PER_DAY;
// The tests begin at noon on a Monday.
constexpr int TUESDAY = int(EngineTest::START_DATE) + DAY / 2;

ContractsManager& Contracts()
{
    return ContractsManager::instance();
}
// Looks the entry up anew at each call, so that after a relaunch it comes from the contracts then
// loaded. An unknown name throws, since at() is used.
ContractEntry& Entry(std::string_view name)
{
    return *Contracts().contractEntriesByName.at(name);
}
BigInteger Favours()
{
    return ResourceManager::instance().GetResource(ResourceType::CONTRACT);
}
// Adds to the statistic and does not set it. Contracts are not updated here; a case that needs
// their tiers at once calls UpdateContracts or uses Reach.
void Count(std::string_view stat, int amount)
{
    UserManager::instance().ModifySavedStat(stat, amount);
}
std::int64_t Timer(std::string_view key)
{
    return UserManager::instance().GetTimer(key);
}

// Tier n needs 10 n of the statistic and pays n.
Json Contract(std::string name, std::string type, std::string stat, int tiers, const Dictionary& more = {})
{
    // Each type counts in its own window: a day, a week, or, for trophies and whatever else is
    // passed, the whole of the save.
    const char* window = type == "Daily" ? "saved_daily" : type == "Weekly" ? "saved_weekly" : "saved_all";
    JsonArray objectives;
    JsonArray rewards;
    for (int tier = 1; tier <= tiers; ++tier)
    {
        // The goal is written as a string of digits. With three tiers the goals are 10, 20 and 30,
        // each an absolute count and not a step from the tier before.
        objectives.push_back(
            {{"type", "statValue"}, {"statType", window}, {"statName", stat}, {"bigInt", std::to_string(10 * tier)}});
        rewards.push_back(WriteJson(RewardConfig::OfResource(ResourceType::CONTRACT, tier)));
    }
    Dictionary record = more;
    // The extra fields, such as prereqs or linkedContract, are in the record first, and the
    // standard ones are inserted beside them.
    record.insert({{"name", name}, {"type", type}, {"objectives", objectives}, {"rewards", rewards}});
    return record;
}

class ContractsTest : public GameTest
{
public:
    void LaunchWith(const JsonArray& contracts)
    {
        // Replaces the list alone, so the levels that show and unlock contracts stay those of the
        // content. The edit has to come before the launch that reads it.
        EditContent("data/config/contracts.json",
                    [&](Json& config) { config.as_object()["contractItems"] = contracts; });
        LaunchPastOpening();
    }

    void GoTo(int time)
    {
        // The new time takes effect as frames run, so a reset can be checked as soon as this
        // returns.
        TimeManager::instance().SetServerTime(time);
        Frames(2);
    }

    // Amounts add up over calls: reaching 10 twice leaves the statistic at 20, the goal of the
    // second tier.
    void Reach(std::string_view stat, int amount)
    {
        Count(stat, amount);
        Contracts().UpdateContracts();
    }
};

class ContractScreens : public LayoutTest
{
public:
    void LaunchUnlocked()
    {
        LaunchPastOpening();
        // Twelve elections are enough for the contracts to be open, and the play after them gives
        // the screen time to show it.
        Count("candidate_elected", 12);
        Play(1.5);
    }
};
INSTANTIATE_IN_BOTH_LAYOUTS(ContractScreens);
}

// The clock starts at noon on Monday, so both first resets are due twelve hours later, at the
// midnight that begins Tuesday. Five seconds before it nothing may have been reset.
TEST_F(ContractsTest, ResetsFallOnMidnightAndOnTuesdayAndCountFromTheReturn)
{
    LaunchWith({});
    int resets = 0;
    Contracts().OnContractReset.Add(this, [&] { ++resets; });
    EXPECT_EQ(Timer(ContractsManager::DAILY_RESET_TIMER), TUESDAY);
    EXPECT_EQ(Timer(ContractsManager::WEEKLY_RESET_TIMER), TUESDAY);

    GoTo(TUESDAY - 5);
    EXPECT_EQ(resets, 0);
    GoTo(TUESDAY);
    EXPECT_EQ(Timer(ContractsManager::DAILY_RESET_TIMER), TUESDAY + DAY);
    EXPECT_EQ(Timer(ContractsManager::WEEKLY_RESET_TIMER), TUESDAY + 7 * DAY);

    // Seventeen days and a minute later, the next daily reset is at day 18 and the next weekly one
    // at day 21, the first multiple of 7 ahead. However many were missed, the callback comes once
    // for this return, which with the first Tuesday makes 2.
    GoTo(TUESDAY + 17 * DAY + 60);
    EXPECT_EQ(Timer(ContractsManager::DAILY_RESET_TIMER), TUESDAY + 18 * DAY);
    EXPECT_EQ(Timer(ContractsManager::WEEKLY_RESET_TIMER), TUESDAY + 21 * DAY);
    EXPECT_EQ(resets, 2);
}

TEST_F(ContractsTest, ADailyClaimPaysEveryTierButItsBonusOnce)
{
    LaunchWith({Contract("walks", "Daily", "walks", 3)});
    Count("candidate_elected", 30);
    // The deposit is checked as a difference, so whatever the account holds beforehand does not
    // matter.
    const BigInteger banked = BankManager::instance().GetBankAccountAmount("banked_premium");
    // With goals at 10, 20 and 30, a count of 25 completes two tiers. One claim pays both, 1 + 2 =
    // 3, while the mission count rises by 1 and the deposit of 5 is made once.
    Reach("walks", 25);

    EXPECT_TRUE(Contracts().ClaimContract(Entry("walks")));
    EXPECT_FALSE(Contracts().ClaimContract(Entry("walks")));
    EXPECT_EQ(Favours(), 1 + 2);
    EXPECT_EQ(UserManager::instance().GetSavedStatAllValue("daily_missions"), 1);
    EXPECT_EQ(BankManager::instance().GetBankAccountAmount("banked_premium"), banked + 5);

    Play(1);
    EXPECT_EQ(game().services().backend.playerEvents.Read("player_claimed_contract_reward").size(), 2);
    std::vector<std::string> steps;
    // Records of status 0 are left out. Of the rest, status 2 comes once for each tier paid, with
    // tiers numbered from 0: the two paid here are 0 and 1.
    for (const Dictionary& event : game().services().analytics.events.Read("quests"))
        if (event.at("status") != "0")
            steps.push_back(FromJson<std::string>(event.at("status")) + ":" + FromJson<std::string>(event.at("tier")));
    EXPECT_THAT(steps, ElementsAre("1:0", "2:0", "2:1"));
}

TEST_F(ContractsTest, MidnightSparesOnlyWhatIsFinishedAndUnclaimed)
{
    LaunchWith({Contract("paid", "Daily", "paid", 1), Contract("owed", "Daily", "owed", 1),
                Contract("begun", "Daily", "begun", 1)});
    Reach("paid", 10);
    Reach("owed", 10);
    // One short of the goal of 10, so this contract is begun but not finished when the day ends.
    Reach("begun", 9);
    Contracts().ClaimContract(Entry("paid"));
    EXPECT_TRUE(Entry("paid").IsCompleted());

    // A day later all three have met midnight: the claimed one and the unfinished one are back at
    // nothing, and the finished one still waits for its claim.
    Relaunch(DAY);
    EXPECT_EQ(Entry("paid").GetCurrentTier(), 0);
    EXPECT_EQ(Entry("begun").progress, 0);
    EXPECT_TRUE(Contracts().HasUnclaimedContracts());

    // Claiming yesterday's starts today's from nothing.
    Reach("owed", 10);
    EXPECT_TRUE(Contracts().ClaimContract(Entry("owed")));
    Contracts().UpdateContracts();
    // One favour was paid before midnight and one after it. The ten counted today went in before
    // the claim, and yet the new day's contract stands at tier 0.
    EXPECT_EQ(Favours(), 2);
    EXPECT_EQ(Entry("owed").GetCurrentTier(), 0);
    EXPECT_FALSE(Contracts().IsFinishedContract("owed"));
}

TEST_F(ContractsTest, TuesdayClearsTheWeekInBothWorlds)
{
    SetContent("data/config/user_events.json", R"({"prunePeriod": 86400, "templates": [{"name": "fair"}],
        "schedules": [{"name": "001;fair", "templateName": "fair", "prereqs": [
            {"type": "start", "date": "2026-03-01T00:00:00"}, {"type": "end", "date": "2026-04-01T00:00:00"}]}]})");
    LaunchWith({Contract("week", "Weekly", "walks", 2)});
    UserManager& users = UserManager::instance();
    // The event opens with the advanced features, so the level is raised to theirs before the
    // event is activated.
    Count("candidate_elected", users.GetAdvancedFeaturesUnlockLevel());
    GoTo(TUESDAY);
    Reach("walks", 20);
    UserEventManager::instance().ActivateEvent("001;fair");
    // The same statistic is kept apart for the campaign and for the event, so it is counted once
    // in each.
    users.ModifySavedStat("walks", 20, GameMode::UserEvent);
    // Without this the zero expected at the end could pass because nothing had ever been counted
    // in the event.
    ASSERT_EQ(users.GetSavedStatValue("saved_weekly", "walks", GameMode::UserEvent), 20);

    // Six days on, the midnights passed have not touched the week. The two tiers are never claimed
    // here, but the seventh day still takes them back to 0, unlike a finished daily contract.
    GoTo(TUESDAY + 6 * DAY);
    EXPECT_EQ(Entry("week").GetCurrentTier(), 2);
    GoTo(TUESDAY + 7 * DAY);
    EXPECT_EQ(Entry("week").GetCurrentTier(), 0);
    EXPECT_EQ(users.GetSavedStatValue("saved_weekly", "walks", GameMode::UserEvent), 0);
}

TEST_F(ContractsTest, AContractRisesOnlyWhileItsPrerequisitesPass)
{
    // The prerequisite passes while the flag is false, so setting the flag closes the contract.
    const JsonArray open{Json{{"type", "flag"}, {"string", "closed"}, {"bool", false}}};
    LaunchWith({Contract("week", "Weekly", "walks", 2, {{"prereqs", open}})});
    Reach("walks", 10);
    UserManager::instance().SetFlag("closed", true);
    // The list of active contracts is rebuilt after the flag changes, before more is counted.
    Contracts().UpdateActiveContractsList();
    Reach("walks", 10);

    // The second ten brings the statistic to 20, the goal of tier 2, but the closed contract stays
    // at 1. The tier it reached while open is not reported as unclaimed either.
    EXPECT_EQ(Entry("week").GetCurrentTier(), 1);
    EXPECT_FALSE(Contracts().HasUnclaimedContracts());
}

TEST_F(ContractsTest, AnAccountEnteredAfterTheLaunchIsNotPaidAgainAtTheNext)
{
    LaunchWith({Contract("week", "Weekly", "walks", 1)});
    // As in the model of a new account.
    UserManager::instance().SetFlag("migrated_trophies", false);
    // These frames let the running session deal with the cleared flag before the claim is made.
    // The claim then has to outlast the relaunch: a second one fails and the balance stays at 1.
    Frames(2);
    Reach("walks", 10);
    ASSERT_TRUE(Contracts().ClaimContract(Entry("week")));

    Relaunch();
    Contracts().UpdateContracts();
    EXPECT_FALSE(Contracts().ClaimContract(Entry("week")));
    EXPECT_EQ(Favours(), 1);
}

TEST_F(ContractsTest, AClaimSettlesTheLinkedContract)
{
    // The link is given on both sides, so each contract names the other.
    LaunchWith({Contract("walks", "Daily", "walks", 1, {{"linkedContract", "runs"}}),
                Contract("runs", "Daily", "runs", 1, {{"linkedContract", "walks"}})});
    Reach("walks", 10);
    Reach("runs", 10);
    Contracts().ClaimContract(Entry("walks"));

    // Both had reached their goal, but claiming one settles the other without paying it, so the
    // balance is 1 and not 2.
    EXPECT_FALSE(Entry("runs").HasUnclaimedRewards());
    EXPECT_TRUE(Contracts().IsLinkedContractClaimed("runs"));
    EXPECT_EQ(Favours(), 1);
}

TEST_F(ContractsTest, TrophiesMigrateOnceAndAreCounted)
{
    LaunchWith({Contract("far", "Trophy", "walks", 5), Contract("fast", "Trophy", "runs", 4)});
    TrophyManager& trophies = TrophyManager::instance();
    *trophies.GetTrophy("far", true) = {.currTier = 3, .claimedTier = 2};
    // Clearing the flag makes the first relaunch migrate the trophies set above. The second
    // relaunch finds it set, and what was counted in between must still be there.
    UserManager::instance().SetFlag("migrated_trophies", false);
    Relaunch();
    Reach("runs", 10);
    Relaunch();

    Contracts().UpdateContracts();
    // Tiers are summed over the trophies: 3 of "far" and 1 of "fast" are reached, 2 are claimed,
    // and 5 + 4 = 9 can be had.
    EXPECT_EQ(TrophyManager::instance().GetCurrentTrophyCount("Trophy"), 4);
    EXPECT_EQ(TrophyManager::instance().GetClaimedTrophyCount("Trophy"), 2);
    EXPECT_EQ(TrophyManager::instance().GetMaxTrophyCount("Trophy"), 9);
    EXPECT_EQ(Entry("fast").GetCurrentTier(), 1);
}

TEST_F(ContractsTest, TheButtonAndTheToastsWaitForTheirLevels)
{
    LaunchWith({Contract("week", "Weekly", "walks", 2)});
    const ContractsConfig& config = *Contracts().config;
    int toasts = 0;
    ToasterManager::instance().onShowToasterCallbacks.Add(this, [&] { ++toasts; });
    Play(1.5);
    EXPECT_FALSE(IsShown("ContractsButton"));

    Count("candidate_elected", config.contractsShowLevel);
    // A tier is reached while contracts are shown but still locked. The tap then answers with the
    // level needed, and neither a dot nor a toast may tell of the tier.
    Reach("walks", 10);
    Tap("ContractsButton");
    Play(3);
    EXPECT_THAT(TextsIn(Find("FancyAlertDialog")), HasSubstr(std::to_string(config.contractsUnlockLevel)));
    EXPECT_FALSE(UIUtil::HasVisibleNotificationDot(Find("ContractsButton")));
    EXPECT_EQ(toasts, 0);

    // Count adds, so what is missing between the two levels is added and not the whole unlock
    // level.
    Count("candidate_elected", config.contractsUnlockLevel - config.contractsShowLevel);
    Reach("walks", 10);
    // The walks now stand at 20. Just the tier reached after the unlock gives a toast; the one
    // from the locked time is not made up for.
    EXPECT_EQ(toasts, 1);
    PlayUntil([&] { return UIUtil::HasVisibleNotificationDot(Find("ContractsButton")); });
}

TEST_P(ContractScreens, ClaimAndCrossMidnight)
{
    LaunchUnlocked();
    Count("clicks", 5000);
    Count("upgrades_purchased", 4);
    Tap("ContractsButton");
    Play(1);
    // Let Them Eat Cake shows a cake.
    EXPECT_EQ(Find("investment_count_investment_default_1/contractIcon").As<Image>().sprite().name, "object_cake");
    // The amount is read before the claim, since nothing is left unclaimed after it.
    const BigInteger reward = Entry("clicks").GetUnclaimedRewardAmount();
    Tap("clicks/collectButton");
    Play(4);
    EXPECT_EQ(TextOf("contractsCurrencyAmount"), reward.ToString());
    EXPECT_TRUE(IsShown("clicks/completedCheckmark"));
    Screenshot("contracts-daily");
    // In portrait a finger is 132 units wide: tabs and the top bar's buttons are at least that high.
    if (layout == ScreenLayout::Mobile)
        for (const char* target : {"trophyTab", "AdButton", "buyAmountContainer"})
            EXPECT_GE(Find(target).size().y, 132) << target;

    Tap("trophyTab");
    Play(4);
    Screenshot("contracts-trophies");
    const BigInteger gold = ResourceManager::instance().GetResource(ResourceType::PREMIUM);
    Tap("trophy_taps/collectButton");
    EXPECT_GT(ResourceManager::instance().GetResource(ResourceType::PREMIUM), gold);

    Tap("weeklyTab");
    Play(0.5);
    Screenshot("contracts-weekly");
    Tap("weekly_clicks/collectButton");
    Frames(2);
    EXPECT_TRUE(IsShown("weekly_clicks/completedCheckmark"));

    // Midnight passes with the window open on the weekly tab, so the card and the countdown have
    // to change without being opened again.
    TimeManager::instance().SetServerTime(TUESDAY);
    Frames(3);
    EXPECT_FALSE(IsShown("weekly_clicks/completedCheckmark"));
    EXPECT_THAT(TextOf("remainingTime"), HasSubstr("7d"));
    EXPECT_FALSE(Contracts().ShowNotification);
}

// A goal of time on the campaign counts in time on its bar as in its words.
TEST_P(ContractScreens, ATimeOfPlayIsCountedInTime)
{
    LaunchUnlocked();
    const auto bar = [this] { return TextsIn(Find("game_time/progressBar")); };
    Tap("ContractsButton");
    Play(1);
    EXPECT_EQ(TextOf("game_time/contractDesc"), "Keep the campaign going for 15m.");
    // Playing counts towards this statistic too, so the seconds beside the 7 minutes vary and the
    // pattern leaves them open.
    Count("game_time", 7 * 60);
    Contracts().UpdateContracts();
    Play(1);
    EXPECT_THAT(bar(), testing::MatchesRegex("7m [0-9]+s / 15m\\s*"));
    Find("ContractsDialog").FindAll<ScrollView>().front().SetVerticalPosition(0.4f);
    Frames(3);
    Screenshot("contracts-game-time");
    // The count is now at least 420 + 900 = 1320 seconds, beyond the goal of 900, and the bar
    // stops at the goal.
    Count("game_time", 900);
    Contracts().UpdateContracts();
    Play(1);
    EXPECT_THAT(bar(), HasSubstr("15m / 15m"));
}

TEST_P(ContractScreens, TheShopSellsASpellUpToItsLastStack)
{
    LaunchUnlocked();
    ResourceManager::instance().ModifyResource(ResourceType::CONTRACT, 500);
    Tap("shopNav/button");
    Play(1);
    Tap("ContractShop/buyButton");
    Tap("FavourSupervisor/buyButton");
    Tap("FancyConfirmDialog/acceptButton");
    Play(1.5);
    EXPECT_LT(Favours(), 500);
    EXPECT_EQ(TextOf("resourceAmountLabel"), Favours().ToString());
    EXPECT_TRUE(IsShown("FavourSupervisor/timerContainer"));

    SpellManager& spells = SpellManager::instance();
    // Casts as many stacks as are still free after the purchase, which brings the spell to its
    // limit without buying the rest one by one.
    spells.CastSpell("SpellSpecificFloorsSpeed", spells.GetAvailableStacks("SpellSpecificFloorsSpeed"));
    Play(4);
    EXPECT_FALSE(Find("FavourSupervisor/buyButton").As<Button>().IsInteractable());
    EXPECT_EQ(TextOf("FavourSupervisor/buyLabel"), Localize("MaxedShopItem"));
    Screenshot("contract-shop");
}

// A claim's toasts, the deposit's among them, wait while the window is open: over it they would hide its countdown and
// its first card. They show once it closes, for their whole time.
TEST_P(ContractScreens, AClaimsToastWaitsForTheWindow)
{
    LaunchUnlocked();
    Count("clicks", 5000);
    Tap("ContractsButton");
    Play(1);
    Tap("clicks/collectButton");
    Play(1);
    const Widget toast = Find("ToasterWindow");
    // The state is read from the widget at each call, so the same check serves before and after
    // the window closes.
    const auto state = [&toast] { return toast.GetComponent<ToasterWindow>()->state(); };
    EXPECT_EQ(state(), ToasterWindow::ToasterState::Waiting);
    for (const char* covered : {"remainingTime", "clicks/contractName", "ContractsDialog/titleText", "dailyTab"})
        EXPECT_FALSE(Overlap(toast, Find(covered))) << covered;
    PressBack();
    Play(1);
    EXPECT_EQ(state(), ToasterWindow::ToasterState::Displaying);
    Screenshot("contracts-toast");
}

// The Back Room's warp says what it pays at once, and what a full floor collected by tap holds, since it takes no more;
// its result names that too.
TEST_P(ContractScreens, TheClosedSessionQuotesWhatItPays)
{
    LaunchUnlocked();
    ResourceManager::instance().ModifyResource(ResourceType::CONTRACT, 500);
    const std::string floor = "investment_default_1";
    InvestmentManager::instance().SetInvestmentAmount(floor, 30);
    Tap("shopNav/button");
    Play(1);
    Tap("ContractShop/buyButton");
    // The quote tested here needs a floor that is already full, and the next check confirms that
    // four hours, 14400 seconds, would pay nothing at once.
    ASSERT_TRUE(InvestmentManager::GetBonusStat(floor)->readyToCollect);
    // Nothing is paid at once yet, and the quote and the result say so rather than name $0.
    ASSERT_EQ(IdleManager::instance().CalculateUnattendedPoints(14400), 0);
    // Taken before the purchase. The full floor takes nothing more, so the same amount must stand
    // in the quote and in the result after the warp.
    const std::string held = "$" + BigIntegerUtil::Abbreviate(InvestmentManager::GetBonusStat(floor)->pointsToCollect);
    Tap("TimeWarp4Hours/buyButton");
    Play(0.5);
    EXPECT_THAT(TextsIn(Find("FancyConfirmDialog")),
                HasSubstr("It brings in nothing now: your full floors hold " + held +
                          " for your tap, and take nothing more until then."));
    Screenshot("contract-shop-warp");
    Tap("FancyConfirmDialog/acceptButton");
    Play(1);
    EXPECT_THAT(TextsIn(Find("FancyAlertDialog")),
                HasSubstr("Time flies! 4h went by. The floors that you collect by tap hold <b>" + held + "</b>"));
}
}
