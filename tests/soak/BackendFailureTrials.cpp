/*
 * Plays one long journey, from launch through a purchase, retirement, an event and ascension, once
 * per service call that could fail. EveryCall turns a table of call counts into parameters, and
 * Break plants the chosen failure before the game starts. After each step Recover brings the game
 * back to a playable state, or ends the test. The final checks ask that nothing was paid or
 * granted twice, whichever call failed.
 */
#include "economy/investments/InvestmentManager.h"
#include "economy/resources/ResourceManager.h"
#include "liveops/events/UserEventManager.h"
#include "politics/candidate/CandidateManager.h"
#include "politics/candidate/CandidatesConfig.h"
#include "progression/ascension/AscensionManager.h"
#include "progression/retirement/RetirementManager.h"
#include "services/LocalServices.h"
#include "session/SessionManager.h"
#include "shop/purchases/IAPManager.h"
#include "support/GameTest.h"
#include "tutorials/TutorialManager.h"
#include "ui/dialogs/DialogManager.h"

namespace landslide
{
namespace
{
// The call that fails, and how many of its kind go through first.
struct Mishap
{
    // One of "store", "publisher", "analytics" or "backend"; Break and CountCalls treat any other
    // name as the backend. Both views point at string literals, so they stay valid after EveryCall
    // returns.
    std::string_view service;
    std::string_view call;
    int successes = 0;
};

// Each service call of the journey, and how often it comes when nothing fails.
std::vector<Mishap> EveryCall()
{
    // Each count becomes that many parameters, 44 in all: 3 for StartBilling gives runs in which
    // its first, second or third call fails. A count set too high ends in a skipped run, and one
    // set too low leaves the later calls untried.
    const std::tuple<std::string_view, std::string_view, int> calls[] = {
        {"backend", "GetDeviceGuest", 1},
        {"backend", "LoginWithCustomID", 1},
        {"backend", "UpdateUserData", 16},
        {"backend", "UpdatePlayerStatistics", 3},
        {"backend", "GetLeaderboardAroundPlayer", 7},
        {"backend", "ExecuteCloudScript", 3},
        {"backend", "WritePlayerEvent", 3},
        {"store", "StartBilling", 3},
        {"store", "QueryInventory", 3},
        {"store", "PurchaseProduct", 1},
        {"store", "ConsumeProduct", 1},
        {"publisher", "Start", 1},
        {"analytics", "Start", 1},
    };
    std::vector<Mishap> mishaps;
    for (const auto& [service, call, count] : calls)
        for (int successes = 0; successes < count; ++successes)
            mishaps.push_back({service, call, successes});
    return mishaps;
}

// One journey, with each of its service calls failing in turn. scripts/soak runs it.
class DISABLED_ServiceSoak : public GameTest, public testing::WithParamInterface<Mishap>
{
public:
    DISABLED_ServiceSoak() { AddPurse(); }

    template<class Error>
    static void Break(FaultPlan<Error>& faults, const Mishap& mishap, Error error)
    {
        // Delays of zero seconds take up the calls that should succeed, and the failure is planted
        // behind them. With successes = 2, two calls go through and the third fails.
        if (mishap.successes > 0)
            faults.Delay(mishap.call, 0, mishap.successes);
        faults.Fail(mishap.call, error);
    }

    void Break(const Mishap& mishap)
    {
        // Each service has its own error type, which is why the planting itself is a template and
        // only the choice of service is made here.
        LocalServices& services = game().services();
        if (mishap.service == "store")
            Break(services.store.faults, mishap, std::string("Unavailable"));
        else if (mishap.service == "publisher")
            Break(services.publisher.faults, mishap, EmptyFault());
        else if (mishap.service == "analytics")
            Break(services.analytics.faults, mishap, EmptyFault());
        else
            Break(services.backend.faults, mishap, BackendErrorCode::InvalidRequest);
    }

    int CountCalls(const Mishap& mishap)
    {
        // Must pick the service in the same way as Break, or the count would be of calls that were
        // never made to fail.
        LocalServices& services = game().services();
        return mishap.service == "store"       ? services.store.faults.CountCalls(mishap.call)
               : mishap.service == "publisher" ? services.publisher.faults.CountCalls(mishap.call)
               : mishap.service == "analytics" ? services.analytics.faults.CountCalls(mishap.call)
                                               : services.backend.faults.CountCalls(mishap.call);
    }

    // As a player would, closes every speech and alert until the game is back.
    void Recover()
    {
        Play(1);
        for (int second = 0; second < 200 && !GameManager::IsReady(); ++second)
        {
            // A button may be present but covered or not yet usable, so it is tapped only when it
            // can be.
            for (const char* path : {"AnnouncementDialog/continueButton", "AlertDialog/okButton"})
                if (const Widget button = Find(path); button && CanTap(button))
                    Tap(button);
            Play(1, 0.1);
        }
        ASSERT_TRUE(GameManager::IsReady()) << "The loading panel never went away.";
        Play(2, 0.1);
        // A restart can begin just after the game first looked ready, for instance when a late
        // failure is handled. Recovery then starts over with a fresh allowance of 200 rounds.
        if (!GameManager::IsReady())
            return Recover();
        TutorialManager::instance().SkipAllTutorials();
        DialogManager::instance().CloseAllActiveDialogs();
    }

    static void Win(int levels)
    {
        CandidateManager::instance().SelectCandidate({"city_male", "city", "male"});
        CandidateManager::instance().GrantLevels(levels);
    }

    static BigInteger Gold() { return ResourceManager::instance().GetResource(ResourceType::PREMIUM); }

    // Buys the purse when the shop is open, and says whether it was charged.
    bool BuyThePurse()
    {
        if (!IAPManager::instance().Purchase("purse", "Shop"))
            return false;
        // Counted before the tap, because confirming is what makes the next PurchaseProduct call.
        const int charges = game().services().store.faults.CountCalls("PurchaseProduct");
        Tap("CheckoutWindow/confirmButton");
        // The purse counts as charged unless this very call was the one set to fail. With no
        // earlier calls, successes = 0 means that this one fails; after one earlier call, that
        // failure is already spent.
        return !(GetParam().call == "PurchaseProduct" && GetParam().successes == charges);
    }
};

// GoogleTest passes over suites whose names begin with DISABLED_ unless told to run them. The
// generated names, such as backend_UpdateUserData_2, must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(, DISABLED_ServiceSoak, testing::ValuesIn(EveryCall()),
                         [](const auto& info)
                         {
                             return fmt::format("{}_{}_{}", info.param.service, info.param.call, info.param.successes);
                         });

TEST_P(DISABLED_ServiceSoak, TheJourneyEndsInAPlayableGameAndPaysOnce)
{
    Prepare();
    // Planted before the first step, since launching already makes some of the listed calls.
    Break(GetParam());
    AllowError("");

    bool charged = false;
    BigInteger gold;
    const std::function<void()> steps[] = {
        [this] { BeginLaunch(); },
        [] { Win(20); },
        [] { InvestmentManager::instance().PurchaseInvestment("investment_city_1", 1); },
        // What the purchase is measured against is saved first, so that a session restart cannot take it back.
        [] { SessionManager::instance().SaveUserImmediately(); },
        [&]
        {
            gold = Gold();
            charged = BuyThePurse();
        },
        [&]
        {
            // The purchase may finish after the step that started it, so the Gold is compared only
            // once nothing is pending.
            PlayUntil([] { return !IAPManager::instance().HasPendingPurchase(); });
            EXPECT_EQ(Gold(), gold + (charged ? 70 : 0)) << "The purse was paid for " << charged << " time(s).";
            EXPECT_EQ(IAPManager::instance().GetRealMoneyValueOfGameModePurchases(), charged ? 499 : 0);
            Win(40);
        },
        [] { RetirementManager::instance().Retire(); },
        []
        {
            GameManager::Run(&GameManager::SwitchModeToUserEvent,
                             UserEventManager::instance().GetEligibleScheduleName());
        },
        [] { GameManager::Run(&GameManager::SwitchModeToDefault); },
        [] { AscensionManager::instance().Ascend(); },
    };
    for (const auto& step : steps)
    {
        step();
        // A fatal failure in Recover returns only from Recover, so it has to be passed on here to
        // stop the journey. The step number is a pointer difference, which works because step is a
        // reference into the array.
        ASSERT_NO_FATAL_FAILURE(Recover()) << "Step " << &step - steps;
    }
    // A failed call may cost the player the ascension, but recovery must not perform it twice.
    EXPECT_LE(AscensionManager::instance().GetAscensionLevel(GameMode::Default), 1);
    EXPECT_TRUE(game().services().store.OwnedPurchases().empty()) << "A purchase is still owed.";
    // The planted failure strikes call number successes + 1. If the journey made no more than
    // successes calls, nothing failed, so the run is marked as skipped instead of passed.
    if (CountCalls(GetParam()) <= GetParam().successes)
        GTEST_SKIP() << "The journey makes only " << CountCalls(GetParam()) << " such calls.";
}
}
}
