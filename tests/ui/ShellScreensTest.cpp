/*
 * Walks through the loading panel, the frame around the pages, the windows, the keyboard and the
 * narrator in both layouts. Each test launches the game itself, brings a screen up, lets time pass
 * so that it can settle, and takes a screenshot. Between the pictures it checks facts that can be
 * told exactly, such as texts, sprites, scroll positions and focus. Windows are opened on top of
 * one another, so the order of the taps that close them matters.
 */
#include "support/GameTest.h"

#include "core/assets/SpriteManager.h"
#include "core/localization/LocalizationManager.h"
#include "economy/resources/ResourceManager.h"
#include "engine/input/Keyboard.h"
#include "session/settings/views/GameSettingsDialog.h"
#include "tutorials/TutorialManager.h"
#include "ui/UIUtil.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/help/GameHelpDialog.h"
#include "ui/help/GameHelpManager.h"
#include "ui/help/StatsDialog.h"
#include "ui/overlays/ToasterManager.h"
#include "ui/overlays/ToolTipManager.h"
#include "ui/shell/UIManager.h"

namespace landslide
{
IN_BOTH_LAYOUTS(ShellScreens);

TEST_P(ShellScreens, LoadingAndFrame)
{
    BeginLaunch();
    // BeginLaunch leaves the game still loading, so the panel can be caught. The label is also
    // asked for its text, as it may be shown before it has any.
    PlayUntil([this] { return IsShown("loadingText") && !TextOf("loadingText").empty(); });
    Screenshot("loading");
    WaitUntilReady();
    // Lessons are put out of the way so that none of them stands over the frame in the pictures.
    TutorialManager::instance().SkipAllTutorials();
    Play(1);
    EXPECT_FALSE(IsShown("loadingPanel"));
    Screenshot("frame");

    // The toast, the tooltip and the dot are all put up before the one wait below, so that a
    // single picture shows them together.
    ResourceManager::instance().ModifyResource("Points", BigInteger(1234567890));
    Tap("upgradesNav/button");
    ToasterManager::instance().ShowToaster(ToasterType::TrophyUnlocked, "Trophy unlocked", "Shake a thousand hands.");
    ToolTipManager::instance().ShowToolTip(Find("pointsLabel"), "Cash pays for nearly everything.",
                                           ToolTipAlignment::Bottom);
    UIUtil::SetNotificationDotVisibility(Find("shopNav/redDot"), true);
    Play(1);
    // The sum is cut after three decimals and not rounded: 1,234,567,890 is 1.23456789 billion,
    // which rounding would turn into 1.235.
    EXPECT_EQ(TextOf("pointsLabel"), "$1.234B");
    Screenshot("frame-overlays");
}

TEST_P(ShellScreens, Windows)
{
    LaunchPastOpening();
    DialogManager::instance().StackDialog<GameSettingsDialog>();
    Play(0.5);
    Screenshot("settings");
    Scene::FindComponent<ToasterWindow>()->ShowToaster(ToasterType::TrophyUnlocked, "Trophy won!",
                                                       "Shake a thousand hands.");
    Play(1);
    // It waits: over the window, it would hide the bar or the first setting.
    EXPECT_EQ(Scene::FindComponent<ToasterWindow>()->state(), ToasterWindow::ToasterState::Waiting);
    // Both questions are asked for at once and answered in turn: first the confirm, then the
    // alert.
    DialogHelper::DisplayConfirm(
        {.titleText = "Recount", .messageText = "Count every ballot again? It takes a while."});
    DialogHelper::DisplayAlert("Recount done", "You still won. The other side would like a third opinion.");
    Play(0.5);
    Screenshot("confirm");
    Tap("ConfirmDialog/acceptButton");
    Play(0.5);
    Screenshot("alert");
    Tap("AlertDialog/okButton");

    // The Handbook, opened from the More page, wears the book that opens it, and not the question mark that help
    // buttons wear: its emblem is no button.
    DialogManager::instance().CloseAllActiveDialogs();
    Play(0.5);
    Tap("moreNav/button");
    Play(0.5);
    // The sprite is read from the button before the tap and compared with the window's icon, so
    // the picture itself may change as long as both change together.
    const std::string book = Find("MoreDialog/helpButton").Get<std::string>("sprite");
    Tap("MoreDialog/helpButton");
    Play(0.5);
    EXPECT_EQ(Find("GameHelpDialog").Get<std::string>("icon"), book);
    Screenshot("help");
    // The Handbook opens on its first page, so one step back goes round to the last and one step
    // on returns to the first. The 13 is written out: a page added to the Handbook changes both
    // texts.
    Tap("GameHelpDialog/previousButton");
    EXPECT_EQ(TextOf("GameHelpDialog/pageLabel"), "13 / 13");
    Tap("GameHelpDialog/nextButton");
    EXPECT_EQ(TextOf("GameHelpDialog/pageLabel"), "1 / 13");
    // Every feature of the campaign has its page, in words of its own and with a picture.
    const GameHelpManager& help = GameHelpManager::instance();
    std::set<std::string> titles;
    // Walks from name to name, with the number of pages as its limit, so each round needs a
    // GetNextPage that leads on to a page not seen yet.
    std::string name = help.GetFirstPage();
    for (int page = 0; page < help.GetMaxPages(); ++page, name = help.GetNextPage(name))
    {
        // The keys are made of a prefix and the page's name: the page "team" needs
        // GameHelpTitle_team, GameHelpHint_team and GameHelpDesc_team.
        for (const char* text : {"GameHelpTitle_", "GameHelpHint_", "GameHelpDesc_"})
            EXPECT_TRUE(LocalizationManager::instance().HasText(text + name)) << text << name;
        // Inserting a title that is already in the set gives false, so two pages with the same
        // title fail here, as does a walk that comes back to a page too early.
        EXPECT_TRUE(titles.insert(help.GetHelpTitle(name)).second) << name;
        EXPECT_FALSE(SpriteManager::instance().GetGameHelpSprite(name).file.empty()) << name;
    }
    for (const char* page : {"team", "contracts", "events"})
    {
        EXPECT_GT(help.GetPageIndex(page, true), 0) << page;
        DialogManager::Open<GameHelpDialog>(page, false);
        Play(0.5);
        Screenshot(std::string("help-") + page);
    }

    // Opened while the Handbook is still up, so that closing the statistics must bring the
    // Handbook back into view.
    DialogManager::Open<StatsDialog>();
    Play(0.5);
    EXPECT_EQ(TextOf("DialogFrame/titleText"), "STATISTICS");
    Screenshot("stats");
    Tap("DialogFrame/closeButton");
    EXPECT_TRUE(IsShown("GameHelpDialog"));
}

// The keyboard's ring stands out on any button of a question, and the arrows scroll the page's list.
TEST_P(ShellScreens, TheKeyboard)
{
    LaunchPastOpening();
    Tap("shopNav/button");
    Play(1);
    ScrollView list;
    // A list qualifies if it has something to scroll and is in view; of several, the last is
    // taken. Without one the assertion stops the test, as there would be no position to compare.
    for (const ScrollView& candidate : Find("ShopDialog").FindAll<ScrollView>())
        if (candidate.Get<float>("rangeY") > 0 && candidate.IsInView())
            list = candidate;
    ASSERT_TRUE(list);
    const float top = list.Get<float>("contentY");
    PressKey("Down");
    Play(0.5);
    EXPECT_GT(list.Get<float>("contentY"), top);
    // One press up must undo one press down exactly, back to the position noted before.
    PressKey("Up");
    Play(0.5);
    EXPECT_EQ(list.Get<float>("contentY"), top);

    DialogHelper::DisplayConfirm(
        {.titleText = "Recount", .messageText = "Count every ballot again? It takes a while."});
    Play(0.5);
    PressKey("Tab");
    Play(0.2);
    Screenshot("keyboard-ring");
    // Nothing had the focus before the question came up, so a single Tab must be enough to give it
    // to a button.
    const Button focused = Keyboard::Focused();
    ASSERT_TRUE(focused);
    // A tap elsewhere puts the ring away.
    TapAt(Find("ConfirmDialog/messageText").stagePosition());
    EXPECT_FALSE(Keyboard::Focused());
    EXPECT_TRUE(IsShown("ConfirmDialog"));
}

TEST_P(ShellScreens, Narrator)
{
    // Launched without skipping the opening, as the narrator is the subject here. The lessons that
    // are running are destroyed first, so that the one triggered next speaks alone.
    Launch();
    TutorialManager::instance().DestroyAllActiveTutorials();
    TutorialManager::instance().TryTriggerTutorial(TutorialName::CONTRACTS);
    Play(1.6);
    Screenshot("narrator-speech");
    DialogManager::instance().CloseAllActiveDialogs();

    DialogHelper::DisplayFancyConfirm(
        {.messageText = "Retire to the porch? The porch has missed you.", .forceClose = true},
        NarratorState::notification, "country");
    Play(0.6);
    Screenshot("narrator-confirm");
    Tap("FancyConfirmDialog/closeXButton");

    // Texts and sums are written out here, so the picture stays the same whatever the campaign has
    // earned.
    FancyConfirmWelcomeBackDialog::OptionsWithButtonDescription offer{
        {.titleText = "Welcome back",
         .messageText = "The volunteers raised $4.2M while you were out.",
         .acceptButtonIconSprite = SpriteManager::instance().GetSprite("icon_video"),
         .acceptButtonText = "Double it",
         .cancelButtonIconSprite = SpriteManager::instance().GetSprite("resource_premium"),
         .cancelButtonText = "20"},
        "$8.4M",
        "$12.6M"};
    DialogHelper::DisplayFancyWelcomeBack(offer, NarratorState::money_b);
    Play(0.6);
    Screenshot("narrator-welcome");
}
}
