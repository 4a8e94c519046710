/*
 * Drives the game's bar of feature buttons with taps and drags and checks what a player could see
 * and reach there. Two tests swap the content of button views for small drivers defined here, so
 * that the number of buttons does not hang on the campaign; content and types are in place before
 * the launch that follows. The later tests share a fixture that plays a campaign to a late state
 * and relaunches it, with helpers that get past reveal boxes and close windows between steps.
 * Automation's reachability is the common yardstick: a button may be drawn and still be out of a
 * tap's reach.
 */
#include "support/GameTest.h"

#include "core/lifecycle/GameManager.h"
#include "core/localization/LocalizationManager.h"
#include "engine/input/Automation.h"
#include "engine/scene/Binder.h"
#include "politics/candidate/CandidateManager.h"
#include "politics/candidate/CandidatesConfig.h"
#include "politics/candidate/views/CandidateDialog.h"
#include "politics/politicians/PoliticianEvents.h"
#include "politics/politicians/PoliticianManager.h"
#include "politics/politicians/views/SelectPoliticianGridItem.h"
#include "progression/ascension/AscensionManager.h"
#include "session/user/UserManager.h"
#include "shop/banks/BankManager.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/shell/DialogGrid.h"
#include "ui/shell/FeatureHUDButtonsPanel.h"

namespace landslide
{
// A button whose state the test decides. It starts hidden, and the test sets the flag without
// calling Refresh, so the button can appear only if the running game refreshes it.
class RallyButton : public BehaviouralStatesButton
{
public:
    void Refresh() override
    {
        // The state is chosen first and processed after it, in the hidden case as well as in the
        // unlocked one.
        unlocked ? Unlock() : Hide();
        ProcessCurrentState();
    }

    // Opens no window, so a tap that arrives leaves a count of 1 and the page behind stays as it
    // was.
    void OnClick() override { ++clicks; }

    bool unlocked = false;
    int clicks = 0;
};

// Unlocks at each refresh whatever the campaign has reached, so every view that gets this driver
// takes up a place in the bar.
class StandingButton : public BehaviouralStatesButton
{
public:
    void Refresh() override
    {
        Unlock();
        ProcessCurrentState();
    }

    void OnClick() override {}
};

IN_BOTH_LAYOUTS(FeatureButtonScreens);

TEST_P(FeatureButtonScreens, AButtonAppearsWithinASecondAndThePageMakesRoom)
{
    // The Driver names its C++ class by string, so the class is registered as well, and both
    // happen before the launch.
    SetContent("views/liveops/UserEventInfoButton.qml", R"(import Landslide
        FeatureButton { icon: "spell_rally"; Driver { type: "RallyButton" } })");
    RegisterComponents<RallyButton>();
    LaunchPastOpening();
    auto* button = FeatureHUDButtonsPanel::instance->GetFeatureButton<RallyButton>();
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->view().IsActive());

    button->unlocked = true;
    // A little over the second that the test's name allows: the flag has to be noticed in it and
    // the button laid out, or the tap below finds nothing.
    Play(1.2);
    Tap(button->view());
    EXPECT_EQ(button->clicks, 1);
    // The page is measured against the grid that holds it: where the grid gives up room to the
    // bar, the page must have followed to the same size.
    EXPECT_EQ(Find("InvestmentsDialog").size(), DialogGrid::instance->view().size());
    Screenshot("feature-buttons");
}

TEST_P(FeatureButtonScreens, AFullBarSaysThatItGoesOnAndATapAtItsEndBringsTheRestIn)
{
    // The checks below need more buttons than the bar can show at once, in both layouts, so ten
    // views get the same driver.
    for (const char* button :
         {"liveops/UserEventInfoButton", "economy/GeneratedResourceButton", "politics/PoliticianButton",
          "shop/GachaBoxButton", "progression/ContractsButton", "shop/banks/BankAccountButton", "items/CraftingButton",
          "items/EnchantmentButton", "items/GamblingButton", "progression/EpicBadgesButton"})
        SetContent(fmt::format("views/{}.qml", button), R"(import Landslide
            FeatureButton { icon: "spell_rally"; Driver { type: "StandingButton" } })");
    RegisterComponents<StandingButton>();
    LaunchPastOpening();
    Play(1.2);

    const Widget bar = Find("FeatureHUDButtonsPanel");
    // The far end: the right in portrait, the bottom in landscape (stage y points up).
    const Vector2 reach = bar.size() * 0.5f - Vector2{20, 20};
    // The stage position is the bar's centre, so half its size leads to the edge and 20 less stays
    // inside. A bar 600 wide gives a point 300 - 20 = 280 to the right of the centre. The Web
    // layout goes down instead, hence the minus.
    const Vector2 end =
        bar.stagePosition() + (layout == ScreenLayout::Web ? Vector2{0, -reach.y} : Vector2{reach.x, 0});
    const Widget marker = Find("moreButtons");
    // The loop below taps a bare point and not the marker by name, so the marker has to be what a
    // press at that point meets.
    EXPECT_EQ(Automation::Receiver(end), marker.object());
    Widget last;
    // Children come in the layout's order, so the last active one overwrites those before it and
    // remains.
    for (SceneObject* button : FeatureHUDButtonsPanel::instance->buttonLayout->children())
        if (button->IsActiveSelf())
            last = button;
    // Stops as soon as the last button can be reached. The limit of six taps turns a bar that does
    // not move into a failed check below instead of an endless loop.
    for (int tap = 0; tap < 6 && !Automation::IsReachable(last); ++tap)
    {
        TapAt(end);
        Play(0.3);
    }
    EXPECT_TRUE(Automation::IsReachable(last)) << "The last button is still out of reach";
}

// Below its level the account is shut, yet the Gold of every level reached drifts into it, and its note says so.
TEST_P(FeatureButtonScreens, TheLockedOffshoreAccountSaysThatItKeepsTheDeposits)
{
    LaunchPastOpening();
    // Thirteen levels leave the campaign short of the 16 that the note names, yet far enough for
    // deposits to have been made.
    CandidateManager::instance().GrantLevels(13);
    Play(1.5);
    // The sum is read from the manager before the note opens, so the test does not fix the size of
    // the deposits: with 7 held, the note must contain "(7 so far)". The assertion after it rules
    // out a note that passes with nothing in the account.
    const BigInteger held = BankManager::instance().GetBankAccountAmount(BankAccountNames::BANKED_PREMIUM);
    ASSERT_GT(held, 0);
    Tap("BankAccountButton");
    Play(1);
    const std::string note = TextsIn(Find("FancyAlertDialog"));
    EXPECT_THAT(note, testing::HasSubstr(fmt::format("({} so far)", held.ToString())));
    EXPECT_THAT(note, testing::HasSubstr("level 16"));
    Screenshot("offshore-locked");
}

namespace
{
// A campaign that has ascended once, played an event and climbed again, with politicians' boxes still owed.
class LateCampaign : public LayoutTest
{
public:
    // The order matters. The ascension comes first because the game restarts after it; the
    // candidate, the levels and the flags belong to the new run, and the relaunch at the end makes
    // the game start from them.
    void SetUp() override
    {
        LaunchPastOpening();
        // The level is asked of the manager, so the fixture still reaches the ascension if the
        // requirement changes.
        CandidateManager::instance().GrantLevels(AscensionManager::instance().GetRequiredMaxProgressionLevelToAscend());
        Play(3);
        AscensionManager::instance().Ascend();
        // Waits for the game to stop being ready before waiting for it to be ready again.
        // WaitUntilReady alone could return at once, while the old run still stands.
        PlayUntil([] { return !GameManager::IsReady(); });
        WaitUntilReady();
        // The politician and the candidate carry the same name, which
        // TheTeamMarksTheCandidateInPlay relies on when it looks for city_male_card.
        PoliticianManager::instance().UsePolitician(PoliticianManager::instance().GetPoliticianByName("city_male"));
        CandidateManager::instance().SelectCandidate({"city_male", "city", "male"});
        CandidateManager::instance().GrantLevels(30);
        UserManager::instance().SetFlag("userEventPlayed", true, GameMode::Default);
        PoliticianEvents::PoliticianSystemActiveTutorialEnd();
        Relaunch();
        Play(2);
    }

    // Boxes play before the window that was asked for.
    void ContinueThroughReveals()
    {
        // The first wait gives a box time to come up, and each tap is followed by another for the
        // next box. Without a box the method costs 1.5 seconds; more than ten are left standing.
        Play(1.5);
        for (int box = 0; box < 10 && IsShown("GachaBoxRevealDialog/continueButton"); ++box)
        {
            Tap("GachaBoxRevealDialog/continueButton");
            Play(1.5);
        }
    }

    // What a window leaves behind, such as the credits of the offers, is closed too.
    void CloseEverything()
    {
        // Closes one thing a round and looks again half a second later, since closing one window
        // can bring up another. The offer wall is asked about first because it is closed by its
        // own button and not by a press on back. The method returns at the first round that finds
        // nothing open.
        for (int step = 0; step < 6; ++step)
        {
            Play(0.5);
            if (IsShown("LocalOfferWall"))
                Tap("LocalOfferWall/closeButton");
            else if (DialogManager::instance().HasActiveDialog() || IsChoosingPolitician())
                PressBack();
            else
                return;
        }
    }

    static bool IsChoosingPolitician()
    {
        // The instance is tested first, as it may be null. CloseEverything asks this beside
        // HasActiveDialog, so the open panel gets its press on back too.
        return CandidateDialog::instance && CandidateDialog::instance->IsSelectPoliticianPanelOpen();
    }
};
}

INSTANTIATE_IN_BOTH_LAYOUTS(LateCampaign);

// The marker at the bar's far end counts the buttons out of sight; tapped, it brings those ahead in, and at the end
// those behind.
TEST_P(LateCampaign, TheFeatureBarCountsTheButtonsOutOfSight)
{
    Tap("candidateNav/button");
    Play(1);
    ContinueThroughReveals();
    // Builds a new list at each call, because taps and drags move the bar between the checks.
    // Buttons that are not drawn are left out, so they are not taken for buttons beyond the edge.
    const auto drawn = []
    {
        std::vector<Widget> buttons;
        for (SceneObject* button : FeatureHUDButtonsPanel::instance->buttonLayout->children())
            if (Automation::IsDrawn(button))
                buttons.emplace_back(button);
        return buttons;
    };
    // Drawn but not reachable is what counts as out of sight here, on whichever side of the bar.
    const auto outOfSight = [&drawn]
    { return std::ranges::count_if(drawn(), [](const Widget& button) { return !Automation::IsReachable(button); }); };
    // Those before the first in sight.
    const auto behindInMiddle = [&drawn]
    {
        // Both iterators must come from one vector, so the list is kept in a local. The distance
        // to the first reachable button is the number before it: with the third button the first
        // in reach, it is 2. If none is in reach, it is the number of all drawn buttons.
        const std::vector<Widget> buttons = drawn();
        return std::ranges::find_if(buttons, [](const Widget& button) { return Automation::IsReachable(button); }) -
               buttons.begin();
    };
    // The bar still stands at its beginning, so everything out of sight lies ahead. The assertion
    // also makes sure that the list is not empty when back() is called on it below.
    const auto ahead = outOfSight();
    ASSERT_GT(ahead, 0);
    Screenshot("feature-bar-late");
    EXPECT_EQ(TextOf("moreButtons/label"), fmt::format("+{}", ahead));
    EXPECT_FALSE(IsShown("moreButtons/behindLabel"));
    for (int tap = 0; tap < 6 && !Automation::IsReachable(drawn().back()); ++tap)
    {
        Tap("moreButtons");
        Play(0.5);
    }
    // The last button is in reach now, so what is out of sight lies behind, and the same label
    // must have changed over to that count.
    const auto behind = outOfSight();
    EXPECT_GT(behind, 0);
    EXPECT_EQ(TextOf("moreButtons/label"), fmt::format("+{}", behind));
    Screenshot("feature-bar-late-end");
    // One tap from the end leads back to the beginning, so the count must be the first one again.
    Tap("moreButtons");
    Play(0.5);
    EXPECT_EQ(outOfSight(), ahead);

    // Dragged half a screen on, the marker counts both ways.
    const Widget bar = Find("FeatureHUDButtonsPanel");
    const Vector2 centre = bar.stagePosition();
    // The content is dragged against the bar's direction: upwards in the Web layout, whose far end
    // is at the bottom, and to the left in the other.
    Drag(centre, centre + (layout == ScreenLayout::Web ? Vector2{0, 300} : Vector2{-300, 0}), 0.5);
    Play(1.5);
    // The two assertions make sure that the drag stopped in the middle, with buttons out of sight
    // on both sides; otherwise the counts below would prove nothing.
    ASSERT_FALSE(Automation::IsReachable(drawn().back()));
    ASSERT_GT(behindInMiddle(), 0);
    // A button that the bar's edge cuts counts as out of sight too.
    const auto counted = [this](const char* label) { return std::stoi(TextOf(label).substr(1)); };
    // The first character of a label is its plus sign, so "+4" is read as 4. An empty label makes
    // substr throw, which fails the test.
    const int counts[] = {counted("moreButtons/label"), counted("moreButtons/behindLabel")};
    EXPECT_GE(counts[1], behindInMiddle());
    EXPECT_GE(counts[0] + counts[1], outOfSight());
    // Each of the two edges can cut one button whose middle still answers a press. With three
    // buttons out of reach, the labels may add up to 3, 4 or 5.
    EXPECT_LE(counts[0] + counts[1], outOfSight() + 2);
    Screenshot("feature-bar-late-middle");
}

// The card of the candidate in play says so in place of its Use button, and it alone, also in a campaign that chose
// its candidate without a card.
TEST_P(LateCampaign, TheTeamMarksTheCandidateInPlay)
{
    // SetUp used a politician, so the tag is overwritten here to get the campaign that chose its
    // candidate without a card.
    UserManager::instance().SetTag(PoliticianManager::SELECTED_TAG, "");
    Tap("candidateNav/button");
    Play(1);
    ContinueThroughReveals();
    Tap("PoliticianButton");
    ContinueThroughReveals();
    Play(1);
    Screenshot("team-late");
    std::vector<std::string> inPlay;
    // A card may hold its button under either name, and only a part that is drawn is judged.
    for (const SelectPoliticianGridItem* card : Scene::FindComponents<SelectPoliticianGridItem>())
        for (const char* part : {"buttonUse", "buttonUseNormal"})
            if (const Widget use = card->object().FindDescendant(part); Automation::IsDrawn(use))
            {
                // The mark and the button exclude each other: a marked one must not answer a
                // press, and an unmarked one must.
                const bool marked = TextsIn(use).starts_with(Localize("politician_in_play"));
                EXPECT_EQ(use.As<Button>().IsInteractable(), !marked) << card->object().name();
                if (marked)
                    inPlay.push_back(card->object().name());
            }
    // Asks for exactly this one entry, so a second marked card fails the test as surely as none.
    EXPECT_THAT(inPlay, testing::ElementsAre("city_male_card"));
}

// A window counts as open when a press on its middle would reach it. The bars stand beside every page.
TEST_P(LateCampaign, EveryTabBadgeAndFeatureButtonOpensItsWindowFromEveryPage)
{
    // The tabs come first, in the order of their pages.
    const std::vector<std::pair<std::string, std::string>> controls{
        {"shopNav/button", "ShopDialog"},
        {"lobbiesNav/button", "InvestmentsDialog"},
        {"candidateNav/button", "CandidateDialog"},
        {"upgradesNav/button", "UpgradesDialog"},
        {"moreNav/button", "MoreDialog"},
        {"AdButton", "AdButtonDialog"},
        {"UserEventInfoButton", "UserEventPromoDialog"},
        {"GeneratedResourceButton", "AscensionResourceDialog"},
        {"PoliticianButton", "selectPoliticianContainer"},
        {"GachaBoxButton", "GachaBoxDialog"},
        {"ContractsButton", "ContractsDialog"},
        {"BankAccountButton", "OffshoreAccountDialog"},
        {"CraftingButton", "CraftingDialog"},
        {"EpicBadgesButton", "EpicBadgesDialog"},
        {"ProgressionLeaderboardButton", "ProgressionLeaderboardProfileDialog"},
        {"AscensionLeaderboardButton", "AscensionLeaderboardProfileDialog"},
        {"OfferWallButton", "LocalOfferWall"},
    };
    // The page number also serves as the index into the list, so the five tabs must stay at its
    // head and new controls go behind them.
    for (int page = MainPage::SHOP; page <= MainPage::MORE; ++page)
        for (const auto& [control, window] : controls)
        {
            // Goes back to the page under test before each control, as the control before it may
            // have turned to another page.
            Tap(controls.at(page).first);
            Play(1);
            Tap(control);
            ContinueThroughReveals();
            // An expectation and not an assertion, so one window that fails to open is named with
            // its page and the remaining pairs are still tried.
            EXPECT_TRUE(Automation::IsReachable(Find(window))) << control << " on page " << page;
            // A window left open would stand in the way of the next round's tap on a tab.
            CloseEverything();
        }
}
}
