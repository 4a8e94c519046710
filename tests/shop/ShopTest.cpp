/*
 * Starts the game on a small made-up shop, bank and sale configuration and checks prices, rewards,
 * countdowns and resets through the game's own singletons. The fixture's constructor sets the
 * content, and SetUp then launches and puts 1000 Gold in hand, so expected balances are counted
 * from there. Tests steer the game through flags, timers and effects, and move the server clock
 * with Skip, which jumps time, while Play and PlayUntil let the game run. Several sale tests
 * depend on order: reading a sale's countdown fixes its end, so a timer rewritten before that read
 * has another result than one rewritten after it.
 */
#include "core/lifecycle/GameManager.h"
#include "core/time/TimeManager.h"
#include "core/time/TimeUtil.h"
#include "economy/effects/EffectManager.h"
#include "economy/resources/ResourceManager.h"
#include "engine/time/Random.h"
#include "liveops/events/UserEventManager.h"
#include "politics/candidate/CandidateManager.h"
#include "session/user/UserManager.h"
#include "shop/banks/BankManager.h"
#include "shop/banks/views/BankAccountDialogs.h"
#include "shop/boxes/GachaBoxManager.h"
#include "shop/catalogue/ShopManager.h"
#include "shop/sales/GameSalesManager.h"
#include "shop/scalable/ShopScalableGridItem.h"
#include "shop/surprises/SurpriseBoxesManager.h"
#include "shop/views/ShopDialog.h"
#include "support/GameTest.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/shell/DialogGrid.h"

#include <set>

namespace landslide
{
namespace
{
class ShopTest : public GameTest
{
public:
    ShopTest()
    {
        // LostLuggage costs 300, or 200 while the "sale" flag is set. TalentScout has no
        // resourceCost of its own: its price comes from the baseCost of the reward on offer. All
        // three rewards share the base of 200, so the price after a rotation is the same whichever
        // one comes up.
        SetContent("data/config/shop.json", R"({"items": [
            {"name": "LostLuggage", "purchaseType": "Resource", "resourceType": "Premium", "resourceCost": "300",
             "saleOverride": {"saleCost": "200", "prereqs": [{"type": "flag", "string": "sale", "bool": true}]},
             "rewards": [{"type": "SurpriseBoxPull", "parameters": {"boxName": "box", "pullAmount": 3}}]},
            {"name": "TalentScout", "type": "ShopScalableGridItem", "purchaseType": "Resource", "resourceType": "Premium",
             "rewards": [{"type": "TimeWarp", "parameters": {"period": 1, "baseCost": "200"}},
                         {"type": "TimeWarp", "parameters": {"period": 2, "baseCost": "200"}},
                         {"type": "TimeWarp", "parameters": {"period": 3, "baseCost": "200"}}]}]})");
        SetContent("data/config/shopscalableboxes.json",
                   R"({"boxes": [{"boxName": "TalentScout", "loopTime": 3600}]})");
        // "jackpot" outweighs "coins" 1000 to 1 but has neither a prereqs list nor an entry in
        // surprise_items.json. The prize test expects three pulls to pay 3 * 7 Gold, so it also
        // checks that "jackpot" is never drawn.
        SetContent("data/config/surprise_boxes.json", R"({"surpriseBoxes": [{"name": "box", "items": [
            {"name": "jackpot", "pullProbability": 1000}, {"name": "coins", "pullProbability": 1, "prereqs": []}]}]})");
        SetContent("data/config/surprise_items.json", R"({"surpriseItems": [{"name": "coins", "rarity": "common",
            "rewards": [{"type": "Resource", "parameters": {"resourceType": "Premium", "resourceAmount": "7"}}]}]})");
        // The reset falls on day 1 at 13:00, about an hour after the time at which the weekly test
        // first reads it. Moving either the day or the hour breaks the one-hour expectation there.
        SetContent("data/config/banks.json", R"({"accounts": [{"name": "banked_premium", "resourceType": "Premium",
            "limit": "100", "dayOfTheWeekToReset": 1, "resetHour": "2020-01-01T13:00:00", "levelToShow": 99}]})");
        // In "chain", "first" has no items and "third" has a "disabled" prerequisite, so "second"
        // is the sale expected to be active from the start. "timed" ends 3600 s after the
        // sale_shown timer, which no test finds started until it sets it.
        SetContent("data/config/game_sales.json", R"({"prereqs": [{"type": "flag", "string": "closed", "bool": false}],
            "interstitialCooldown": 100, "saleChains": [{"name": "chain", "sales": [
            {"name": "first"}, {"name": "second", "saleItems": [{"type": "Claim", "claimableRewards": [
                {"type": "Resource", "parameters": {"resourceType": "Premium", "resourceAmount": "5"}}]}]},
            {"name": "third", "prereqs": [{"type": "disabled", "bool": true}]}]},
            {"name": "later", "sales": [{"name": "timed", "prereqs": [
                {"type": "timer", "string": "sale_shown", "int": 3600, "bool": false, "gameMode": "Default"}]}]}]})");
    }

    static ShopManager& shop() { return ShopManager::instance(); }
    static BigInteger Gold() { return ResourceManager::instance().GetResource(ResourceType::PREMIUM); }
    static void Skip(int seconds) { TimeManager::instance().SetServerTime(ServerTime() + seconds); }

    void SetUp() override
    {
        LaunchPastOpening();
        // Set after the launch, so that whatever the launch leaves in the purse is overwritten.
        ResourceManager::instance().SetResource(ResourceType::PREMIUM, 1000);
    }
};
}

// Turned to before its page is built, in the first moments of a start, the shop follows the Gold held as one built first
// does.
TEST_F(ShopTest, APageTurnedToBeforeItIsBuiltFollowsTheGoldHeld)
{
    LaunchPastOpening();
    const auto built = [](int page)
    {
        // The grid may be missing during a restart, and a page's slot can exist before its dialog
        // does. Hence the checks run from grid to child count to dialog, each guarding the next.
        return DialogGrid::instance && DialogGrid::instance->gridLayoutGroup->ChildCount() > page &&
               DialogGrid::instance->gridLayoutGroup->GetChild(page)->GetComponentInChildren<BaseDialog>();
    };
    GameManager::instance().StartTask(GameManager::instance().SoftRestart(false));
    // Waits for the old shop page to go first; otherwise the waits below could be met by the grid
    // from before the restart.
    ASSERT_TRUE(PlayUntil([&] { return !built(MainPage::SHOP); }));
    ASSERT_TRUE(PlayUntil([&] { return built(MainPage::LOBBIES); }, 120));
    // The case under test exists only in the gap between the lobbies page and the shop page. If
    // the shop were already built here, turning to it would prove nothing, so the test stops.
    ASSERT_FALSE(built(MainPage::SHOP));
    DialogGrid::instance->ShowIndex(MainPage::SHOP);
    ASSERT_TRUE(PlayUntil([&] { return GameManager::IsReady() && built(MainPage::SHOP); }, 120));
    ASSERT_EQ(DialogGrid::instance->GetSelectedIndex(), MainPage::SHOP);
    const auto dimmed = [&] { return Find("TalentScout/buyButton").Get<bool>("dimmed"); };
    ResourceManager::instance().SetResource(ResourceType::PREMIUM, 0);
    // Two refresh intervals leave room for a full one after the Gold changes, wherever in its
    // cycle the dialog was.
    EXPECT_TRUE(PlayUntil(dimmed, 2 * ShopDialog::REFRESH_INTERVAL));
    ResourceManager::instance().SetResource(ResourceType::PREMIUM, 1000);
    EXPECT_TRUE(PlayUntil([&] { return !dimmed(); }, 2 * ShopDialog::REFRESH_INTERVAL));
}

TEST_F(ShopTest, SalesAndSpellsLowerThePriceWhileTheyLast)
{
    const ShopItemConfig& item = *shop().GetShopItemConfig("LostLuggage");
    UserManager::instance().SetFlag("sale", true);
    EXPECT_EQ(item.GetCurrentResourceCost(), 200);
    // 100 off 300 is 33.333...%, and EXPECT_FLOAT_EQ is too strict to take that for 33.33, so the
    // percentage has to come rounded to two decimals.
    EXPECT_FLOAT_EQ(item.GetSaleDiscountPercent(), 33.33f);
    const EffectPtr effect =
        EffectManager::instance().ApplyEffect("ShopItemResourceFree", {{"shopItem", item.name}}, "test");
    // The sale flag is still set, so this also shows that the spell's 0 wins over the sale's 200.
    EXPECT_EQ(item.GetCurrentResourceCost(), 0);
    EffectManager::instance().RemoveEffect(effect);
    UserManager::instance().SetFlag("sale", false);
    EXPECT_EQ(item.GetCurrentResourceCost(), 300);
}

TEST_F(ShopTest, AnItemPricedByPullsLeftIgnoresSpellsAndNeedsItsDivisor)
{
    ShopItemConfig item;
    item.type = ShopGridItemType::ShopDynamicEventFixedDayGridItem;
    item.purchaseType = ShopItemPurchaseType::Resource;
    // For this type resourceCost is a divisor and not a price, and an item that has none set must
    // not be active.
    EXPECT_FALSE(shop().IsShopItemActive(item));
    item.resourceCost = 2;
    EXPECT_TRUE(shop().IsShopItemActive(item));

    item.gachaBoxReference = "founders_box";
    item.rewards = {{RewardType::Resource, {{"resourceType", "Event"}, {"resourceAmount", "50"}}}};
    item.SetFreeViaSpell(true);
    const int pullsLeft = GachaBoxManager::instance().GetPullsLeft(item.gachaBoxReference);
    // With no pulls left the price would be 0, just what a free spell gives, and the next check
    // could not tell the two apart.
    ASSERT_GT(pullsLeft, 0);
    // Price is the reward amount times the pulls left, over the divisor: with 10 pulls left, 50 *
    // 10 / 2 = 250.
    EXPECT_EQ(item.GetCurrentResourceCost(), BigInteger(50 * pullsLeft / 2)) << "Whatever the spell";
}

TEST_F(ShopTest, PrizesAreSavedWithTheirPriceBeforeTheRevealEnds)
{
    shop().PurchaseNoConfirmation(*shop().GetShopItemConfig("LostLuggage"), "test");
    Play(1);
    ASSERT_TRUE(IsShown("SurpriseBoxesRevealDialog"));
    // The game is killed while the reveal is still on screen, so the relaunch sees just what had
    // been saved by then. Price and prizes must both be in it: 1000 - 300 + 21 = 721.
    Kill();
    Launch();
    EXPECT_EQ(Gold(), 1000 - 300 + 3 * 7);
}

TEST_F(ShopTest, AScalableItemGetsDearerAndRotatesThroughEveryReward)
{
    Tap("shopNav/button");
    Play(3);
    ShopScalableGridItem& row = *ShopDialog::instance->GetShopScalableGridItemByName("TalentScout");
    Tap("TalentScout/buyButton");
    Tap("FancyConfirmDialog/acceptButton");
    EXPECT_EQ(Gold(), 800);
    // One purchase doubles the price from 200 to 400; the loop below expects a rotation to bring
    // it back to 200.
    EXPECT_EQ(row.costAmount, 400);
    std::set<int> offered{row.GetScalableRewardSelected()};
    // Each pair is how far past the end of the countdown the clock jumps, and the time then
    // expected on it. An overrun of 100 s comes off the new loop, 3600 - 100 = 3500. The second
    // jump, 7300 s, passes more than two whole loops at once.
    for (const auto [overdue, left] : {std::pair(100, 3500), std::pair(7300, 100)})
    {
        Skip(row.GetTimeLeft() + overdue);
        row.Refresh();
        EXPECT_EQ(row.GetTimeLeft(), left);
        EXPECT_EQ(row.costAmount, 200);
        offered.insert(row.GetScalableRewardSelected());
    }
    // The set drops duplicates, so a size of 3 means that the first offer and the two rotations
    // gave three different rewards.
    EXPECT_EQ(offered.size(), 3u);
}

TEST_F(ShopTest, ASaleIsClaimedOncePopsUpAfterItsCooldownAndEndsWithTheFeature)
{
    GameSalesManager& sales = GameSalesManager::instance();
    ASSERT_TRUE(sales.IsSaleActive("second"));
    EXPECT_TRUE(sales.TryShowGameSalesDialogAsInterstitial("test"));
    EXPECT_FALSE(sales.TryShowGameSalesDialogAsInterstitial("test"));
    // Exactly the configured interstitialCooldown: the sale may show again at the 100th second,
    // not just after it.
    Skip(100);
    EXPECT_TRUE(sales.TryShowGameSalesDialogAsInterstitial("test"));
    // Lets the cooldown run out again, so that the refusal below can come only from the closed
    // feature.
    Skip(100);
    UserManager::instance().SetFlag("closed", true);
    EXPECT_FALSE(sales.TryShowGameSalesDialogAsInterstitial("test"));
    const GameSaleItemConfig& gift = sales.GetGameSaleConfig("second")->saleItems.front();
    // The reward can still be claimed with the feature closed, but a second claim is refused and
    // pays nothing, which leaves 1000 + 5.
    EXPECT_TRUE(sales.ClaimRewards(gift));
    EXPECT_FALSE(sales.ClaimRewards(gift));
    EXPECT_EQ(Gold(), 1005);
    Play(1.5);
    EXPECT_FALSE(sales.IsSaleActive("second"));
}

TEST_F(ShopTest, ASaleKeepsTheEndItFirstReadThroughRestartsAndModeSwitches)
{
    constexpr const char* TIMER = "sale_shown";
    UserManager& users = UserManager::instance();
    // Looks the sale up anew on each call, so that no reference to its config is held across the
    // restarts below.
    const auto timeLeft = [] { return GameSalesManager::instance().GetGameSaleConfig("timed")->GetTimeLeftToEnd(); };
    // Checks the mode as well as readiness, since readiness alone does not say which mode has
    // loaded.
    const auto waitUntilReady = [this](GameMode mode)
    { PlayUntil([mode] { return GameManager::IsReady() && GameManager::CurrentMode() == mode; }); };
    users.SetTimer(TIMER, ServerTime(), GameMode::Default);
    const std::int64_t end = ServerTime() + 3600;
    // This read is more than a check: it fixes the sale's end. Without it, the timer rewritten
    // below would be the first one seen and would set the end.
    EXPECT_EQ(timeLeft(), 3600);

    // The timer that anchors it is rewritten 500 s later, then the game restarts, visits an event and comes back:
    // the countdown that the player was shown still runs out when it said.
    users.SetTimer(TIMER, ServerTime() + 500, GameMode::Default);
    CandidateManager::instance().GrantLevels(users.GetAdvancedFeaturesUnlockLevel());
    GameManager::Run(&GameManager::SoftRestart, false);
    waitUntilReady(GameMode::Default);
    GameManager::Run(&GameManager::SwitchModeToUserEvent, UserEventManager::instance().GetEligibleScheduleName());
    waitUntilReady(GameMode::UserEvent);
    GameManager::Run(&GameManager::SwitchModeToDefault);
    waitUntilReady(GameMode::Default);
    // Compared with the clock and not with a constant, because time passes during the restarts.
    EXPECT_EQ(timeLeft(), end - ServerTime());
    Skip(timeLeft());
    EXPECT_EQ(timeLeft(), 0) << "The rewritten timer would leave 500 s";

    // Another player's sale ends by their own timer.
    TimeManager::instance().SetGlobalCreatedAtTime(ServerTime() - 10);
    // The new creation time makes this another player, so the kept end no longer holds. The timer
    // stands at start + 500 and the clock at start + 3600, so 500 + 3600 - 3600 = 500 s are left.
    EXPECT_EQ(timeLeft(), 500);

    // A shop item's countdown is rewritten on purpose, so its end follows the timer.
    const auto item = FromJson<ShopItemConfig>(ParseJson(R"({"name": "timed",
        "prereqs": [{"type": "timer", "string": "sale_shown", "int": 3600, "gameMode": "Default"}]})"));
    EXPECT_EQ(item.GetEndTimeStamp(), end + 500);
}

// The timer behind the end is rewritten later, then earlier: the sale is on exactly while its countdown runs.
TEST_F(ShopTest, ASaleEndsWhenItsCountdownDoes)
{
    // Both are references into the live config: isOn compares addresses, so a copy of the sale
    // would never match activeSale.
    GameSaleChainConfig& chain = GameSalesManager::instance().config->saleChains.back();
    const GameSaleConfig& sale = chain.sales.front();
    const auto isOn = [&]
    {
        chain.UpdateActiveSale();
        return chain.activeSale == &sale;
    };
    for (const int rewrite : {500, -500})
    {
        SCOPED_TRACE(rewrite);
        // A different creation time in each pass, so that the end kept in the first pass is not
        // used in the second.
        TimeManager::instance().SetGlobalCreatedAtTime(rewrite);
        UserManager::instance().SetTimer("sale_shown", ServerTime(), GameMode::Default);
        EXPECT_EQ(sale.GetTimeLeftToEnd(), 3600);
        EXPECT_TRUE(isOn());
        UserManager::instance().SetTimer("sale_shown", ServerTime() + rewrite, GameMode::Default);
        // The clock stands at 3099, 3599, 3601 and 4101 s after the start. That brackets the three
        // possible ends: 3100 for the timer moved back, 3600 for the end first read and 4100 for
        // the timer moved on.
        for (const int step : {3099, 500, 2, 500})
        {
            Skip(step);
            EXPECT_EQ(isOn(), sale.GetTimeLeftToEnd() > 0) << sale.GetTimeLeftToEnd();
        }
    }
}

// The timer that gives the end is still read as every prerequisite is: one without its flag fails. A timer that opens
// the sale gives no end.
TEST_F(ShopTest, ASaleIsOnByTheTimerThatEndsItAndOnlyWhereItsRecordIsWhole)
{
    constexpr const char* ENDS = R"({"type": "timer", "string": "sale_shown", "int": 3600, "bool": false})";
    constexpr const char* UNFLAGGED = R"({"type": "timer", "string": "sale_shown", "int": 3600})";
    constexpr const char* OPENS = R"({"type": "timer", "string": "createdAt", "int": 0, "bool": true})";
    UserManager::instance().SetTimer("sale_shown", ServerTime());
    // The unflagged timer still shows a full countdown while its sale is off, so time left alone
    // does not mean that a sale is on. In the last case "createdAt" comes first in the list and
    // must not be taken for the end.
    for (const auto& [prereqs, on] : {std::pair{fmt::format("[{}]", ENDS), true},
                                      {fmt::format("[{}]", UNFLAGGED), false},
                                      {fmt::format("[{}, {}]", OPENS, ENDS), true}})
    {
        const auto sale = FromJson<GameSaleConfig>(ParseJson(R"({"name": "sale", "prereqs": )" + prereqs + "}"));
        EXPECT_EQ(sale.IsOn(), on) << prereqs;
        EXPECT_EQ(sale.GetTimeLeftToEnd(), 3600) << prereqs;
    }
}

// A timer that has not started gives no end yet, and its prerequisite passes; the end is kept from its start.
TEST_F(ShopTest, ASaleWhoseTimerStartsInPlayIsOnAndKeepsTheEndThatItsStartGives)
{
    const GameSaleConfig& sale = *GameSalesManager::instance().GetGameSaleConfig("timed");
    EXPECT_TRUE(sale.IsOn());
    // Zero here means that no end is known, not that the sale is over: IsOn has just returned
    // true.
    EXPECT_EQ(sale.GetTimeLeftToEnd(), 0) << "No countdown";
    Skip(100);
    UserManager::instance().SetTimer("sale_shown", ServerTime(), GameMode::Default);
    EXPECT_TRUE(sale.IsOn());
    EXPECT_EQ(sale.GetTimeLeftToEnd(), 3600);
    UserManager::instance().SetTimer("sale_shown", ServerTime() + 500, GameMode::Default);
    // The rewritten timer would keep the sale on for another 500 s, so being off now shows that
    // the end read above was kept.
    Skip(3600);
    EXPECT_FALSE(sale.IsOn());
}

TEST_F(ShopTest, SurfacingSalesTakeTurnsWhileNoChainIsDue)
{
    GameSalesManager& sales = GameSalesManager::instance();
    // Claiming "second" uses up the sale that would otherwise be shown ahead of the pool.
    sales.ClaimRewards(sales.GetGameSaleConfig("second")->saleItems.front());
    SurfacingSaleConfig& pool = sales.config->surfacingSales;
    pool = FromJson<SurfacingSaleConfig>(ParseJson(R"({"name": "pool", "sales": [
        {"name": "a", "saleItems": [{"type": "IAP", "iapBundles": ["IAPBundle_premium_999"]}]},
        {"name": "empty"},
        {"name": "b", "saleItems": [{"type": "IAP", "iapBundles": ["IAPBundle_premium_999"]}]}]})"));
    // The expected index repeats after two shows although the pool lists three sales: "empty" has
    // nothing to sell and gets no turn.
    for (const int next : {1, 2, 1})
    {
        EXPECT_TRUE(sales.TryShowGameSalesDialogAsInterstitial("test"));
        EXPECT_EQ(pool.GetCurrentIndex(), next);
        // Pool sales obey the same 100 s cooldown as the chains.
        EXPECT_FALSE(sales.TryShowGameSalesDialogAsInterstitial("test"));
        Skip(100);
    }
}

TEST_F(ShopTest, TheAccountFillsToItsLimitAndIsEmptiedEveryWeek)
{
    BankManager& bank = BankManager::instance();
    bank.ProcessDeposit("banked_premium", 130);
    // The statistic counts the whole deposit of 130, while the account keeps only its limit of
    // 100. That is why 60 remain after 40 are withdrawn.
    EXPECT_EQ(UserManager::instance().GetSavedStatAllValue("offshore_earned"), 130);
    bank.ProcessWithdrawal("banked_premium", BigInteger(40));
    EXPECT_EQ(bank.GetBankAccountAmount("banked_premium"), 60);
    EXPECT_EQ(Gold(), 1040);
    EXPECT_NEAR(bank.TimeUnitlNextOffshoreAccountReset(), TimeUtil::SECONDS_PER_HOUR, 60);
    Skip(bank.TimeUnitlNextOffshoreAccountReset());
    DialogManager::Open<OffshoreAccountDialog>(*bank.GetBankAccountConfig("banked_premium"));
    // No tolerance is needed this time: the clock was set to the very moment of the reset and has
    // not run since.
    EXPECT_EQ(bank.TimeUnitlNextOffshoreAccountReset(), 7 * TimeUtil::SECONDS_PER_DAY);
    Play(1);
    EXPECT_THAT(TextsIn(Find("OffshoreAccountDialog/progressBar")), testing::StartsWith("0 / 100"));
}

// However far the game's time has run, the next reset is read without overflow, and the game's time reaches it.
TEST_F(ShopTest, TheAccountsResetIsReadAtTheEndsOfTheRange)
{
    BankManager& bank = BankManager::instance();
    for (const std::int64_t travel :
         {std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()})
    {
        TimeManager::instance().SetTimeTravelDuration(travel);
        bank.OffshoreSetResetTime();
        const std::int64_t reset = UserManager::instance().GetTimer("reset_offshore_account");
        // Together the two checks pin the direction: travel to the far future must give a reset
        // beyond LATEST_TIME, and travel to the far past one below -LATEST_TIME. A sum that
        // wrapped round would land on the wrong side.
        EXPECT_EQ(reset > LATEST_TIME, travel > 0) << reset;
        EXPECT_EQ(reset < -LATEST_TIME, travel < 0) << reset;
        EXPECT_THAT(TimeUtil::GetLocalizedDateTime(travel), testing::Not(testing::IsEmpty()));
    }
}

TEST(OffshoreBannerTest, FillsByQuarters)
{
    // Steps round up by quarters of whole percents: 51 of 200 is 25.5% and still step 1, while 52
    // is 26% and step 2. A balance over the limit and a limit of 0 both give step 0.
    for (const auto [balance, limit, step] :
         {std::tuple(0, 200, 0), {51, 200, 1}, {52, 200, 2}, {200, 200, 4}, {300, 200, 0}, {5, 0, 0}})
        EXPECT_EQ(static_cast<int>(OffshoreAccountDialog::FillStep(balance, limit)), step) << balance;
}
}
