/*
 * Exercises dialog windows in a running game: stacking, queueing, closing, and answering by tap,
 * back key or keyboard. Dialogs are opened through the helper or the manager, and their callbacks
 * append a word to a shared list, so a test can compare both what fired and in which order. Time
 * is played between steps because a window is not up in the same instant it is requested. The game
 * is launched past its opening before each test, which starts with an empty list.
 */
#include "support/GameTest.h"

#include "engine/input/Automation.h"
#include "engine/input/Keyboard.h"
#include "engine/time/Time.h"
#include "session/settings/views/GameSettingsDialog.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/help/GameHelpDialog.h"
#include "ui/shell/DialogGrid.h"

namespace landslide
{
namespace
{
using testing::ElementsAre;

class DialogTest : public GameTest
{
public:
    void SetUp() override { LaunchPastOpening(); }

    // The lambda holds its own copy of the text, so the callback can run long after this call
    // returns. Nothing is recorded until it fires, which makes the list show the order of firing,
    // not of creation.
    Callback<> Note(std::string event)
    {
        return {this, [this, event] { events.push_back(event); }};
    }

    // Waits for the window to come up before tapping a point outside it, then runs two frames so
    // that the tap takes effect.
    void TapDimmer()
    {
        Play(0.4);
        TapAt({0, 940});
        Frames(2);
    }

    static DialogManager& Dialogs() { return DialogManager::instance(); }

    std::vector<std::string> events;
};
}

TEST_F(DialogTest, PanelsStackAndPopupsQueueAboveThem)
{
    Dialogs().StackDialog<GameSettingsDialog>();
    DialogManager::Open<GameHelpDialog>();
    DialogHelper::DisplayAlert("First", "one", Note("first"));
    DialogHelper::DisplayAlert("Second", "two", Note("second"));
    // An alert is not shown at once, even with nothing queued ahead of it; after 0.4 of play the
    // first is up.
    EXPECT_FALSE(IsShown("AlertDialog"));
    Play(0.4);
    EXPECT_EQ(TextOf("AlertDialog/titleText"), "First");
    EXPECT_FALSE(IsShown("GameSettingsDialog"));
    // The help panel's button must not be reachable while an alert lies above it.
    EXPECT_FALSE(CanTap(Find("GameHelpDialog/closeButton")));

    Tap("AlertDialog/closeButton");
    // The second alert is closed by a tap outside instead of its button, and its callback must run
    // all the same.
    TapDimmer();
    EXPECT_THAT(events, ElementsAre("first", "second"));
    Tap("GameHelpDialog/closeButton");
    EXPECT_TRUE(IsShown("GameSettingsDialog"));

    // The back key closes the topmost window, and only that.
    DialogHelper::DisplayAlert("Third", "three");
    ExpectBackCloses("AlertDialog", "GameSettingsDialog");
    PressBack();
    Frames(2);
    EXPECT_FALSE(Dialogs().HasActiveDialogObject());
    EXPECT_TRUE(CanTap(Find("shopNav/button")));
}

TEST_F(DialogTest, AConfirmationCallsBackOnlyWhatThePlayerChose)
{
    // The same options serve three dialogs in turn, so the list collects the outcome of all of
    // them.
    ConfirmDialog::Options options{.acceptButtonCallback = Note("accept"),
                                   .cancelButtonCallback = Note("cancel"),
                                   .closeButtonCallback = Note("close"),
                                   .forceClose = true,
                                   .touchedOutsideCallback = Note("outside")};
    for (const char* button : {"acceptButton", "cancelButton", "closeButton"})
    {
        DialogHelper::DisplayConfirm(options);
        // The tap outside leaves the dialog open, as the button is tapped right after it.
        TapDimmer();
        Tap(std::string("ConfirmDialog/") + button);
    }
    // Three outside taps yield a single "outside", placed just before "close". With accept or
    // cancel the earlier outside tap goes unreported, so those rounds add one word each: 1 + 1 + 2
    // = 4 entries.
    EXPECT_THAT(events, ElementsAre("accept", "cancel", "outside", "close"));
}

TEST_F(DialogTest, ClosingOrLosingOneDialogLeavesTheOthersAlone)
{
    AlertDialog* shown = DialogHelper::DisplayAlert("Shown", "");
    AlertDialog* waiting = DialogHelper::DisplayAlert("Waiting", "");
    // This alert is still queued behind the other. Closing it, and closing it a second time, must
    // not take the shown one down.
    waiting->Close();
    waiting->Close();
    EXPECT_TRUE(Dialogs().IsActiveDialog(shown));

    // Destroys the object without going through Close. The manager must notice the loss, or the
    // dead window would go on blocking the buttons beneath it.
    shown->object().Destroy();
    Frames(3);
    EXPECT_FALSE(Dialogs().HasActiveDialog());
    EXPECT_TRUE(CanTap(Find("shopNav/button")));
}

TEST_F(DialogTest, AFramedPopupTakesInput)
{
    SetContent("views/dialogs/AlertDialog.qml", R"(import QtQuick; import Landslide
        Item { Driver { type: "AlertDialog"; property string dialogType: "Popup"
                        property string frameTemplate: "DialogFrame"; absent: ["alertMessage"] } })");
    // The game was already launched in SetUp, before the view was replaced, so it is started again
    // with the new one.
    Relaunch();
    DialogHelper::DisplayAlert("Framed", "", Note("closed"));
    // The replaced view declares no button of its own; the one tapped belongs to the frame, yet it
    // must still run the alert's callback.
    Tap("DialogFrame/closeButton");
    EXPECT_THAT(events, ElementsAre("closed"));
}

TEST_F(DialogTest, TheControlLockRestoresOnlyWhatItSwitchedOff)
{
    ConfirmDialog* dialog = DialogHelper::DisplayConfirm({});
    Frames(2);
    // Switched off by hand before the lock, so that the lock finds one button already off.
    dialog->cancelButton.SetInteractable(false);
    dialog->DisableAllSelectableComponents(false, true);
    EXPECT_FALSE(dialog->acceptButton.IsInteractable());
    // With these arguments the lock spares the close button and shows the spinner.
    EXPECT_TRUE(dialog->closeButton.IsInteractable());
    EXPECT_TRUE(IsShown("ConfirmDialog/spinner"));

    dialog->ReenableSelectableComponents();
    EXPECT_TRUE(dialog->acceptButton.IsInteractable());
    // It was off before the lock, so lifting the lock must not turn it on.
    EXPECT_FALSE(dialog->cancelButton.IsInteractable());
    EXPECT_FALSE(IsShown("ConfirmDialog/spinner"));
}

TEST_F(DialogTest, TheBackKeyAsksBeforeLeavingAndASecondPressTakesTheQuestionBack)
{
    PressBack();
    Play(0.4);
    EXPECT_THAT(TextsIn(Find("FancyConfirmDialog")), testing::HasSubstr("keeps raising money while you are away"));
    PressBack();
    Frames(2);
    EXPECT_FALSE(Dialogs().HasActiveDialogObject());
}

// On a desktop, Enter gives a question its default answer and an alert its OK; Tab moves a ring among the buttons of
// the window in front, never behind it, and Enter then presses the one in the ring.
TEST_F(DialogTest, TheKeyboardAnswersTheWindowInFront)
{
    DialogHelper::DisplayConfirm({.acceptButtonCallback = Note("accept"), .cancelButtonCallback = Note("cancel")});
    Play(0.4);
    // No button has the ring yet, so the Return below can only be taken as the default answer,
    // accept.
    EXPECT_FALSE(Keyboard::Focused());
    PressKey("Return");
    Play(0.4);

    DialogHelper::DisplayConfirm({.acceptButtonCallback = Note("accept"), .cancelButtonCallback = Note("cancel")});
    Play(0.4);
    const Widget window = Find("ConfirmDialog");
    const Button cancel = Find("ConfirmDialog/cancelButton").As<Button>();
    // Holds distinct objects: a ring stuck on one button would leave the size at 1 after all eight
    // presses.
    std::set<SceneObject*> visited;
    for (int presses = 0; presses < 8; ++presses)
    {
        PressKey("Tab");
        ASSERT_TRUE(Keyboard::Focused());
        EXPECT_TRUE(Keyboard::Focused()->IsDescendantOf(*window.object()));
        visited.insert(Keyboard::Focused().object());
    }
    EXPECT_GE(visited.size(), 2U);
    // Steps backwards until the ring is on cancel, so the loop ends only if Backtab can reach that
    // button.
    while (Keyboard::Focused() != cancel)
        PressKey("Backtab");
    PressKey("Enter");
    Play(0.4);

    DialogHelper::DisplayAlert("Recount done", "You still won.", Note("alert"));
    Play(0.4);
    PressKey("Return");
    Play(0.4);
    // The second question gave "cancel" although its default is accept: the button in the ring
    // wins over the default.
    EXPECT_THAT(events, ElementsAre("accept", "cancel", "alert"));
    EXPECT_FALSE(Dialogs().HasActiveDialogObject());
    // With no window in front, Enter answers nothing.
    PressKey("Return");
    Frames(2);
    EXPECT_FALSE(Dialogs().HasActiveDialogObject());
}

// A held Enter answers once: its repeats press neither the question that follows nor the button in the ring again,
// while held arrows and Tab go on.
TEST_F(DialogTest, AHeldEnterAnswersOnce)
{
    for (const char* question : {"first", "second"})
        DialogHelper::DisplayConfirm({.acceptButtonCallback = Note(question)});
    Play(0.4);
    // Pressed without a release, so the key counts as held until ReleaseKey below.
    Automation::PressKey("Return");
    // Twelve repeats at 0.1 apart span 1.2 of play, enough for the second question to come up
    // while the key is still down.
    for (int repeat = 0; repeat < 12; ++repeat)
    {
        Play(0.1);
        Automation::PressKey("Return", true);
    }
    Play(0.4);
    Automation::ReleaseKey("Return");
    Frames();
    EXPECT_THAT(events, ElementsAre("first"));
    // The second question must still be waiting for an answer of its own.
    ASSERT_TRUE(IsShown("ConfirmDialog"));

    Automation::PressKey("Tab");
    Frames();
    const Button first = Keyboard::Focused();
    // The second argument marks the press as a repeat. Unlike a repeated Enter it must act, moving
    // the ring off the button noted above.
    Automation::PressKey("Tab", true);
    Frames();
    Automation::ReleaseKey("Tab");
    Frames();
    EXPECT_TRUE(Keyboard::Focused());
    EXPECT_NE(Keyboard::Focused(), first);
}

TEST_F(DialogTest, ATapOnTheNarratorsBubbleBetweenItsAnswersChoosesNothing)
{
    DialogHelper::DisplayFancyConfirm({.acceptButtonCallback = Note("accept"),
                                       .cancelButtonCallback = Note("cancel"),
                                       .closeButtonCallback = Note("close")},
                                      NarratorState::idle, "");
    Play(0.4);
    const Vector2 cancel = Find("FancyConfirmDialog/cancelButton").stagePosition();
    const Vector2 accept = Find("FancyConfirmDialog/acceptButton").stagePosition();
    // Both points are worked out before the first tap. The first is halfway between the buttons:
    // centres at x = -150 and 150, say, would give 0.
    for (const Vector2 point : {(cancel + accept) * 0.5f, Find("FancyConfirmDialog/messageText").stagePosition()})
    {
        TapAt(point);
        Frames(2);
    }
    EXPECT_TRUE(events.empty());
    // The dialog has to have survived both taps for this button to answer.
    Tap("FancyConfirmDialog/acceptButton");
    EXPECT_THAT(events, ElementsAre("accept"));
}

TEST_F(DialogTest, TooLittleGoldLeadsToTheShopWithoutPaying)
{
    DialogHelper::DisplayFancyWelcomeBack(
        {{.cancelButtonCallback = Note("paid"), .closeButtonCallback = Note("closed")}});
    Play(0.4);
    // In this dialog the cancel button is the choice that costs gold. Without enough of it, a
    // second question opens instead of "paid" being noted.
    Tap("FancyConfirmWelcomeBackDialog/cancelButton");
    Play(0.4);
    Tap("FancyConfirmDialog/acceptButton");
    // Accepting the offer closes the welcome dialog through its close callback, and the page
    // selected afterwards is the shop.
    EXPECT_THAT(events, ElementsAre("closed"));
    EXPECT_EQ(DialogGrid::instance->GetSelectedIndex(), MainPage::SHOP);
}
}
