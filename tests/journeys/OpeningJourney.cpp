#include "core/localization/LocalizationManager.h"
#include "economy/investments/InvestmentManager.h"
#include "economy/investments/views/InvestmentGridItem.h"
#include "economy/investments/views/InvestmentsDialog.h"
#include "economy/resources/ResourceManager.h"
#include "engine/time/Time.h"
#include "politics/candidate/CandidateManager.h"
#include "progression/retirement/RetirementManager.h"
#include "progression/upgrades/UpgradeManager.h"
#include "progression/upgrades/views/UpgradeGridItem.h"
#include "progression/upgrades/views/UpgradesDialog.h"
#include "services/LocalServices.h"
#include "session/SessionManager.h"
#include "session/backend/PlayFabManager.h"
#include "session/platform/PlatformUtil.h"
#include "session/user/UserManager.h"
#include "support/TutorialTest.h"
#include "tutorials/TutorialPointer.h"
#include "tutorials/TutorialScreen.h"
#include "tutorials/TutorialsConfig.h"
#include "tutorials/narrator/AnnouncementDialog.h"
#include "tutorials/opening/FTUETutorial.h"

namespace landslide
{
namespace
{
using Step = FTUETutorial::FTUETutorialStep;

class OpeningScreens : public TutorialTest, public testing::WithParamInterface<ScreenLayout>
{
public:
    OpeningScreens() { layout = GetParam(); }

    static Step CurrentStep()
    {
        for (const Ref<BaseTutorial>& tutorial : tutorials().activeTutorials)
            if (const auto* opening = dynamic_cast<FTUETutorial*>(tutorial.get()))
                return opening->currentStep();
        return Step::None;
    }

    // About two taps a second. The choice of a candidate is the only one that no hand makes for the player.
    void Act()
    {
        if (!FollowGuide() && CurrentStep() == Step::SelectCandidate)
        {
            Tap("country_female_card/buttonUseNormal");
            Tap("FancyConfirmDialog/acceptButton");
        }
        Play(0.45, 0.15);
    }

    // From a new game to the step at which she has chosen her candidate and the lesson will ask for handshakes.
    void ReachTheHandshakes()
    {
        Launch();
        for (int action = 0; action < 400 && CurrentStep() != Step::TapCandidate; ++action)
            Act();
        ASSERT_EQ(CurrentStep(), Step::TapCandidate);
    }

    void PlayOpening(const std::function<void(Step)>& onNewStep = [](Step) {})
    {
        std::set<Step> seen;
        for (int action = 0; !tutorials().IsFTUEFinished(); ++action)
        {
            ASSERT_LT(action, 600) << "Stuck in step " << static_cast<int>(CurrentStep());
            if (const Step step = CurrentStep(); seen.insert(step).second)
                onNewStep(step);
            Act();
            ASSERT_FALSE(HasFatalFailure());
        }
        while (IsSpeaking())
            ReadBubble();
    }

    void ExpectNothingLocked()
    {
        Play(0.5);
        EXPECT_FALSE(Pointer());
        for (const char* tab : {"shopNav", "lobbiesNav", "candidateNav", "upgradesNav", "moreNav"})
            EXPECT_TRUE(CanTap(Find(fmt::format("{}/button", tab))) && !Find(tab).Get<bool>("locked")) << tab;
        EXPECT_TRUE(IsShown("adContainer"));
        const InvestmentsDialog& building = *InvestmentsDialog::instance;
        for (const auto& [name, floor] : building.investmentGridItemsByName)
            EXPECT_FALSE(floor->isPurchaseLocked) << name;
        EXPECT_LT(building.GetInvestmentGridItem(FTUETutorial::SECOND_FLOOR)->object().GetSiblingIndex(),
                  building.GetInvestmentGridItem(FTUETutorial::FIRST_FLOOR)->object().GetSiblingIndex());
    }
};
INSTANTIATE_IN_BOTH_LAYOUTS(OpeningScreens);
}

TEST_P(OpeningScreens, ANewcomerFollowsTheHandToTheFirstHandshakesWithinFiveMinutes)
{
    Launch();
    const double start = Time::RealTime();
    std::vector<Step> steps;
    std::string seatShown;
    PlayOpening(
        [&](Step step)
        {
            scene = fmt::format("opening-{:02}", steps.size());
            steps.push_back(step);
            if (step == Step::TapToCollect)
                EXPECT_LT(Time::RealTime() - start, 10);
            if (step == Step::WrapUp)
                seatShown = TextOf("currentSeatText");
        });
    RecordProperty("seconds", static_cast<int>(Time::RealTime() - start));
    EXPECT_LT(Time::RealTime() - start, 300);
    EXPECT_THAT(steps, testing::ElementsAre(Step::FirstInvestment, Step::TapToCollect, Step::TappedCollect,
                                            Step::SecondInvestment, Step::RankUp, Step::EnableUpgradeToHireInfluencer,
                                            Step::HireInfluencer, Step::BackToInvestmentsToSeeAutomatedFloors,
                                            Step::SelectCandidate, Step::TapCandidate, Step::WrapUp));
    EXPECT_TRUE(CandidateManager::instance().HasAlignment("country"));
    EXPECT_THAT(heard, testing::Contains(testing::HasSubstr(seatShown + " today"))) << "The farewell names the seat.";
    ExpectNothingLocked();

    scene.clear();
    UserManager::instance().ModifySavedStat(RetirementManager::STAT_POINTS_GAINED,
                                            RetirementManager::instance().GetPrestigeGainRate() * 10000);
    Tap("moreNav/button");
    Play(2);
    Tap("MoreDialog/retireButton");
    while (IsSpeaking())
        ReadBubble();
    Tap("RetirementDialog/retireButton");
    WaitUntilReady();
    Relaunch();
    EXPECT_GT(ResourceManager::instance().GetResource(ResourceType::PRESTIGE), 0);
    EXPECT_EQ(CurrentStep(), Step::None);
}

// She speaks of what the hand points at, so her bubble leaves it in sight, and the hand leaves its texts clear in
// every frame.
TEST_P(OpeningScreens, TheBubbleAndTheHandStandBesideWhatTheyPointAt)
{
    Launch();
    int speechesAtAHand = 0;
    for (int action = 0; !tutorials().IsFTUEFinished() && action < 600 && !HasFatalFailure(); ++action)
    {
        for (const TutorialHand* hand : Scene::FindComponents<TutorialHand>())
        {
            const Widget target = hand->object().parent();
            if (const Widget bubble = Find("AnnouncementDialog/messageContainer"); bubble && bubble.scale().y == 1)
            {
                ++speechesAtAHand;
                EXPECT_FALSE(bubble.ContainsStagePoint(hand->view().stagePosition())) << target->name();
                EXPECT_FALSE(Overlap(bubble, hand->view().FindFirst<Image>())) << target->name();
                // The candidate is too tall for the bubble to pass.
                EXPECT_TRUE(target->name() == "characterParent" || !Overlap(bubble, target)) << target->name();
            }
            if (Automation::IsDrawn(hand->view()))
                ExpectTextInSight(hand->view());
        }
        Act();
    }
    EXPECT_GT(speechesAtAHand, 3);
}

// Once her bubble closes, nothing of it stands in the way of the tap that she asks for, however quickly it comes.
TEST_P(OpeningScreens, TheButtonSheNamesTakesATapAsSoonAsHerBubbleCloses)
{
    Launch();
    for (int action = 0; action < 300 && !(CurrentStep() == Step::HireInfluencer && IsSpeaking()); ++action)
        Act();
    ASSERT_EQ(CurrentStep(), Step::HireInfluencer);
    ASSERT_TRUE(IsSpeaking());
    Play(AnnouncementDialog::DISMISS_DELAY + 0.5);
    Tap("AnnouncementDialog/continueButton");
    const Button free = UpgradesDialog::instance->GetUpgradeGridItem(TutorialManager::FIRST_INFLUENCER)->buyButton;
    double waited = 0;
    for (const double after : {0.1, 0.5, 1.0})
    {
        Play(after - std::exchange(waited, after));
        ASSERT_TRUE(CanTap(free) && free.IsInteractable()) << after << " s after";
    }
    Tap(free);
    Play(0.5);
    EXPECT_TRUE(UpgradeManager::instance().HasBoughtInfluencer(TutorialManager::FIRST_INFLUENCER));
}

TEST_P(OpeningScreens, QuittingAtEveryStepNeverTrapsThePlayer)
{
    Launch();
    PlayOpening([this](Step) { Relaunch(60); });
    ExpectNothingLocked();
}

TEST_P(OpeningScreens, WithoutInfluencersItEndsOnTheUpgradesPage)
{
    EditContent("data/config/investments.json",
                [](Json& config)
                {
                    for (Json& investment : config.at("investments").as_array())
                        investment.as_object().erase("upgradeNameToAutocollect");
                });
    Launch();
    PlayOpening();
    EXPECT_TRUE(Heard("ftue_basic_first_investment_2"));
    EXPECT_FALSE(Heard("ftue_basic_hireInfluencer_1"));
    EXPECT_TRUE(Heard("ftue_upgrades_1"));
    ExpectNothingLocked();
}

// A floor that the lesson holds back says so when it is tapped, though its price is in hand, and stays unbought.
TEST_P(OpeningScreens, ABuyHeldBackByTheLessonSaysWhy)
{
    Launch();
    for (int action = 0; action < 200 && !(CurrentStep() == Step::SecondInvestment && !IsSpeaking()); ++action)
        Act();
    ASSERT_EQ(CurrentStep(), Step::SecondInvestment);
    ResourceManager::instance().ModifyResource(ResourceType::POINTS, 1000);
    Play(0.5);
    const int owned = InvestmentManager::instance().GetInvestmentAmount(FTUETutorial::FIRST_FLOOR);
    Tap(fmt::format("{}/buyButton", FTUETutorial::FIRST_FLOOR));
    Play(0.5);
    EXPECT_TRUE(IsShown("ToolTipWindow"));
    EXPECT_EQ(TextOf("ToolTipWindow/toolTipText"), Localize("ToolTip_HeldByLesson"));
    Screenshot("opening-held-buy");
    EXPECT_EQ(InvestmentManager::instance().GetInvestmentAmount(FTUETutorial::FIRST_FLOOR), owned);
}

// The floors fill the first bars within a second: her handshakes are taps that shake hands all the same, and the seat
// waits for the first tap after them. So do the taps of a player who goes on tapping her as soon as she is chosen,
// before the lesson speaks.
TEST_P(OpeningScreens, TheHandshakesSheAsksForWinNoSeat)
{
    ASSERT_NO_FATAL_FAILURE(ReachTheHandshakes());
    CandidateManager& candidate = CandidateManager::instance();
    const int seat = candidate.GetCandidateLevel();
    for (int tap = 0; tap < 30 && !IsSpeaking(); ++tap)
    {
        Tap("candidateButton");
        Play(0.1);
    }
    PlayUntil([&candidate] { return candidate.IsGoalReached(); }, 5);
    for (int action = 0; action < 100 && CurrentStep() == Step::TapCandidate; ++action)
    {
        if (action == 10)
            Screenshot("opening-handshakes");
        Act();
    }
    EXPECT_EQ(candidate.GetCandidateLevel(), seat);
    PlayOpening();
    Screenshot("opening-after-handshakes");
    ASSERT_TRUE(candidate.IsGoalReached());
    Tap("candidateButton");
    Play(3);
    EXPECT_EQ(candidate.GetCandidateLevel(), seat + 1);
}

// Skipped during the handshakes, the lesson no longer holds the seat: the next tap at a full bar wins it.
TEST_P(OpeningScreens, SkippingTheHandshakesLetsAFullBarWin)
{
    ASSERT_NO_FATAL_FAILURE(ReachTheHandshakes());
    CandidateManager& candidate = CandidateManager::instance();
    const int seat = candidate.GetCandidateLevel();
    ASSERT_TRUE(PlayUntil([this, &candidate] { return candidate.IsGoalReached() && IsSpeaking(); }, 5));
    tutorials().SkipAllTutorials();
    ExpectNothingLocked();
    Tap("candidateButton");
    Play(3);
    EXPECT_EQ(candidate.GetCandidateLevel(), seat + 1);
}

TEST_P(OpeningScreens, SkippingItHalfwayUndoesItsLocks)
{
    Launch();
    for (int action = 0; action < 200 && CurrentStep() != Step::SecondInvestment; ++action)
        Act();
    ASSERT_TRUE(IsSpeaking());
    tutorials().SkipAllTutorials();
    ExpectNothingLocked();
}

// A sign-out begins a new campaign, which is taught as a first launch is; its lesson leaves the way to the account open,
// and signing in again leaves the lesson behind with the newcomer.
TEST_P(OpeningScreens, ASignOutsNewCampaignIsTaughtAndTheAccountStaysInReach)
{
    LaunchPastOpening();
    LocalPublisher& publisher = game().services().publisher;
    // The guest's campaign moves into the new account.
    publisher.SignIn("Ada");
    PlayUntil([] { return PlayFabManager::instance().customId.empty(); });
    ASSERT_FALSE(tutorials().IsAnyTutorialActive());
    SessionManager::instance().SaveUserImmediately();
    PlayUntil([] { return !SessionManager::instance().savingUser(); });

    publisher.SignOut();
    PlayUntil([] { return !GameManager::IsReady(); });
    WaitUntilReady();
    PlayUntil([this] { return IsSpeaking(); });
    EXPECT_EQ(CurrentStep(), Step::FirstInvestment);
    ReadBubble();
    EXPECT_TRUE(Heard("ftue_basic_first_investment_1"));
    EXPECT_FALSE(Find("moreNav").Get<bool>("locked"));

    Tap("moreNav/button");
    Play(1);
    EXPECT_TRUE(TutorialScreen::IsOnPage(MainPage::MORE));
    // The web's portal keeps the accounts, so its page has no button for them.
    if (!PlatformUtil::isWeb())
    {
        Tap("brimwellButton");
        while (!IsShown("AccountWindow") && IsSpeaking())
            ReadBubble();
        PlayUntil([this] { return IsShown("AccountWindow"); });
        Tap("AccountWindow/knownAccount");
    }
    else
        publisher.SignIn("Ada");
    PlayUntil([] { return !GameManager::IsReady(); });
    WaitUntilReady();
    EXPECT_EQ(CurrentStep(), Step::None);
    Tap("lobbiesNav/button");
    ExpectNothingLocked();
}
}
