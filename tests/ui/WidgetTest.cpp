/*
 * Tests the small widgets that screens share: progress bars, notification dots, pooled fly-ups and
 * effects, tooltips, toasts, themed buttons, and with them the time scales. Views are mostly made
 * on the spot from short QML texts, inside a game launched past its opening, so the real managers
 * and pools serve them. Reuse from a pool is told by identity: the same object has to come back
 * under its new holder. Play and Frames move the time, and the waits are chosen to fall before or
 * after the end of an animation, so a changed duration may call for changed waits.
 */
#include "support/GameTest.h"

#include "core/assets/ObjectPoolManager.h"
#include "core/audio/AudioManager.h"
#include "core/time/TimeScaleManager.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "session/settings/views/GameSettingsDialog.h"
#include "tutorials/narrator/NarratorPanel.h"
#include "ui/UIUtil.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/effects/PFXManager.h"
#include "ui/overlays/ToasterManager.h"
#include "ui/overlays/ToolTipManager.h"
#include "ui/widgets/ProgressBarBehaviour.h"
#include "ui/widgets/UIFlyUp.h"

namespace landslide
{
namespace
{
class WidgetTest : public GameTest
{
public:
    void SetUp() override { LaunchPastOpening(); }

    // Each call makes a new and empty box, so the number of its children tells how many pooled
    // views or dots it holds.
    Widget MakeBox() { return MakeView("Item { x: 400; y: 800; width: 200; height: 100 }"); }
};
}

TEST_F(WidgetTest, ABarGlidesInWholeStepsAndStopsAtItsMaximum)
{
    const Widget view = MakeView("ProgressBar {}");
    auto& bar = *view.GetComponent<ProgressBarBehaviour>();
    std::vector<float> steps;
    // The listener notes the value at every step, so the test sees the way there and not just the
    // end. With a maximum of 4 and a target of 9, the steps are 1, 2, 3, 4 and nothing beyond.
    bar.OnTweenListeners.Add(this, [&](ProgressBarBehaviour& moved) { steps.push_back(moved.currentValue()); });
    bar.SetMaxValue(4);
    bar.SetTweenValue(9);
    Play(2);
    EXPECT_THAT(steps, testing::ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(bar.label.text(), "4/4");

    bar.SetTweenValue(0);
    // Setting the value outright must end the glide to 0 that has just begun; if it ran on, the
    // bar would have left 3 by the time of the check.
    bar.SetCurrentValue(3);
    Play(1);
    EXPECT_EQ(bar.currentValue(), 3);
}

TEST_F(WidgetTest, DotsCloseRanksFromTheRight)
{
    const Widget button = MakeBox();
    const Widget green = UIUtil::SetNotificationDotVisibility(button, true, DotColor::Green);
    UIUtil::SetNotificationDotVisibility(button, true);
    // Asking twice for the same dot must not add another: with the green one, the box holds two
    // children and not three.
    UIUtil::SetNotificationDotVisibility(button, true);
    EXPECT_EQ(button->ChildCount(), 2);
    // The green dot came first and moves 60 to the left for the second one. When that goes, it
    // returns to its place at 0.
    EXPECT_EQ(green.offset().x, -60);
    UIUtil::SetNotificationDotVisibility(button, false);
    EXPECT_EQ(green.offset().x, 0);
}

TEST_F(WidgetTest, APooledViewIsFreeOnceItOrAnythingAboveItIsSwitchedOff)
{
    const Widget holder = MakeBox();
    const UIFlyUp* first = UIFlyUp::CreateAndAttachBonus("+$1", holder);
    // The first fly-up is still in flight, so the pool has to hand out another.
    EXPECT_NE(UIFlyUp::CreateAndAttachBonus("+$2", MakeBox()), first);

    // Only the holder is switched off, not the fly-up itself; that must be enough to free it.
    holder.SetActive(false);
    const Widget elsewhere = MakeBox();
    EXPECT_EQ(UIFlyUp::CreateAndAttachBonus("+$3", elsewhere), first);
    // The view has moved to its new holder, so the old one is left empty.
    EXPECT_EQ(holder->ChildCount(), 0);
    // Its first flight was broken off, and nothing of that flight's fading may be left when it
    // starts anew.
    EXPECT_EQ(first->view().alpha(), 1);
    Play(2);
    EXPECT_EQ(elsewhere->ChildCount(), 0);
    EXPECT_EQ(UIFlyUp::CreateAndAttachBonus("+$4", MakeBox()), first);
}

// A fly-up whose label tells each time its text is laid out.
constexpr const char* COUNTED_FLY_UP = R"(import QtQuick; import Landslide
    Item {
        Driver { type: "UIFlyUp"; property Item textLabel: words; property Item icon: picture
                 property Item containerTransform: flyer }
        Item {
            id: flyer
            Label { id: words; onTextChanged: Stage.raise(words, "written") }
            Picture { id: picture }
        }
    })";

// Fly-ups come by the dozen in a late campaign, and an outlined text is costly to lay out: each hand-out writes it once.
TEST_F(WidgetTest, AFlyUpHandedOutAgainWritesItsTextOnce)
{
    // SetUp has already launched the game with the usual view, so the new content needs a relaunch
    // before the pool hands it out.
    SetContent("views/overlays/TextFlyUp.qml", COUNTED_FLY_UP);
    Relaunch();
    const Widget holder = MakeBox();
    UIFlyUp* flyUp = UIFlyUp::CreateAndAttachBonus("+$1", holder);
    ASSERT_TRUE(flyUp);
    Play(2);
    int writes = 0;
    // The listener is added after the first flight, so it counts from the second hand-out on. The
    // next assertion makes sure that the same fly-up comes back; with another one, the count would
    // say nothing.
    flyUp->textLabel.Event("written").Add(this, [&] { ++writes; });
    ASSERT_EQ(UIFlyUp::CreateAndAttachBonus("+$2", holder), flyUp);
    // Clearing the label before writing the new text would change it twice and give 2 here.
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(flyUp->textLabel.text(), "+$2");
    EXPECT_EQ(flyUp->view().alpha(), 1);
}

// A floor's figures repeat from payout to payout: the free fly-up that last showed the text needs no new layout.
TEST_F(WidgetTest, AFreeFlyUpThatShowsTheTextAlreadyGoesFirst)
{
    SetContent("views/overlays/TextFlyUp.qml", COUNTED_FLY_UP);
    Relaunch();
    const Widget holder = MakeBox();
    // Both are in flight at once, so the pool has to make two, each with a text of its own.
    UIFlyUp* first = UIFlyUp::CreateAndAttachBonus("+$1", holder);
    UIFlyUp* second = UIFlyUp::CreateAndAttachBonus("+$2", holder);
    ASSERT_TRUE(first && second && first != second);
    Play(2);
    int writes = 0;
    for (UIFlyUp* flyUp : {first, second})
        flyUp->textLabel.Event("written").Add(this, [&] { ++writes; });
    // Both are free by now. "+$2" must go to the second, which shows it already and writes
    // nothing; "+$3" is left with the first and writes once, hence one write in all.
    EXPECT_EQ(UIFlyUp::CreateAndAttachBonus("+$2", holder), second);
    EXPECT_EQ(UIFlyUp::CreateAndAttachBonus("+$3", holder), first);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(second->textLabel.text(), "+$2");
}

// A view taken from a hidden holder is its new holder's: what the old one gives back later must not cut it short.
TEST_F(WidgetTest, AViewTakenFromAHiddenHolderStaysWithItsNewOne)
{
    const Widget hidden = MakeBox();
    const Widget effect = PFXManager::instance().Play("star_burst", hidden);
    // The effect is taken over a second after its first start. At 2.5 seconds from that start it
    // must still play for its new holder, and after 3 seconds of its own it must have gone back. A
    // return left over from the first start would end it too soon.
    Play(1);
    hidden.SetActive(false);
    const Widget shown = MakeBox();
    ASSERT_EQ(PFXManager::instance().Play("star_burst", shown), effect);
    Play(1.5);
    EXPECT_TRUE(effect.IsActiveInHierarchy());
    Play(1.5);
    EXPECT_EQ(shown->ChildCount(), 0);

    const Widget first = MakeView(R"(Item { width: 400; height: 600; Driver { type: "NarratorPanel" } })");
    Frames();
    // The figure is the panel's first child, and the second panel takes it over once the first is
    // hidden.
    const Widget figure = first->children().front();
    first.SetActive(false);
    const Widget second = MakeView(R"(Item { width: 400; height: 600; Driver { type: "NarratorPanel" } })");
    Frames();
    ASSERT_EQ(figure->parent(), second.object());
    // The hidden panel is asked to show its narrator again, and this must not pull the figure back
    // out of the panel that is in view.
    first.GetComponent<NarratorPanel>()->ShowNarrator(NarratorState::thumbup);
    Frames();
    EXPECT_EQ(figure->parent(), second.object());
    EXPECT_TRUE(figure.IsActiveInHierarchy());
}

TEST_F(WidgetTest, EveryShippedEffectPlaysAndReturnsToThePool)
{
    const Widget holder = MakeBox();
    for (const char* name :
         {"confetti_pfx", "star_burst", "cash_fountain", "change_city_politician", "change_country_politician"})
        EXPECT_TRUE(PFXManager::instance().Play(name, holder).As<Particles>().IsPlaying()) << name;
    // A name without an effect gives an empty widget, which callers can test for.
    EXPECT_FALSE(PFXManager::instance().Play("fireworks", holder));
    // Long enough for the longest of the five; an effect that did not return would remain a child
    // of the holder.
    Play(3.2);
    EXPECT_EQ(holder->ChildCount(), 0);
}

TEST_F(WidgetTest, ALongPressShowsATooltipInsideTheScreenUntilTheNextPress)
{
    const Widget source = MakeView(R"(TouchArea { width: 200; height: 100; Driver { type: "ToolTipTrigger" } })");
    int fired = 0;
    source.GetComponent<ToolTipTrigger>()->onToolTipTriggered.Add(this,
                                                                  [&]
                                                                  {
                                                                      ++fired;
                                                                      ToolTipManager::instance().ShowToolTip(source,
                                                                                                             "Hi");
                                                                  });
    // Half a second is too short for a long press. The hold of two seconds must fire once and not
    // again while it lasts.
    Hold(source, 0.5);
    EXPECT_EQ(fired, 0);
    Hold(source, 2);
    EXPECT_EQ(fired, 1);
    const Widget window = Find("ToolTipWindow");
    // The stage's y runs upwards from its centre, so the window's top edge is its centre plus half
    // its height. The source lies at the top of the stage, where the tooltip has to be held back:
    // with a stage 1000 high and a padding of 20, that edge would be at 500 - 20 = 480.
    EXPECT_NEAR(window.stagePosition().y + window.size().y / 2, Engine::StageSize().y / 2 - ToolTipManager::PADDING, 1);

    Tap(source);
    Play(0.5);
    EXPECT_FALSE(IsShown("ToolTipWindow"));
}

TEST_F(WidgetTest, ASecondToastKeepsTheWindowOutForAnotherThreeSeconds)
{
    auto& toast = *Scene::FindComponent<ToasterWindow>();
    toast.ShowToaster(ToasterType::TrophyUnlocked, "one", "");
    // The second toast comes three seconds after the first. After 2.8 more the window must still
    // be out, which a time counted from the first toast would not allow; one second later, 3.8
    // after the second, it must be away. The title is shown in capitals.
    Play(3);
    toast.ShowToaster(ToasterType::TrophyUnlocked, "two", "");
    Play(2.8);
    EXPECT_EQ(toast.view().offset().x, ToasterWindow::WINDOW_TRANSLATION_SHOW);
    EXPECT_EQ(toast.titleLabel.text(), "TWO");
    Play(1);
    EXPECT_EQ(toast.view().offset().x, ToasterWindow::WINDOW_TRANSLATION_HIDE);
}

// A toast waits while a window stands where it would show, and then shows for its whole time.
TEST_F(WidgetTest, AToastWaitsForTheWindowsInItsPlaceToClose)
{
    const Widget toast = Find("ToasterWindow");
    ToasterWindow& window = *toast.GetComponent<ToasterWindow>();
    DialogManager::instance().StackDialog<GameSettingsDialog>();
    Play(1);
    window.ShowToaster(ToasterType::TrophyUnlocked, "Trophy won!", "Shake a thousand hands.");
    Play(1);
    EXPECT_EQ(window.state(), ToasterWindow::ToasterState::Waiting);
    // The alert opens above the settings. Closing it leaves the settings in the toast's place, so
    // the toast must go on waiting.
    DialogHelper::DisplayAlert("Recount done", "You still won.");
    Play(1);
    Tap("AlertDialog/okButton");
    Play(1);
    EXPECT_EQ(window.state(), ToasterWindow::ToasterState::Waiting);

    DialogManager::instance().CloseAllActiveDialogs();
    Play(1);
    EXPECT_EQ(window.state(), ToasterWindow::ToasterState::Displaying);
    // Compares top edges, each a centre plus half a height, so the toast has to sit at the top of
    // the space kept for it.
    EXPECT_NEAR(toast.stagePosition().y + toast.size().y / 2,
                Find("toasts").stagePosition().y + Find("toasts").size().y / 2, 1);
    // A window that opens while the toast is out puts it away until it closes.
    DialogHelper::DisplayAlert("Recount done", "You still won.");
    Play(0.5);
    EXPECT_EQ(window.state(), ToasterWindow::ToasterState::Waiting);
    Tap("AlertDialog/okButton");
    Play(3);
    // Three seconds after the alert has gone the toast is still out, though it had been out for a
    // while before: its time starts again.
    EXPECT_EQ(window.state(), ToasterWindow::ToasterState::Displaying);
}

// The chime is heard with the toast it belongs to: at once when it shows at once, else when the window in its
// place closes, and a waiting toast replaced by a newer one is heard once, for the newer one.
TEST_F(WidgetTest, AToastChimesOnceWhenItShows)
{
    ToasterWindow& window = *Scene::FindComponent<ToasterWindow>();
    int chimes = 0;
    // Other sounds pass through here too, so only the toaster's own adds 1; the comparison counts
    // as 0 for the rest.
    AudioManager::instance().onPlay.Add(this, [&](std::string_view sound) { chimes += sound == "toaster"; });
    window.ShowToaster(ToasterType::TrophyUnlocked, "Trophy won!", "Shake a thousand hands.");
    // No time has been played since the toast was asked for, so the chime must come with the call
    // itself.
    EXPECT_EQ(chimes, 1);
    // Lets the first toast run its course, so that it does not mix with the ones below.
    Play(4);

    DialogManager::instance().StackDialog<GameSettingsDialog>();
    Play(1);
    chimes = 0;
    window.ShowToaster(ToasterType::TrophyUnlocked, "Trophy won!", "Shake a thousand hands.");
    Play(0.5);
    // Takes the place of the toast that still waits. When the window closes, this one's title
    // shows and a single chime is heard, not one for each.
    window.ShowToaster(ToasterType::BankDepositProcessed, "Deposit made", "The bank holds your cash.");
    Play(1);
    EXPECT_EQ(chimes, 0);
    DialogManager::instance().CloseAllActiveDialogs();
    Play(1);
    EXPECT_EQ(window.state(), ToasterWindow::ToasterState::Displaying);
    EXPECT_EQ(window.titleLabel.text(), "DEPOSIT MADE");
    EXPECT_EQ(chimes, 1);

    // Put away by a window and back again, it is the same toast: no second chime.
    DialogHelper::DisplayAlert("Recount done", "You still won.");
    Play(0.5);
    Tap("AlertDialog/okButton");
    Play(4);
    EXPECT_EQ(chimes, 1);
}

TEST_F(WidgetTest, AThemedButtonGetsItsColourBack)
{
    // Both colours of the theme are red, so red is the right answer whichever of them applies to
    // the campaign.
    const Button button = MakeView(R"(Button { id: self
        Driver { type: "UITheme"; property color defaultColor: "red"; property color city: "red" }
        Driver { type: "OverrideUIThemeWhenButtonIsNotInteractable"
                 property Item button: self; property color disabledColor: "blue" } })")
                              .As<Button>();
    button.SetInteractable(false);
    // The change of colour follows the button's state within two frames and not in the call
    // itself.
    Frames(2);
    EXPECT_EQ(button.color(), Color::FromRgb(0x0000ff));
    button.SetInteractable(true);
    Frames(2);
    EXPECT_EQ(button.color(), Color::FromRgb(0xff0000));
}

TEST_F(WidgetTest, TheLatestTimeScaleThatRemainsRules)
{
    TimeScaleManager& scales = TimeScaleManager::instance();
    scales.AddGameTimeScale("A", 0);
    scales.AddGameTimeScale("B", 0.5f);
    // A name that is already in use is turned down and its first value stays: once A is gone, the
    // scale is 0.5 and not 2.
    EXPECT_FALSE(scales.AddGameTimeScale("B", 2));
    scales.RemoveGameTimeScale("A");
    EXPECT_EQ(Time::TimeScale(), 0.5f);
    // With no scale left, time runs at its usual pace of 1.
    scales.RemoveGameTimeScale("B");
    EXPECT_EQ(Time::TimeScale(), 1);
}
}
