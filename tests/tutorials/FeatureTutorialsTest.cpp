#include "economy/resources/ResourceManager.h"
#include "politics/candidate/CandidateManager.h"
#include "politics/candidate/CandidatesConfig.h"
#include "politics/politicians/PoliticianManager.h"
#include "progression/retirement/RetirementManager.h"
#include "session/user/UserManager.h"
#include "support/TutorialTest.h"
#include "ui/dialogs/DialogManager.h"
#include "tutorials/TutorialsConfig.h"
#include "items/ItemManager.h"

namespace landslide
{
namespace
{
using namespace TutorialName;

// Each lesson is played with the shipped content, and with every other tutorial already finished.
class TutorialScreens : public TutorialTest
{
public:
    void LaunchWithOnly(std::vector<std::string> lessons, int level)
    {
        keepStartingTutorials = false;
        LaunchPastOpening();
        tutorials().SetSkipAllFlag(false);
        for (const TutorialConfig& record : *tutorials().GetTutorialConfigs())
            if (record.gameMode == GameMode::Default)
                tutorials().SetTutorialFlag(record, std::ranges::count(lessons, record.name) == 0);
        CandidateManager::instance().GrantLevels(level);
        keepStartingTutorials = true;
        Relaunch();
        scene = "tutorial-" + lessons.front();
    }

    // Accepts whatever a tap on the hand makes the game ask.
    void FollowUntil(const std::function<bool()>& done)
    {
        for (int action = 0; action < 60 && !done() && !HasFatalFailure(); ++action)
        {
            Play(0.8, 0.1);
            const auto answer = std::ranges::find_if(ANSWERS, [this](const char* path) { return IsShown(path); });
            if (answer != ANSWERS.end())
                Tap(*answer);
            else if (!done())
                FollowGuide();
        }
        ASSERT_TRUE(done());
    }

    void FollowToTheEnd(const char* name)
    {
        FollowUntil([&] { return tutorials().IsTutorialFinished(name) && !IsSpeaking(); });
    }

    void ExpectFreeToPlay()
    {
        Play(0.5);
        DialogManager::instance().CloseAllActiveDialogs();
        Play(0.5);
        EXPECT_FALSE(Pointer());
        for (const char* tab : {"shopNav", "lobbiesNav", "candidateNav", "upgradesNav", "moreNav"})
            EXPECT_TRUE(CanTap(Find(fmt::format("{}/button", tab)))) << tab;
    }

private:
    static constexpr std::array ANSWERS{"ConfirmDialog/acceptButton", "FancyConfirmDialog/acceptButton",
                                        "SurpriseBoxesRevealDialog/continueButton"};
};
INSTANTIATE_IN_BOTH_LAYOUTS(TutorialScreens);

struct Lesson
{
    const char* name;
    int level;
    // The taps that bring its moment about.
    std::vector<const char*> taps;
    // Something that the narrator must say; null for a silent one.
    const char* speech;
    void (*prepare)() = [] {};
};

const std::vector<Lesson> LESSONS{
    {ADS, 2, {}, "ftue_ads_2"},
    {SPELLS, 4, {"candidateNav/button"}, nullptr},
    {POLITICIAN_SYSTEM_ACTIVE, 8, {}, "politician_system_active_tutorial_step2"},
    {POLITICIAN_SYSTEM_ACTIVE_BY_CLAIM, 8, {}, "politician_system_active_by_claim_tutorial_step2", [] { RetirementManager::instance().OnRetireByClaim(); }},
    {POLITICIAN_SELECTION_PANEL, 8, {"candidateNav/button", "PoliticianButton"}, "politician_selection_panel_tutorial_step2"},
    {POLITICIAN_SELECTION_PANEL_CLOSE, 8, {"candidateNav/button", "PoliticianButton", "politicianPanelCloseButton"}, "politician_selection_panel_close_tutorial_step1"},
    {POLITICIAN_UPDATE, 8, {"candidateNav/button", "PoliticianButton", "paige_turner_card/detailsButton"}, "politician_upgrade_tutorial_step2",
     [] { ItemManager::instance().AddItem("paige_turner", 1); }},
    {INVESTMENT_SPEED_BOOST, 2, {"runButton"}, "ftue_investment_speed_boost_2"},
};
}

TEST_P(TutorialScreens, EachLessonWaitsForItsMomentAndLeadsToItsEnd)
{
    for (const Lesson& lesson : LESSONS)
    {
        SCOPED_TRACE(lesson.name);
        LaunchWithOnly({lesson.name}, lesson.level);
        lesson.prepare();
        for (const char* path : lesson.taps)
        {
            EXPECT_FALSE(IsSpeaking());
            Tap(path);
        }
        FollowToTheEnd(lesson.name);
        EXPECT_TRUE(!lesson.speech || Heard(lesson.speech));
        ExpectFreeToPlay();
        Quit();
        std::filesystem::remove_all(DataFolder());
    }
}

TEST_P(TutorialScreens, TheBoxesOfEarlierElectionsArriveWithThePoliticians)
{
    LaunchWithOnly({POLITICIAN_SYSTEM_ACTIVE}, 7);
    Play(1);
    EXPECT_FALSE(IsSpeaking());
    CandidateManager::instance().GrantLevels(1);
    PlayUntil([this] { return IsSpeaking(); });
    EXPECT_TRUE(tutorials().IsTutorialFinished(POLITICIAN_SYSTEM_ACTIVE));
    EXPECT_GE(PoliticianManager::instance().CalculatePendingPulls(), 3);
}

TEST_P(TutorialScreens, TheAccountWindowOpensOnlyAfterTheSpeech)
{
    if (layout == ScreenLayout::Web)
        GTEST_SKIP() << "The web layout has no account button.";
    LaunchWithOnly({BRIMWELL}, 1);
    Tap("moreNav/button");
    Tap("brimwellButton");
    ReadBubble();
    EXPECT_FALSE(IsShown("AccountWindow"));
    ReadBubble();
    PlayUntil([this] { return IsShown("AccountWindow"); });
}
}
