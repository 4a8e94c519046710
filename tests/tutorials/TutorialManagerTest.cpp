/*
 * Drives scripted narrator lessons through a launched game, using taps, key presses and played
 * time, and checks which ones count as active or finished afterwards. The fixture swaps in its own
 * tutorial list before launch, so the names, step counts and narrator states used by the tests
 * come from that JSON. Most checks go through the singleton manager: a lesson is triggered by
 * name, the screen is worked as a player would, and the manager is asked again.
 */
#include "support/GameTest.h"

#include "engine/time/Time.h"
#include "tutorials/NarratorTutorial.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/narrator/AnnouncementDialog.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/shell/NavigationPanel.h"

namespace landslide
{
// Leads to the upgrades page, and ends when the test says so.
class SignpostTutorial : public PointerGuidedNarratorTutorial
{
public:
    // Set through the pointer that the trigger call returned. CheckIsFinished passes it on, so the
    // tutorial stays active after its speech until this turns true.
    bool done = false;

private:
    bool CheckCanInitalize() override { return true; }
    bool CheckIsFinished() override { return done; }
    Widget GetNavPointerTarget() override { return NavigationPanel::instance->upgradesNav->view(); }
};

namespace
{
class TutorialManagerTest : public GameTest
{
public:
    void SetUp() override
    {
        // The typeName of ftue_president has to match the class registered below, and
        // ignoreSkipAllFlag is set on that entry alone, which the skipping test relies on.
        SetContent("data/config/tutorials.json", R"({"tutorials": [
            {"name": "ftue_basic"},
            {"name": "ftue_contracts", "typeName": "NarratorTutorial", "uncleSamSteps": 2,
             "uncleSamStates": ["pointing", "thumbup"]},
            {"name": "ftue_president", "typeName": "SignpostTutorial", "uncleSamStates": ["idle"],
             "selectedDialogName": "UpgradesDialog", "ignoreSkipAllFlag": true}]})");
        RegisterTutorialTypes<SignpostTutorial>();
        Launch();
    }

    static TutorialManager& Tutorials() { return TutorialManager::instance(); }
};
}

TEST_F(TutorialManagerTest, ASpeechIsTappedThroughOnceAndNeverAgain)
{
    ASSERT_TRUE(Tutorials().TryTriggerTutorial("ftue_contracts"));
    // Not while the bubble pops in, nor while it is read, but as soon as "tap to continue" shows.
    Play(AnnouncementDialog::DISPLAY_MESSAGE_DELAY + AnnouncementDialog::DISMISS_DELAY / 2);
    Tap("AnnouncementDialog/continueButton");
    EXPECT_EQ(TextOf("messageLabel"), Localize("ftue_contracts_1"));
    EXPECT_EQ(TextOf("clickToContinueLabel"), "");
    // Half the dismiss delay has gone by already, so this second half plus 0.1 carries the total
    // just past it.
    Play(AnnouncementDialog::DISMISS_DELAY / 2 + 0.1);
    EXPECT_NE(TextOf("clickToContinueLabel"), "");
    Tap("AnnouncementDialog/continueButton");
    EXPECT_EQ(TextOf("messageLabel"), Localize("ftue_contracts_2"));
    EXPECT_EQ(Find("city_narrator").As<Puppet>().animation(), "thumbup");
    Tap("AnnouncementDialog/continueButton");
    EXPECT_FALSE(Tutorials().IsAnyTutorialActive());

    // Restarting shows that the finished mark outlives the session, not just the manager that set
    // it.
    Relaunch();
    EXPECT_FALSE(Tutorials().TryTriggerTutorial("ftue_contracts"));
}

TEST_F(TutorialManagerTest, TheBackKeyDoesNotStrandATutorialOrAPause)
{
    Tutorials().TryTriggerTutorial("ftue_contracts");
    DialogManager::Open<AnnouncementDialog>(NarratorState::idle, "Hold on.", true);
    Play(0.5);
    EXPECT_EQ(Time::TimeScale(), 0);
    // One press for each speech, the lesson's first; the lesson is cut short, so it is given again.
    PressBack();
    PressBack();
    Frames(2);
    EXPECT_FALSE(IsShown("AnnouncementDialog"));
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_FALSE(Tutorials().IsTutorialActive("ftue_contracts"));
    EXPECT_FALSE(Tutorials().IsTutorialFinished("ftue_contracts"));
    // Neither active nor finished, the lesson can be triggered anew.
    EXPECT_TRUE(Tutorials().TryTriggerTutorial("ftue_contracts"));
}

TEST_F(TutorialManagerTest, SkippingFinishesAllButThoseThatIgnoreIt)
{
    Tutorials().SkipAllTutorials();
    EXPECT_TRUE(Tutorials().IsFTUEFinished());
    EXPECT_FALSE(Tutorials().TryTriggerTutorial("ftue_contracts"));
    EXPECT_TRUE(Tutorials().TryTriggerTutorial("ftue_president"));
    // Even after skipping everything, a name missing from the list is not reported as finished.
    EXPECT_FALSE(Tutorials().IsTutorialFinished("unheard_of"));
}

TEST_F(TutorialManagerTest, APointerShowsTheWayToThePageAndTheSpeechWaitsForIt)
{
    // The cast holds because the config gives this entry the type SignpostTutorial.
    auto* tutorial = static_cast<SignpostTutorial*>(Tutorials().TryTriggerTutorial("ftue_president"));
    Play(0.5);
    EXPECT_TRUE(IsShown("upgradesNav/TutorialPointerTopLeft"));
    EXPECT_FALSE(IsShown("AnnouncementDialog"));
    Screenshot("tutorial-pointer");

    Tap("upgradesNav/button");
    Play(2);
    EXPECT_FALSE(IsShown("TutorialPointerTopLeft"));
    Tap("AnnouncementDialog/continueButton");
    // The speech is over, but done is still false, so the tutorial must not end by itself.
    EXPECT_TRUE(Tutorials().IsTutorialActive("ftue_president"));
    tutorial->done = true;
    Frames(2);
    EXPECT_TRUE(Tutorials().IsTutorialFinished("ftue_president"));
}
}
