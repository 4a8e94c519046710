#include "economy/resources/ResourceManager.h"
#include "liveops/EventTest.h"
#include "services/Database.h"
#include "session/publisher/BrimwellManager.h"
#include "shop/banks/BankManager.h"
#include "shop/purchases/BrimwellZeltsManager.h"
#include "shop/purchases/IAPManager.h"
#include "support/HeldDatabase.h"
#include "support/SessionTest.h"

#include <chrono>

namespace landslide
{
namespace
{
class PurchasesTest : public SessionTest
{
public:
    PurchasesTest() { AddPurse(); }

    static IAPManager& purchases() { return IAPManager::instance(); }
    static BigInteger Gold() { return ResourceManager::instance().GetResource(ResourceType::PREMIUM); }
    LocalStore& store() { return game().services().store; }

    void Pay()
    {
        ASSERT_TRUE(purchases().Purchase("purse", "Shop"));
        Tap("CheckoutWindow/confirmButton");
    }

    void Settle()
    {
        PlayUntil([] { return !purchases().HasPendingPurchase(); });
    }

    struct Played
    {
        // How many of each title.
        std::map<std::string, int> alerts;
        double longestFrameSeconds = 0;
    };

    // Plays on, closing each alert as a player would, and times each frame in real time.
    Played PlayClosingAlerts(double seconds)
    {
        Played played;
        for (double played_for = 0; played_for < seconds; played_for += 0.1)
        {
            const auto start = std::chrono::steady_clock::now();
            Play(0.1, 0.1);
            played.longestFrameSeconds =
                std::max(played.longestFrameSeconds,
                         std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            if (IsShown("AlertDialog/okButton"))
            {
                ++played.alerts[TextOf("AlertDialog/titleText")];
                Tap("AlertDialog/okButton");
            }
        }
        return played;
    }

    // A saved campaign whose store ledger holds `orders` unpaid orders of each bundle, the game closed; its Gold before.
    BigInteger LedgerOfOrders(int orders, const std::vector<std::string>& bundles = {"purse"})
    {
        LaunchAndSettle();
        Save();
        const BigInteger before = Gold();
        for (const std::string& bundle : bundles)
            store().Sell(purchases().GetBundleConfig(bundle)->productId());
        Kill();
        Database(DataFolder() / "store.sqlite", "")
            .Run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                 "INSERT INTO orders (product, nonce, record) SELECT product, nonce || i, record FROM orders, n",
                 {std::int64_t{orders} - 1});
        return before;
    }
};

using EventPurchasesTest = InEvents<SessionTest>;

struct Interruption
{
    const char* name;
    std::function<void(LocalServices&)> arrange;
    bool paid;
};

class InterruptedPurchaseTest : public PurchasesTest, public testing::WithParamInterface<Interruption>
{
};

const Interruption INTERRUPTIONS[]{
    {"None", [](LocalServices&) {}, true},
    {"StoppedBeforePayment", [](LocalServices& s) { s.store.faults.Stall("PurchaseProduct"); }, false},
    {"PaymentFails", [](LocalServices& s) { s.store.faults.Fail("PurchaseProduct", "Declined"); }, false},
    {"StoppedBeforeTheAnswer", [](LocalServices& s) { s.store.faults.LoseReply("PurchaseProduct"); }, true},
    {"StoppedBeforeTheSave", [](LocalServices& s) { s.backend.faults.Stall("UpdateUserData"); }, true},
    {"SaveFails", [](LocalServices& s) { s.backend.faults.Fail("UpdateUserData", BackendErrorCode::StorageFailure); },
     true},
    {"StoppedDuringTheSave", [](LocalServices& s) { s.backend.faults.LoseReply("UpdateUserData"); }, true},
    {"StoppedBeforeConsumption", [](LocalServices& s) { s.store.faults.Stall("ConsumeProduct"); }, true},
    {"ConsumptionFails", [](LocalServices& s) { s.store.faults.Fail("ConsumeProduct", "Busy"); }, true},
    {"StoppedDuringConsumption", [](LocalServices& s) { s.store.faults.LoseReply("ConsumeProduct"); }, true},
};
INSTANTIATE_TEST_SUITE_P(, InterruptedPurchaseTest, testing::ValuesIn(INTERRUPTIONS),
                         [](const auto& info) { return info.param.name; });
}

TEST_P(InterruptedPurchaseTest, WhatIsPaidForArrivesOnce)
{
    AllowError("ConsumeFailure");
    AllowError("UpdateUserData");
    LaunchAndSettle();
    Save();
    const BigInteger expected = Gold() + (GetParam().paid ? 70 : 0);
    GetParam().arrange(game().services());
    Pay();
    Play(2);
    for (int start = 0; start < 2; ++start)
    {
        Kill();
        Launch();
        Settle();
        EXPECT_EQ(Gold(), expected);
        EXPECT_EQ(purchases().GetRealMoneyValueOfGameModePurchases(), GetParam().paid ? 499 : 0);
        EXPECT_TRUE(store().OwnedPurchases().empty());
    }
}

TEST_F(PurchasesTest, ABundleCanBeBoughtAgainButNotTwiceAtOnce)
{
    LaunchAndSettle();
    const BigInteger before = Gold();
    store().faults.Delay("ConsumeProduct", 1);
    Pay();
    EXPECT_FALSE(purchases().Purchase("purse", "Shop"));
    Settle();
    Pay();
    Settle();
    EXPECT_EQ(Gold(), before + 140);
    EXPECT_TRUE(purchases().GetIsPayer(GameMode::Default));
    EXPECT_TRUE(BankManager::instance().OffshoreIsActive());
    EXPECT_FALSE(purchases().IsCheckoutUnavailable());
}

TEST_F(PurchasesTest, APurchaseWhoseSaveFailsArrivesAfterTheSessionRestarts)
{
    AllowError("UpdateUserData");
    LaunchAndSettle();
    Save();
    const BigInteger expected = Gold() + 70;
    game().services().backend.faults.Fail("UpdateUserData", BackendErrorCode::InvalidRequest);
    Pay();
    Tap("AlertDialog/okButton");
    WaitUntilReady();
    Settle();
    EXPECT_EQ(Gold(), expected);
    EXPECT_TRUE(store().OwnedPurchases().empty());
}

// The store holds one order of a product at a time, but its ledger may hold more: each is paid once, and consumed alone.
TEST_F(PurchasesTest, EveryOrderOfOneProductInTheLedgerIsPaidOnce)
{
    const BigInteger before = LedgerOfOrders(8);
    for (int start = 0; start < 2; ++start)
    {
        Launch();
        PlayUntil([] { return !purchases().HasUndeliveredPurchase(); });
        EXPECT_EQ(Gold(), before + 8 * 70);
        EXPECT_TRUE(store().OwnedPurchases().empty());
        Kill();
    }
}

// Killed just after each payment, whether its order was consumed or not, the orders of one product are paid once each.
TEST_F(PurchasesTest, OrdersOfOneProductKilledAfterEachPaymentArePaidOnceEach)
{
    AllowError("ConsumeFailure");
    const BigInteger before = LedgerOfOrders(3);
    for (int start = 0; start < 4; ++start)
    {
        BeginLaunch();
        start % 2 ? store().faults.LoseReply("ConsumeProduct") : store().faults.Stall("ConsumeProduct");
        // The first order owed is seen to as the game gets ready.
        ASSERT_TRUE(PlayUntil(&GameManager::IsReady));
        Play(1);
        EXPECT_LE(Gold(), before + 3 * 70);
        Kill();
    }
    Launch();
    PlayUntil([] { return !purchases().HasUndeliveredPurchase(); });
    EXPECT_EQ(Gold(), before + 3 * 70);
    EXPECT_TRUE(store().OwnedPurchases().empty());
}

namespace
{
// What befalls two starts between a payment and the ledger's record of it, before one start plays it out.
struct LedgerFailure
{
    const char* name;
    std::function<void(LocalServices&)> arrange;
    // How long a start plays on after its first payment before it is killed; none plays it out.
    std::optional<double> killedAfter;
    // Another program holds the ledger's write lock from the moment the start has read it, or from before it begins.
    bool locked = false;
    bool lockedFromTheStart = false;
};

const LedgerFailure LEDGER_FAILURES[]{
    {"Nothing", [](LocalServices&) {}, std::nullopt},
    {"LedgerLocked", [](LocalServices&) {}, std::nullopt, true},
    {"LedgerLockedFromTheStart", [](LocalServices&) {}, std::nullopt, false, true},
    {"LedgerLockedFromTheStartAndKilled", [](LocalServices&) {}, 3, false, true},
    {"KilledAtTheGrant", [](LocalServices&) {}, 0},
    {"KilledBeforeTheSave", [](LocalServices& s) { s.backend.faults.Stall("UpdateUserData"); }, 1},
    {"SaveFails",
     [](LocalServices& s) { s.backend.faults.Fail("UpdateUserData", BackendErrorCode::StorageFailure, 100); }, 5},
    {"SaveAnswerLost", [](LocalServices& s) { s.backend.faults.LoseReply("UpdateUserData", 100); }, 1},
    {"KilledBeforeConsumption", [](LocalServices& s) { s.store.faults.Stall("ConsumeProduct"); }, 1},
    {"ConsumptionFails", [](LocalServices& s) { s.store.faults.Fail("ConsumeProduct", "Busy", 100); }, std::nullopt},
    {"ConsumptionFailsOnce", [](LocalServices& s) { s.store.faults.Fail("ConsumeProduct", "Busy"); }, std::nullopt},
    {"ConsumptionAnswerLost", [](LocalServices& s) { s.store.faults.LoseReply("ConsumeProduct", 100); }, std::nullopt},
    {"KilledDuringConsumption", [](LocalServices& s) { s.store.faults.LoseReply("ConsumeProduct", 100); }, 1},
};

struct Ledger
{
    const char* name;
    // Each bundle, and the Gold that one order of it pays.
    std::vector<std::pair<std::string, int>> bundles;
};

const Ledger LEDGERS[]{{"OneProduct", {{"purse", 70}}}, {"TwoProducts", {{"purse", 70}, {"pouch", 25}}}};

class LedgerFailureTest : public PurchasesTest, public testing::WithParamInterface<std::tuple<LedgerFailure, Ledger>>
{
public:
    static constexpr int ORDERS = 3;

    LedgerFailureTest()
    {
        EditContent("data/config/iap.json",
                    [](Json& json)
                    {
                        json.at("bundles").as_array().push_back(ParseJson(R"({
        "name": "pouch", "type": "Consumable", "androidProductId": "t05_pouch", "realMoneyValue": 199,
        "rewards": [{"type": "Resource", "parameters": {"resourceType": "Premium", "resourceAmount": "25"}}]})"));
                    });
    }

    static const LedgerFailure& failure() { return std::get<0>(GetParam()); }
    static const std::vector<std::pair<std::string, int>>& bundles() { return std::get<1>(GetParam()).bundles; }

    // One start under the failure, which sees to the first order owed as the game gets ready: killed soon after, or
    // played out. It never pays more than `owed`.
    void FailingStart(const BigInteger& owed)
    {
        std::optional<HeldDatabase> other;
        if (failure().lockedFromTheStart)
            other.emplace(DataFolder() / "store.sqlite");
        BeginLaunch();
        failure().arrange(game().services());
        if (!failure().locked)
            return PlayOut(owed);
        // Once the game has read what it owes, another program takes the ledger's write lock.
        ASSERT_TRUE(PlayUntil([] { return IAPManager::existing() && purchases().initialized; }));
        Database(DataFolder() / "store.sqlite", "").Transaction([&] { PlayOut(owed); });
    }

    void PlayOut(const BigInteger& owed)
    {
        ASSERT_TRUE(PlayUntil(&GameManager::IsReady));
        if (failure().killedAfter)
            Play(*failure().killedAfter);
        else
            PlayUntil([] { return !purchases().HasUndeliveredPurchase(); }, 600);
        EXPECT_LE(Gold(), owed);
        Kill();
    }
};

INSTANTIATE_TEST_SUITE_P(, LedgerFailureTest,
                         testing::Combine(testing::ValuesIn(LEDGER_FAILURES), testing::ValuesIn(LEDGERS)),
                         [](const auto& info)
                         { return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name; });
}

// Whatever fails between a payment and the ledger, each order is paid once, by its own signature, across relaunches.
TEST_P(LedgerFailureTest, EachOrderIsPaidOnce)
{
    AllowError("ConsumeFailure");
    AllowError("UpdateUserData");
    std::vector<std::string> names;
    int owed = 0;
    for (const auto& [bundle, gold] : bundles())
    {
        names.push_back(bundle);
        owed += ORDERS * gold;
    }
    const BigInteger before = LedgerOfOrders(ORDERS, names);
    for (int start = 0; start < 2; ++start)
        FailingStart(before + owed);
    Launch();
    PlayUntil([] { return !purchases().HasUndeliveredPurchase(); }, 600);
    EXPECT_EQ(Gold(), before + owed);
    EXPECT_TRUE(store().OwnedPurchases().empty());
    for (const std::string& bundle : names)
        EXPECT_EQ(purchases().GetBundlePurchaseCounter(*purchases().GetBundleConfig(bundle)), ORDERS) << bundle;
}

// Another program holds the ledger for writing through a start that owes many orders: each is paid at once and once,
// the game never stands still for the lock, one alert tells of the orders it cannot close, after the first order's
// own, and they are closed later in the same launch, once the lock is gone, in silence.
TEST_F(PurchasesTest, OrdersOwedUnderAHeldLedgerCostOneWaitAndOneAlert)
{
    AllowError("ConsumeFailure");
    const BigInteger before = LedgerOfOrders(30);
    std::optional<HeldDatabase> other(std::in_place, DataFolder() / "store.sqlite");
    BeginLaunch();
    ASSERT_TRUE(PlayUntil(&GameManager::IsReady));
    Played held = PlayClosingAlerts(20);
    EXPECT_EQ(Gold(), before + 30 * 70);
    EXPECT_LT(held.longestFrameSeconds, Database::PATIENCE_MILLISECONDS / 1000.0);
    EXPECT_EQ(held.alerts[Localize("AlertTitle_PurchaseConsumptionFailed")], 1);
    EXPECT_EQ(held.alerts[Localize("AlertTitle_ProcessingPurchases")], 1) << "Only the first order's, before the lock.";
    EXPECT_EQ(held.alerts.size(), 2u) << "No other alert.";
    EXPECT_EQ(store().OwnedPurchases().size(), 30u);

    other.reset();
    EXPECT_THAT(PlayClosingAlerts(IAPManager::ASK_AGAIN_SECONDS + 10).alerts, testing::IsEmpty());
    EXPECT_TRUE(store().OwnedPurchases().empty());
    EXPECT_EQ(Gold(), before + 30 * 70);
    Kill();
    Launch();
    Settle();
    EXPECT_EQ(Gold(), before + 30 * 70);
}

// A ledger that another program holds wholly at the start cannot even be read: the checkout is asked again later in
// the launch, and a withdrawal owed from the offshore account waits for it rather than for the weekly reset to empty
// the account.
TEST_F(PurchasesTest, AWithdrawalOwedInALedgerHeldAtTheStartPaysTheAccountOnceTheLedgerIsRead)
{
    LaunchAndSettle();
    const BankAccountConfig& account = *BankManager::instance().GetBankAccountConfig(BankAccountNames::BANKED_PREMIUM);
    BankManager::instance().SetBankAccountAmount(account, 500);
    Save();
    store().Sell(account.GetIAPBundleConfig()->productId());
    Quit();
    date += 8 * 86400;
    std::optional<HeldDatabase> other(std::in_place, DataFolder() / "store.sqlite", true);
    Launch();
    const BigInteger expected = Gold() + 500;
    Play(5);
    BankManager::instance().TryReset();
    EXPECT_EQ(BankManager::instance().GetBankAccountAmount(BankAccountNames::BANKED_PREMIUM), 500);
    EXPECT_TRUE(purchases().IsCheckoutUnavailable());

    other.reset();
    PlayUntil([] { return !purchases().IsCheckoutUnavailable(); }, IAPManager::ASK_AGAIN_SECONDS + 10);
    Settle();
    EXPECT_EQ(Gold(), expected);
    EXPECT_TRUE(store().OwnedPurchases().empty());
    Relaunch();
    Settle();
    EXPECT_EQ(Gold(), expected);
}

TEST_F(PurchasesTest, AnOwedProductThatNobodySellsFailsAndStaysOwed)
{
    ExpectError("ProvisionFailure");
    Prepare();
    store().Sell("gone");
    Launch();
    Settle();
    EXPECT_EQ(store().OwnedPurchases().size(), 1u);
}

TEST_F(PurchasesTest, AnOwedWithdrawalIsPaidBeforeTheWeeklyReset)
{
    LaunchAndSettle();
    const BankAccountConfig& account = *BankManager::instance().GetBankAccountConfig(BankAccountNames::BANKED_PREMIUM);
    BankManager::instance().SetBankAccountAmount(account, 50);
    Save();
    store().Sell(account.GetIAPBundleConfig()->productId());
    Relaunch(8 * 86400);
    Settle();
    EXPECT_GE(Gold(), 50);
    BankManager::instance().TryReset();
    EXPECT_TRUE(BankManager::instance().OffshoreIsActive());
}

TEST_F(PurchasesTest, AnOwedWithdrawalClosesTheAccountInTheSaveThatPaysIt)
{
    LaunchAndSettle();
    const BankAccountConfig& account = *BankManager::instance().GetBankAccountConfig(BankAccountNames::BANKED_PREMIUM);
    BankManager::instance().SetBankAccountAmount(account, 50);
    Save();
    const BigInteger expected = Gold() + 50;
    store().Sell(account.GetIAPBundleConfig()->productId());
    for (int start = 0; start < 2; ++start)
    {
        Kill();
        Launch();
        Settle();
        EXPECT_EQ(Gold(), expected);
        EXPECT_FALSE(BankManager::instance().OffshoreIsActive());
    }
}

TEST_F(EventPurchasesTest, AnOwedEventProductWaitsForItsEvent)
{
    LaunchUnlocked();
    Enter();
    ChooseCandidate();
    const IAPBundleConfig bundle = *IAPManager::instance().GetBundleConfig(World() + "_day_5");
    LocalStore& store = game().services().store;
    store.Sell(bundle.productId());
    Leave();
    EXPECT_EQ(store.OwnedPurchases().size(), 1u);
    for (int visit = 0; visit < 2; ++visit)
    {
        Enter();
        PlayUntil([&] { return store.OwnedPurchases().empty(); });
        Settle();
        EXPECT_EQ(IAPManager::instance().GetBundlePurchaseCounter(bundle), 1);
        Leave();
    }
}

TEST_F(PurchasesTest, WithoutBillingTheGameStartsAndSellsNothing)
{
    Prepare();
    store().faults.Fail("StartBilling", "No store");
    Launch();
    EXPECT_EQ(purchases().requestAttempts, IAPManager::MAX_REQUEST_ATTEMPTS);
    EXPECT_FALSE(purchases().IsBundleActive("purse"));
    EXPECT_EQ(purchases().GetFormattedProductPrice("purse"), "");
    EXPECT_TRUE(purchases().IsCheckoutUnavailable());
}

// The window stands over the game, so the key closes it alone, as its Cancel does.
TEST_F(PurchasesTest, TheBackKeyCancelsACheckoutWithoutChargingAndTheNextOnePays)
{
    LaunchAndSettle();
    const BigInteger before = Gold();
    ASSERT_TRUE(purchases().Purchase("purse", "Shop"));
    PressBack();
    Settle();
    Play(1);
    EXPECT_FALSE(IsShown("CheckoutWindow"));
    EXPECT_FALSE(IsShown("FancyConfirmDialog"));
    EXPECT_EQ(Gold(), before);
    Pay();
    Settle();
    EXPECT_GT(Gold(), before);
}

TEST_F(PurchasesTest, APurchaseThatTheStoreCannotMakeSaysThatTheCheckoutIsUnavailable)
{
    LaunchAndSettle();
    ASSERT_TRUE(purchases().Purchase("purse", "Shop"));
    Tap("CheckoutWindow/cancelButton");
    Settle();
    Play(1);
    EXPECT_FALSE(IsShown("AlertDialog"));

    store().faults.Fail("PurchaseProduct", "disk I/O error");
    const BigInteger before = Gold();
    Pay();
    Settle();
    Play(1);
    EXPECT_THAT(TextsIn(Find("AlertDialog")), testing::HasSubstr("checkout is unavailable"));
    EXPECT_EQ(Gold(), before);
}

TEST_F(PurchasesTest, TheWebStoreProvisionsOnlyWithTheMembersToken)
{
    AllowError("ExecuteCloudScript");
    Prepare();
    publisher().SignIn("Ada");
    LaunchAndSettle();
    BrimwellZeltsManager& web = BrimwellZeltsManager::instance();
    const std::string id = store().Sell(purchases().GetBundleConfig("purse")->productId()).productId;
    const auto provision = [&]
    {
        Pending<bool, const Dictionary&> answer;
        web.ProvisionRewards({{"identifier", id}}, answer.Resolver());
        return PlayUntil([&] { return answer.IsAnswered(); }) && answer.Value();
    };
    web.RequestProductData();
    ASSERT_TRUE(PlayUntil([&] { return web.GetBrimwellProductWithId(id) != nullptr; }));
    EXPECT_EQ(web.GetBrimwellProductWithId(id)->price, 499);
    const std::string token = std::exchange(BrimwellManager::instance().authToken, "forged");
    EXPECT_FALSE(provision());
    BrimwellManager::instance().authToken = token;
    EXPECT_TRUE(provision());
    EXPECT_FALSE(provision());
}
}
