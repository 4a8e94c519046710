/*
 * Restarts the game at awkward moments and checks that its managers come back running. The
 * interruptions are a connection lost while entering an event, a session restart during an event
 * or under an open dialog, and one begun partway through a soft restart. A separate test compares
 * the lifecycle step lists with the manager registry, without running the steps.
 */
#include "core/lifecycle/LifecycleSteps.h"
#include "liveops/EventTest.h"
#include "progression/retirement/RetirementManager.h"
#include "progression/trophies/TrophyManager.h"
#include "shop/purchases/IAPManager.h"
#include "support/SessionTest.h"
#include "ui/shell/FeatureHUDButtonsPanel.h"
#include "ui/shell/UIManager.h"

namespace landslide
{
namespace
{
class InterruptedRestartTest : public InEvents<SessionTest>
{
public:
    // These three are in the lists of a mode switch, but in none of a soft restart.
    static void ExpectEverythingRunning()
    {
        // A mode switch that breaks off halfway can leave these stopped, and a soft restart alone
        // would not start them again, so they reveal an incomplete recovery.
        EXPECT_TRUE(RetirementManager::instance().initialized);
        EXPECT_TRUE(TrophyManager::instance().initialized);
        EXPECT_TRUE(IAPManager::instance().initialized);
    }
};

TEST_F(InterruptedRestartTest, EveryStepOfEveryListHasItsManager)
{
    using namespace LifecycleSteps;
    Prepare();
    for (const Actions& list :
         {BeforeConfiguration(), AfterConfiguration(), SoftRestart(true), PreSwitchMode(), SwitchMode()})
        for (const GameManager::ManagerAction& step : list)
        {
            // Steps name their manager and phase as data, so a mismatch would not show at compile
            // time. Both must be found here: the manager in the registry, and the phase among
            // those it has registered.
            const ManagerPhases* manager = Registry<ManagerPhases>::Find(step.managerType);
            EXPECT_TRUE(manager && manager->phases.contains(step.methodName))
                << step.managerType << " " << EnumName(step.methodName);
        }
}

TEST_F(InterruptedRestartTest, AConnectionLostHalfwayIntoAnEventLeavesNoFeatureStopped)
{
    LaunchUnlocked();
    // The fault is set after the launch and before the taps, so that it hits the cloud call made
    // on the way into the event.
    backend().faults.Fail("ExecuteCloudScript", ConnectionLost);
    Tap("UserEventInfoButton");
    Tap("goToEventButton");
    CloseAlert("ConnectionError");
    WaitForRestart();
    ExpectEverythingRunning();
    // An assertion that ends the test, since the Enter() below needs a player who is still outside
    // the event.
    ASSERT_FALSE(GameManager::InEvent());
    Settle();
    Enter();
}

TEST_F(InterruptedRestartTest, ASessionRestartKeepsThePlayerInTheEventWithItsWorld)
{
    BeginCampaign(3);
    // Saved first, because the level checked after the restart has to come back from stored
    // progress.
    Save();
    session().RestartSession();
    WaitForRestart();
    EXPECT_TRUE(GameManager::InEvent());
    EXPECT_EQ(CandidateManager::instance().GetCandidateLevel(), 3);
    ExpectEverythingRunning();
}

// Dialogs stay open while the session has no player.
TEST_F(InterruptedRestartTest, TheDialogOfEveryFeatureButtonSurvivesASessionRestart)
{
    const auto restartUnderEach = [&]
    {
        Save();
        // The list is copied before the loop, so the iteration stays valid even if a restart
        // changes the panel's own list.
        for (const auto buttons = FeatureHUDButtonsPanel::instance->featureButtons; const auto& button : buttons)
        {
            if (!button->view().IsActive())
                continue;
            SCOPED_TRACE(button->GetTypeName());
            button->OnClick();
            Play(0.2);
            // The slow login stretches the time without a player to at least 1.5 seconds, during
            // which the feature's dialog is still open and being updated.
            backend().faults.Delay("LoginWithCustomID", 1.5);
            session().RestartSession();
            WaitForRestart();
            Play(0.2);
            // The offer wall is the network's, which outlasts a restart, and is no dialog; closed, it may tell of
            // credits in one.
            if (IsShown("LocalOfferWall"))
                Tap("LocalOfferWall/closeButton");
            Play(0.5);
            // Leftover dialogs are closed so that the next button starts from a clear screen.
            DialogManager::instance().CloseAllActiveDialogs();
        }
    };
    LaunchUnlocked();
    restartUnderEach();
    Enter();
    ChooseCandidate();
    WinLevels(10);
    restartUnderEach();
}

TEST_F(InterruptedRestartTest, TheSessionMayRestartAtAnyPointOfARestart)
{
    LaunchUnlocked();
    Save();
    // The interruption comes after 1, 5, 9 and so on frames. The loop has no fixed end: it stops
    // once a soft restart finishes within the given frames, as there is then nothing left to
    // interrupt.
    for (int frames = 1;; frames += 4)
    {
        SCOPED_TRACE(frames);
        GameManager::Run(&GameManager::SoftRestart, false);
        Frames(frames);
        if (GameManager::IsReady())
            break;
        session().RestartSession();
        WaitForRestart();
        // Two overlapping restarts must not initialize a manager twice.
        EXPECT_EQ(CountLogged("is already initialized"), 0);
        EXPECT_TRUE(UIManager::instance().initialized);
    }
}
}
}
