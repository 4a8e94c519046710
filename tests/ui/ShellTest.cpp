/*
 * Checks the pager and what stands around it: the tabs, swiping, the rebuilding of pages after a
 * restart, the buy amount and the mark on a tab. Each test starts past the opening, on the
 * investments page. Page() tells which page is selected at once, while PageInView() lets time pass
 * and finds the page by its place on the stage, so the latter also proves that the turn has ended.
 * Signals that follow the game's state with a delay are awaited with a time limit.
 */
#include "politics/candidate/CandidateManager.h"
#include "support/GameTest.h"

#include "core/lifecycle/GameManager.h"
#include "core/storage/LocalStorage.h"
#include "economy/resources/ResourceManager.h"
#include "engine/input/Automation.h"
#include "engine/scene/Binder.h"
#include "session/settings/UserGameSettingsManager.h"
#include "session/settings/views/GameSettingsDialog.h"
#include "ui/UIUtil.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/shell/DialogGrid.h"
#include "ui/shell/NavigationPanel.h"
#include "ui/shell/PointsPanel.h"
#include "ui/shell/UIManager.h"

namespace landslide
{
namespace
{
class ShellTest : public LayoutTest
{
public:
    void SetUp() override { LaunchPastOpening(); }

    static int Page() { return DialogGrid::instance->GetSelectedIndex(); }

    // The page that has come to rest in the pager's window.
    int PageInView()
    {
        // The turn gets 1.5 seconds to end; then the page whose centre lies within one unit of the
        // grid's own is the one in view. If the pager has stopped between two pages, the result is
        // -1, which matches none of them.
        Play(1.5);
        for (SceneObject* page : DialogGrid::instance->gridLayoutGroup->children())
            if ((Widget(page).stagePosition() - DialogGrid::instance->view().stagePosition()).Length() < 1)
                return page->GetSiblingIndex();
        return -1;
    }

    // A negative distance drags to the left and so asks for the next page, a positive one for the
    // page before. The two frames let the grid take the gesture in before a test asks for Page().
    void Swipe(float distance)
    {
        Drag({0, 100}, {distance, 100});
        Frames(2);
    }
};
}

INSTANTIATE_IN_BOTH_LAYOUTS(ShellTest);

TEST_P(ShellTest, TabsTurnThePager)
{
    EXPECT_EQ(PageInView(), MainPage::LOBBIES);
    Tap("moreNav/button");
    EXPECT_EQ(PageInView(), MainPage::MORE);
    // A page out of view is not drawn.
    EXPECT_FALSE(IsShown("InvestmentsDialog"));
    // The label is a second sign of the turn: the tab turned to shows its own, and the tab left
    // behind has put its label away.
    EXPECT_TRUE(IsShown("moreNav/label"));
    EXPECT_FALSE(IsShown("lobbiesNav/label"));
    Tap("shopNav/button");
    EXPECT_EQ(PageInView(), MainPage::SHOP);
}

// A lesson shuts the tabs that would lead away from it, and a tap on one of them is answered with a shake of the head.
TEST_P(ShellTest, AShutTabAnswersATapAndStaysWhereItIs)
{
    const int page = Page();
    NavigationPanel::instance->ToggleMoreNav(false);
    // Both shapes of window are tried within one run, so the answer is also checked after a change
    // of shape while the tab is shut.
    for (const auto& [width, height] : {std::pair{640, 360}, {360, 640}})
    {
        Automation::ResizeWindow(width, height);
        Play(0.5);
        Tap("moreNav/button");
        // Asked straight after the tap, while the icon is still tilted. A second later it must
        // stand upright again, with the page unchanged.
        EXPECT_NE(Find("moreNav/icon").rotation(), 0) << width << "x" << height;
        Play(1);
        EXPECT_EQ(Find("moreNav/icon").rotation(), 0);
        EXPECT_EQ(Page(), page);
    }
    Screenshot("shell-shut-tab");

    NavigationPanel::instance->ToggleMoreNav(true);
    Tap("moreNav/button");
    Play(0.5);
    EXPECT_EQ(Page(), MainPage::MORE);
}

// Nobody reads a page out of sight, so it waits; it is up to date in the frame that brings it back into view, each
// time it comes back, however soon.
TEST_P(ShellTest, APageOutOfSightCatchesUpEachTimeItComesIntoView)
{
    // The page is reached through the grid's children and not by what is shown, because it is out
    // of sight here.
    const SceneObject* more = DialogGrid::instance->gridLayoutGroup->GetChild(MainPage::MORE);
    const Label followers = Widget(more->FindDescendant("prestigeCount")).As<Label>();
    const std::string before = followers.text();
    ResourceManager::instance().SetResource(ResourceType::PRESTIGE, 3);
    Play(2);
    // Two seconds after the change the hidden label still holds its old text, which shows that the
    // page waits.
    EXPECT_EQ(followers.text(), before);
    // The first round shows the 3 that was set while the page was hidden; the second, with 7,
    // shows that the page catches up on a later return too.
    for (const int count : {3, 7})
    {
        ResourceManager::instance().SetResource(ResourceType::PRESTIGE, count);
        Tap("moreNav/button");
        // PlayUntil stops as soon as the label is shown, and the text is compared with no more
        // time played, so a label that is late by a moment fails.
        ASSERT_TRUE(PlayUntil([&] { return IsShown("MoreDialog/prestigeCount"); }, 2));
        EXPECT_EQ(TextOf("MoreDialog/prestigeCount"), std::to_string(count) + " followers");
        Tap("lobbiesNav/button");
        // The page must be gone before the next count is set, or the label would change in plain
        // view and prove nothing.
        ASSERT_TRUE(PlayUntil([&] { return !IsShown("MoreDialog/prestigeCount"); }, 2));
    }
}

TEST_P(ShellTest, SwipingIsASettingThatSurvivesARelaunch)
{
    // Swiping is off to begin with, so even a long swipe leaves the page where it is.
    Swipe(-300);
    EXPECT_EQ(Page(), MainPage::LOBBIES);

    DialogManager::instance().StackDialog<GameSettingsDialog>();
    Play(0.4);
    Tap("GameSettingsDialog/disableSwipeBtn");
    // The setting is on now, but its window is still open, and a swipe must not turn the page
    // behind it.
    Swipe(-300);
    EXPECT_EQ(Page(), MainPage::LOBBIES);

    Relaunch();
    // Three cases in which the page stays or turns after the relaunch: 60 units are too short, 300
    // towards the shut shop lead nowhere, and 300 the other way turn to the candidate. The last
    // proves that the setting was kept.
    Swipe(-60);
    EXPECT_EQ(Page(), MainPage::LOBBIES);
    NavigationPanel::instance->ToggleShopNav(false);
    Swipe(300);
    EXPECT_EQ(Page(), MainPage::LOBBIES);
    Swipe(-300);
    EXPECT_EQ(PageInView(), MainPage::CANDIDATE);
}

TEST_P(ShellTest, ARestartRebuildsThePagesAndAPhoneOpensANewRunOnTheCandidate)
{
    const auto restart = [this]
    {
        // The loading panel must be up as soon as the task has been started, before any time is
        // played.
        GameManager::instance().StartTask(GameManager::instance().SoftRestart(false));
        EXPECT_TRUE(IsShown("loadingPanel"));
        WaitUntilReady();
    };
    restart();
    EXPECT_EQ(PageInView(), MainPage::LOBBIES);
    EXPECT_TRUE(IsShown("InvestmentsDialog"));

    CandidateManager::instance().ResetCandidate();
    // The flag goes into storage before the restart, where the rebuilt grid can find it.
    LocalStorage::Set(DialogGrid::JUST_DID_PRESTIGE, true);
    restart();
    EXPECT_EQ(PageInView(), UIManager::IsMobile() ? MainPage::CANDIDATE : MainPage::LOBBIES);
}

// Only the page that shows is built before the loading panel goes; the others follow, the one turned to first.
TEST_P(ShellTest, ThePagesOutOfSightAreBuiltAfterTheStartTheOneTurnedToFirst)
{
    // The grid has a child for each page from the start; the dialog inside it is null until the
    // page is built.
    const auto pageDialog = [](int index)
    { return DialogGrid::instance->gridLayoutGroup->GetChild(index)->GetComponentInChildren<BaseDialog>(); };
    GameManager::instance().StartTask(GameManager::instance().SoftRestart(false));
    // Goes on as soon as the game is ready, to catch the moment at which a page out of sight has
    // not been built.
    ASSERT_TRUE(PlayUntil([] { return GameManager::IsReady(); }, 120));
    EXPECT_TRUE(pageDialog(MainPage::LOBBIES));
    EXPECT_FALSE(pageDialog(MainPage::UPGRADES));
    DialogGrid::instance->ShowIndex(MainPage::MORE);
    // Looks after every frame, so UPGRADES being built ahead of the page turned to is noticed.
    // After 100 frames the loop gives up, and the check of all pages below decides.
    for (int frame = 0; frame < 100 && !pageDialog(MainPage::MORE); ++frame)
    {
        EXPECT_FALSE(pageDialog(MainPage::UPGRADES));
        Frames();
    }
    Play(2);
    for (int index = MainPage::SHOP; index <= MainPage::MORE; ++index)
        EXPECT_TRUE(pageDialog(index)) << index;
}

TEST_P(ShellTest, TheBuyAmountCyclesAndGivesWayToArrivingGold)
{
    // The amount starts at one, so six taps go once round and end on "Buy ×1" again.
    for (const char* text : {"Buy ×10", "Buy ×25", "Buy ×100", "Next rank", "Buy max", "Buy ×1"})
    {
        Tap("buyAmountContainer");
        Frames(2);
        EXPECT_EQ(TextOf("buyAmountLabel"), text);
    }
    // The gold takes the place of the buy amount for a while. The wait is the panel's own duration
    // with 0.2 seconds to spare, so it follows if that constant changes.
    ResourceManager::instance().ModifyResource("Premium", 5);
    Frames(3);
    EXPECT_FALSE(IsShown("buyAmountContainer"));
    Play(PointsPanel::PREMIUM_CONTAINER_ANIMATE_DURATION + 0.2);
    EXPECT_TRUE(IsShown("buyAmountContainer"));
}

TEST_P(ShellTest, TheInvestmentsTabIsMarkedWhileAFloorCanBeOpened)
{
    const Widget holder = Find("lobbiesNav/redDot");
    ResourceManager::instance().SetResource("Points", 1'000'000);
    // The dot may follow the balance some seconds later, so both directions wait for it up to a
    // limit instead of asking at once.
    EXPECT_TRUE(PlayUntil([&] { return UIUtil::HasVisibleNotificationDot(holder); }, 6));
    ResourceManager::instance().SetResource("Points", 0);
    EXPECT_TRUE(PlayUntil([&] { return !UIUtil::HasVisibleNotificationDot(holder); }, 7));
}
}
