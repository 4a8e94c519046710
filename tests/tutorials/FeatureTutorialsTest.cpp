/*
 * Plays the feature lessons in the real game and checks that they start at their moment, can be
 * followed to their end and leave the player free. The fixture makes a save in which the wanted
 * lessons are still open and relaunches into it; FollowUntil then plays on by answering windows
 * and following the hand. Three tables feed the parameterised suites: whole lessons, lessons
 * interrupted at a step, and taps soon after a change. The single tests between them cover gifts,
 * purchases, events and lessons that are given again.
 */
#include "core/localization/LocalizationManager.h"
#include "core/time/TimeUtil.h"
#include "economy/investments/views/InvestmentGridItem.h"
#include "economy/investments/views/InvestmentsDialog.h"
#include "economy/resources/ResourceManager.h"
#include "items/ItemManager.h"
#include "liveops/EventTest.h"
#include "politics/candidate/CandidateManager.h"
#include "politics/candidate/CandidatesConfig.h"
#include "politics/politicians/PoliticianManager.h"
#include "progression/retirement/RetirementManager.h"
#include "session/user/UserManager.h"
#include "shop/catalogue/ShopConfig.h"
#include "shop/catalogue/ShopManager.h"
#include "shop/views/ShopGridItem.h"
#include "support/TutorialTest.h"
#include "tutorials/TutorialScreen.h"
#include "tutorials/TutorialsConfig.h"
#include "tutorials/narrator/AnnouncementDialog.h"
#include "tutorials/opening/FTUETutorial.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/dialogs/DialogManager.h"

namespace landslide
{
namespace
{
using namespace TutorialName;

// Brings the "clicks" contract to where its reward can be collected, which the taps that follow
// rely on.
void FulfilContract()
{
    UserManager::instance().ModifySavedStat("clicks", 5000);
}

// Each lesson is played with the shipped content, and with every other tutorial already finished.
class FeatureTutorialsTest : public InEvents<TutorialTest>
{
public:
    // Launches twice: flags and levels can be set only in a running game, and the relaunch then
    // meets them in the save, as a returning player's game does.
    void LaunchWithOnly(std::vector<std::string> lessons, int level)
    {
        keepStartingTutorials = false;
        LaunchPastOpening();
        tutorials().SetSkipAllFlag(false);
        // A lesson that is not named counts as finished, so an empty list finishes every one of
        // the default mode. Tutorials of other modes keep their flags, which the test of the
        // event's narrator needs.
        for (const TutorialConfig& record : *tutorials().GetTutorialConfigs())
            if (record.gameMode == GameMode::Default)
                tutorials().SetTutorialFlag(record, std::ranges::count(lessons, record.name) == 0);
        CandidateManager::instance().GrantLevels(level);
        // The first launch had to drop the tutorials that start with the game; from here on they
        // must be left alone, or WaitUntilReady would destroy the lesson under test.
        keepStartingTutorials = true;
        Relaunch();
    }

    // Accepts whatever a tap on the hand makes the game ask.
    void FollowUntil(const std::function<bool()>& done)
    {
        // At most 60 rounds of 0.8 seconds, 48 seconds besides what taps and bubbles take, so a
        // lesson that is stuck fails instead of hanging. A fatal failure inside a helper leaves
        // only that helper, hence the check here.
        for (int action = 0; action < 60 && !HasFatalFailure(); ++action)
        {
            Play(0.8, 0.1);
            // Asked before the round does anything, so the game stops at the wanted moment with
            // nothing of it tapped yet.
            if (done())
                break;
            // A window that waits for an answer goes before the guide. When several are shown, the
            // first in ANSWERS is tapped.
            const auto answer = std::ranges::find_if(ANSWERS, [this](const char* path) { return IsShown(path); });
            if (answer != ANSWERS.end())
            {
                // The part before the slash names the picture: "ConfirmDialog/acceptButton" gives
                // "answer-ConfirmDialog".
                Photograph(
                    fmt::format("answer-{}", std::string_view(*answer).substr(0, std::string_view(*answer).find('/'))));
                Tap(*answer);
            }
            else
                FollowGuide();
        }
        // The condition is asked once more after the loop, whichever way that ended, so it must be
        // one that can be asked repeatedly.
        ASSERT_TRUE(done()) << TextsIn(Find("popups"));
    }

    void FollowToTheEnd(const char* name)
    {
        // The flag alone is not enough: a lesson can be marked finished while its speech is still
        // open, as POLITICIAN_SYSTEM_ACTIVE is.
        FollowUntil([&]
                    { return tutorials().IsTutorialFinished(name) && !DialogManager::instance().HasActivePopup(); });
    }

    // Stops just after the claim that starts GUIDE_CONTRACT_SHOP. The contracts window has to be
    // closed, as the narrator waits for that.
    void ClaimFirstContract()
    {
        LaunchWithOnly({GUIDE_CONTRACT_SHOP, BUY_WITH_CONTRACTS}, 6);
        FulfilContract();
        Tap("ContractsButton");
        Tap("clicks/collectButton");
        Tap("ContractsDialog/closeButton");
    }

    void FollowToTheForcedPurchase()
    {
        // Both are needed: Find also gives a hand that is hidden, while Pointer gives only one
        // that is drawn.
        FollowUntil([this] { return Pointer() && Find("TimeWarp4Hours/TutorialPointerBottomRight"); });
    }

    // A toast may cover a tab for a moment.
    void ExpectFreeToPlay()
    {
        Play(0.5);
        // Whatever is still open goes first, so that a window over the tabs is not taken for a
        // lock that the lesson left behind.
        DialogManager::instance().CloseAllActiveDialogs();
        Play(0.5);
        EXPECT_FALSE(Pointer());
        for (const char* tab : {"shopNav", "lobbiesNav", "candidateNav", "upgradesNav", "moreNav"})
            EXPECT_TRUE(PlayUntil([&] { return CanTap(Find(fmt::format("{}/button", tab))); }, 10) &&
                        !Find(tab).Get<bool>("locked"))
                << tab;
    }

private:
    // Each path starts with its dialog's name and a slash, which FollowUntil cuts at to name its
    // pictures.
    static constexpr std::array ANSWERS{"ConfirmDialog/acceptButton", "FancyConfirmDialog/acceptButton",
                                        "FancyAlertDialog/closeButton", "SurpriseBoxesRevealDialog/continueButton"};
};

// One row of the table. The test launches at the level, runs prepare, makes the taps and follows
// the lesson to its end. The name becomes part of the test's name, so it may hold only letters,
// digits and underscores.
struct Lesson
{
    const char* name;
    int level;
    // The taps that bring its moment about.
    std::vector<const char*> taps;
    // Something that the narrator must say; null for a silent one.
    const char* speech;
    // Called in the running game before the taps, and again after a relaunch. As a plain function
    // pointer it takes a function or a lambda without captures.
    void (*prepare)() = [] {};
    // Another tutorial that leads up to it.
    const char* after = "";
};

// Eleven lessons, which in two layouts make 22 tests. Rows without taps start by themselves or
// through their prepare. It must stand above the table of lessons ended by their speech, which is
// filled from it while the program starts.
const std::vector<Lesson> LESSONS{
    {ADS, 2, {}, "ftue_ads_2"},
    {SPELLS, 4, {"candidateNav/button"}, nullptr},
    {POLITICIAN_SYSTEM_ACTIVE, 8, {}, "politician_system_active_tutorial_step2"},
    {POLITICIAN_SYSTEM_ACTIVE_BY_CLAIM,
     8,
     {},
     "politician_system_active_by_claim_tutorial_step2",
     [] { RetirementManager::instance().OnRetireByClaim(); }},
    {POLITICIAN_SELECTION_PANEL,
     8,
     {"candidateNav/button", "PoliticianButton"},
     "politician_selection_panel_tutorial_step2"},
    {POLITICIAN_SELECTION_PANEL_CLOSE,
     8,
     {"candidateNav/button", "PoliticianButton", "politicianPanelCloseButton"},
     "politician_selection_panel_close_tutorial_step1"},
    {POLITICIAN_UPDATE,
     8,
     {"candidateNav/button", "PoliticianButton", "paige_turner_card/detailsButton"},
     "politician_upgrade_tutorial_step2",
     [] { ItemManager::instance().AddItem("paige_turner", 1); }},
    {INVESTMENT_SPEED_BOOST,
     2,
     {},
     "ftue_investment_speed_boost_2",
     [] { TutorialManager::instance().TryTriggerTutorial(INVESTMENT_SPEED_BOOST); }},
    {FREE_DAILY_ITEM, 5, {}, "free_daily_tutorial_reward_claimed_announcement"},
    {BUY_WITH_CONTRACTS,
     6,
     {"ContractsButton", "clicks/collectButton", "ContractsDialog/closeButton"},
     "buy_with_contracts_tutorial_step2",
     FulfilContract,
     GUIDE_CONTRACT_SHOP},
    {SHOP, 3, {}, "ftue_shop_end_tutorial_0", [] { TutorialManager::instance().TryTriggerTutorial(SHOP); }},
};

// GoogleTest finds this by the argument's namespace and prints the name in place of the struct's
// bytes.
void PrintTo(const Lesson& lesson, std::ostream* out)
{
    *out << lesson.name;
}

std::string NameOfLesson(const testing::TestParamInfo<std::tuple<Lesson, ScreenLayout>>& info)
{
    return fmt::format("{}_{}", std::get<0>(info.param).name,
                       std::get<1>(info.param) == ScreenLayout::Web ? "Web" : "Mobile");
}

class LessonScreens : public FeatureTutorialsTest, public testing::WithParamInterface<std::tuple<Lesson, ScreenLayout>>
{
public:
    // The layout is set before any launch, so the game boots in it. The two parts of the parameter
    // differ in type, so each can be fetched by its type.
    LessonScreens() { layout = std::get<ScreenLayout>(GetParam()); }

    const Lesson& lesson = std::get<Lesson>(GetParam());
};

INSTANTIATE_TEST_SUITE_P(, LessonScreens,
                         testing::Combine(testing::ValuesIn(LESSONS),
                                          testing::Values(ScreenLayout::Mobile, ScreenLayout::Web)),
                         NameOfLesson);
}

namespace
{
// The name must be that of a row in LESSONS.
const Lesson& LessonNamed(std::string_view name)
{
    return *std::ranges::find(LESSONS, name, &Lesson::name);
}

// The lesson comes as a copy, so the row in LESSONS keeps its own taps. The rest is carried over:
// SHOP is still triggered by its prepare, and its speech is then reached through the shop's tab.
Lesson ReachedBy(Lesson lesson, std::vector<const char*> taps)
{
    lesson.taps = std::move(taps);
    return lesson;
}

// The lessons that end with their speech or go on from it, which the back key may cut short.
const std::vector<Lesson> LESSONS_ENDED_BY_THEIR_SPEECH{
    LessonNamed(POLITICIAN_SELECTION_PANEL),
    LessonNamed(POLITICIAN_SELECTION_PANEL_CLOSE),
    LessonNamed(POLITICIAN_UPDATE),
    LessonNamed(INVESTMENT_SPEED_BOOST),
    LessonNamed(FREE_DAILY_ITEM),
    ReachedBy(LessonNamed(SHOP), {"shopNav/button"}),
};

class SpeechLessonScreens : public LessonScreens
{
public:
    // Expects the speech within five seconds of the last tap, and leaves it open for the caller.
    void ReachTheSpeech()
    {
        for (const char* path : lesson.taps)
            Tap(path);
        ASSERT_TRUE(PlayUntil([this] { return IsSpeaking(); }, 5));
    }
};

INSTANTIATE_TEST_SUITE_P(, SpeechLessonScreens,
                         testing::Combine(testing::ValuesIn(LESSONS_ENDED_BY_THEIR_SPEECH),
                                          testing::Values(ScreenLayout::Mobile, ScreenLayout::Web)),
                         NameOfLesson);
}

// The back key closes her speech unheard, so the lesson is given again at the next launch, and ends once heard.
TEST_P(SpeechLessonScreens, ASpeechCutShortIsGivenAgain)
{
    LaunchWithOnly({lesson.name}, lesson.level);
    lesson.prepare();
    ReachTheSpeech();
    PressBack();
    Play(1);
    EXPECT_FALSE(DialogManager::instance().HasActivePopup());
    EXPECT_FALSE(Pointer());
    // Neither active nor finished is the state from which the lesson can start afresh.
    EXPECT_FALSE(tutorials().IsTutorialActive(lesson.name));
    EXPECT_FALSE(tutorials().IsTutorialFinished(lesson.name));

    Relaunch();
    // Only bubbles read from here on count, so Heard speaks for the second telling.
    heard.clear();
    // Needed again, since a trigger made before the relaunch belonged to the game that has ended.
    lesson.prepare();
    ReachTheSpeech();
    FollowToTheEnd(lesson.name);
    EXPECT_TRUE(Heard(lesson.speech));
}

TEST_P(LessonScreens, ItWaitsForItsMomentAndLeadsToItsEnd)
{
    // The lesson that leads up to this one stays open too: BUY_WITH_CONTRACTS is reached by way of
    // GUIDE_CONTRACT_SHOP. For other rows the second name is empty.
    LaunchWithOnly({lesson.name, lesson.after}, lesson.level);
    scene = fmt::format("tutorial-{}", lesson.name);
    lesson.prepare();
    for (const char* path : lesson.taps)
    {
        // Asked before each tap, so a lesson that speaks up ahead of its last tap fails here.
        EXPECT_FALSE(IsSpeaking());
        Tap(path);
    }
    FollowToTheEnd(lesson.name);
    // A silent lesson, such as SPELLS, is checked by its end alone.
    EXPECT_TRUE(!lesson.speech || Heard(lesson.speech));
    ExpectFreeToPlay();
}

namespace
{
// A moment inside a lesson at which the player is interrupted. It is reached once everything in
// shown can be found at the same time, and its name becomes the test's.
struct LockedStep
{
    const char* name;
    const char* lesson;
    // What is on the stage during it; the narrator may be in front.
    std::vector<const char*> shown;
};

// The lesson's name decides the way there. The gift's steps launch with that lesson alone at level
// 5; the others begin with a claimed contract at level 6, where BUY_WITH_CONTRACTS is open as
// well, so that following the guide leads on into the purchase.
const std::vector<LockedStep> LOCKED_STEPS{
    {"GiftSpeech", FREE_DAILY_ITEM, {"AnnouncementDialog"}},
    {"GiftRow", FREE_DAILY_ITEM, {"IAPBundle_FreeDailyGacha/TutorialPointerBottomRight"}},
    {"GiftClaim", FREE_DAILY_ITEM, {"FreeShopPullDialog"}},
    {"GiftReveal", FREE_DAILY_ITEM, {"SurpriseBoxesRevealDialog"}},
    {"GuideSpeech", GUIDE_CONTRACT_SHOP, {"AnnouncementDialog"}},
    {"GuideTab", GUIDE_CONTRACT_SHOP, {"shopNav/TutorialPointerTopLeft"}},
    {"GuideRow", GUIDE_CONTRACT_SHOP, {"ContractShop/TutorialPointerBottomRight"}},
    {"PurchaseSpeech", GUIDE_CONTRACT_SHOP, {"ContractGroupPurchaseDialog", "AnnouncementDialog"}},
    {"PurchaseRow", GUIDE_CONTRACT_SHOP, {"TimeWarp4Hours/TutorialPointerBottomRight"}},
};

void PrintTo(const LockedStep& step, std::ostream* out)
{
    *out << step.name;
}

// Its tests reach the step, break it off by a relaunch, a retirement or a trip to an event, and
// then ask the same thing of the game in ExpectAWayOut.
class InterruptedLessonTest : public FeatureTutorialsTest, public testing::WithParamInterface<LockedStep>
{
public:
    void ReachTheStep()
    {
        const LockedStep& step = GetParam();
        // Through a string_view the texts are compared; two plain pointers would compare their
        // addresses.
        if (step.lesson == std::string_view(FREE_DAILY_ITEM))
            LaunchWithOnly({FREE_DAILY_ITEM}, 5);
        else
            ClaimFirstContract();
        // Find is enough, as the narrator may cover what the step shows.
        FollowUntil([&] { return std::ranges::all_of(step.shown, [this](auto path) { return bool(Find(path)); }); });
    }

    // Plays out whatever is left of the lesson, which need not count as finished, until no speech,
    // hand or reveal remains. Then the tabs must be free and an ordinary row of the shop must be
    // for sale, since a lesson may hold both back.
    void ExpectAWayOut()
    {
        Play(1);
        FollowUntil([this] { return !IsSpeaking() && !Pointer() && !IsShown("SurpriseBoxesRevealDialog"); });
        ExpectFreeToPlay();
        Tap("shopNav/button");
        Play(1);
        EXPECT_TRUE(Find("SpellAllInvestmentBonusX1/buyButton").As<Button>().IsInteractable());
    }
};
INSTANTIATE_TEST_SUITE_P(, InterruptedLessonTest, testing::ValuesIn(LOCKED_STEPS), testing::PrintToStringParamName());
}

TEST_P(InterruptedLessonTest, ARelaunchLeavesAWayOut)
{
    ReachTheStep();
    Relaunch();
    ExpectAWayOut();
}

TEST_P(InterruptedLessonTest, ARetirementLeavesAWayOut)
{
    ReachTheStep();
    RetirementManager::instance().Retire();
    // A retirement restarts the game, but not at once. Without this wait WaitUntilReady could
    // still find the old game ready and return too early.
    PlayUntil([] { return !GameManager::IsReady(); });
    WaitUntilReady();
    // The gift's window outlasts the shop that opened it, and covers the hand.
    if (IsShown("FreeShopPullDialog") && !IsShown("SurpriseBoxesRevealDialog"))
    {
        while (IsSpeaking())
            ReadBubble();
        Tap("FreeShopPullDialog/claimButton");
    }
    ExpectAWayOut();
}

TEST_P(InterruptedLessonTest, ATripToAnEventLeavesAWayOut)
{
    ReachTheStep();
    // Events open at this level, so the player is brought there before entering.
    WinLevels(UserManager::instance().GetAdvancedFeaturesUnlockLevel());
    Enter();
    // The flag is up just while the candidate is chosen, which keeps the event's own introduction
    // out of the way. It goes down before the return, so that the interrupted lesson may go on.
    tutorials().SetSkipAllFlag(true);
    ChooseCandidate();
    tutorials().SetSkipAllFlag(false);
    Leave();
    ExpectAWayOut();
}

// A row drawn after the hand's own would hide it: so would the one to the right of the first in a line.
TEST_F(FeatureTutorialsTest, TheHandOnARowAtTheLeftEdgeStaysOutOfTheRowsAfterIt)
{
    LaunchWithOnly({FREE_DAILY_ITEM}, 5);
    FollowUntil([this]
                { return !IsSpeaking() && Pointer() && Find("IAPBundle_FreeDailyGacha/TutorialPointerBottomRight"); });
    const Widget row = Find("IAPBundle_FreeDailyGacha");
    // Guards the premise: a row further right might have no neighbour after it for the loop below
    // to test.
    ASSERT_LT(row.stagePosition().x, 0);
    const Vector2 hand = Pointer().FindFirst<Image>().stagePosition();
    // Siblings with a higher index are drawn later, so those are the ones that could cover the
    // hand.
    for (SceneObject* later : row->parent()->children())
        if (later->GetSiblingIndex() > row->GetSiblingIndex())
            EXPECT_FALSE(Automation::IsDrawn(later) && Widget(later).ContainsStagePoint(hand)) << later->name();
}

TEST_F(FeatureTutorialsTest, TheHandHidesWhileADialogStandsOverWhatItPointsAt)
{
    LaunchWithOnly({FREE_DAILY_ITEM}, 5);
    FollowUntil([this] { return !IsSpeaking() && Find("claimButton/TutorialPointerBottomRight"); });
    // Not the one on the shop's row, under the window.
    EXPECT_EQ(Pointer()->parent()->name(), "claimButton");
    Tap("FreeShopPullDialog/claimButton");
    PlayUntil([this] { return IsShown("SurpriseBoxesRevealDialog"); });
    // The hand is still in the scene but is not drawn: it is hidden, not destroyed.
    EXPECT_TRUE(Scene::FindByName(TutorialManager::POINTER_BOTTOM_RIGHT));
    EXPECT_FALSE(Pointer());
}

TEST_F(FeatureTutorialsTest, QuittingDuringTheFreeGiftsRevealDoesNotLockTheShop)
{
    LaunchWithOnly({FREE_DAILY_ITEM}, 5);
    FollowUntil([this] { return IsShown("SurpriseBoxesRevealDialog"); });
    Relaunch();
    Play(1);
    // The lesson counts as finished although its reveal was cut short, so nothing of it may come
    // back to hold the shop.
    EXPECT_TRUE(tutorials().IsTutorialFinished(FREE_DAILY_ITEM));
    ExpectFreeToPlay();
}

TEST_F(FeatureTutorialsTest, TheNarratorGivesTheFreeGiftsIntervalThatItsDialogGives)
{
    LaunchWithOnly({FREE_DAILY_ITEM}, 5);
    FollowUntil([this] { return IsShown("FreeShopPullDialog") && IsSpeaking(); });
    // The interval is read from the shop's own record, so the test follows the content, and both
    // texts must carry the same words for it.
    const int cooldown = ShopManager::instance().GetShopItemConfig("IAPBundle_FreeDailyGacha")->cooldownDuration;
    const std::string every = "every " + TimeUtil::FormatTime(cooldown, 2);
    EXPECT_THAT(TextOf("AnnouncementDialog/messageLabel"), testing::HasSubstr(every));
    EXPECT_THAT(TextOf("FreeShopPullDialog/infoLabel"), testing::HasSubstr(every));
    Screenshot("free-gift-speech");
}

TEST_F(FeatureTutorialsTest, TheFreeGiftCanStillBeOpenedAfterARelaunchOrARetirement)
{
    LaunchWithOnly({FREE_DAILY_ITEM}, 5);
    FollowUntil([this] { return IsShown("FreeShopPullDialog"); });
    Relaunch();
    // The hand shows that the lesson has resumed after the relaunch, before the retirement
    // interrupts it a second time.
    FollowUntil([this] { return bool(Pointer()); });
    RetirementManager::instance().Retire();
    PlayUntil([] { return !GameManager::IsReady(); });
    WaitUntilReady();
    FollowToTheEnd(FREE_DAILY_ITEM);
    ExpectFreeToPlay();
}

TEST_F(FeatureTutorialsTest, TheShopsGoldIsGivenOnceAndAPlayerWhoSpentItIsLetGo)
{
    LaunchWithOnly({SHOP}, 3);
    // From nothing, whatever Gold is there later must be the lesson's gift.
    ResourceManager::instance().SetResource(ResourceType::PREMIUM, 0);
    tutorials().TryTriggerTutorial(SHOP);
    PlayUntil([this] { return bool(Pointer()); });
    // Breaks the lesson off after its gift but before its end, so it can be triggered once more.
    tutorials().DestroyAllActiveTutorials();
    ExpectFreeToPlay();
    EXPECT_GT(ResourceManager::instance().GetResource(ResourceType::PREMIUM), 0);

    // Stands for a player who has spent the gift. The second run must end without a purchase and
    // without another gift, so the balance stays at 0.
    ResourceManager::instance().SetResource(ResourceType::PREMIUM, 0);
    tutorials().TryTriggerTutorial(SHOP);
    FollowToTheEnd(SHOP);
    EXPECT_EQ(ResourceManager::instance().GetResource(ResourceType::PREMIUM), 0);
    ExpectFreeToPlay();
}

TEST_F(FeatureTutorialsTest, TheBoxesOfEarlierElectionsArriveWithThePoliticians)
{
    // One level short of the 8 at which the lesson starts, so the narrator must keep silent until
    // the next level is granted.
    LaunchWithOnly({POLITICIAN_SYSTEM_ACTIVE}, 7);
    Play(1);
    EXPECT_FALSE(IsSpeaking());
    CandidateManager::instance().GrantLevels(1);
    // The eighth seat brings the Deputy Chief, whose alert comes first.
    Play(1);
    Tap("FancyAlertDialog/closeButton");
    PlayUntil([this] { return IsSpeaking(); });
    // The lesson is marked finished while she is still speaking.
    EXPECT_TRUE(tutorials().IsTutorialFinished(POLITICIAN_SYSTEM_ACTIVE));
    EXPECT_GE(PoliticianManager::instance().CalculatePendingPulls(), 3);
}

TEST_F(FeatureTutorialsTest, TheAccountWindowOpensOnlyAfterTheSpeech)
{
    LaunchWithOnly({BRIMWELL}, 1);
    Tap("moreNav/button");
    Tap("brimwellButton");
    ReadBubble();
    // Her speech has two bubbles, and the window may not open between them.
    EXPECT_FALSE(IsShown("AccountWindow"));
    ReadBubble();
    PlayUntil([this] { return IsShown("AccountWindow"); });
}

TEST_F(FeatureTutorialsTest, TheForcedPurchaseResumesWithoutASecondGiftAndOnlyWhileItIsAffordable)
{
    ClaimFirstContract();
    FollowToTheForcedPurchase();
    // Kept to compare after the relaunch: the lesson's gift must not come twice.
    const BigInteger favours = Owned(ResourceType::CONTRACT);
    // A tap beside the window must not close it while the purchase is forced.
    DialogManager::instance().OnTapAnywhereToClose();
    Play(1);
    EXPECT_TRUE(IsShown("ContractGroupPurchaseDialog"));
    EXPECT_FALSE(IsShown("FavourSupervisor"));

    // The back key does lead out, and opening the window again brings the hand back.
    PressBack();
    Tap("ContractShop/buyButton");
    Play(1);
    EXPECT_TRUE(Pointer());

    // Goes through a whole relaunch, so that the lesson has to resume from the save and not from
    // what is in memory.
    const auto reopen = [this]
    {
        Relaunch();
        Tap("shopNav/button");
        Tap("ContractShop/buyButton");
        Play(1);
    };
    reopen();
    EXPECT_FALSE(IsSpeaking());
    EXPECT_TRUE(Pointer());
    EXPECT_EQ(Owned(ResourceType::CONTRACT), favours);

    // With nothing to pay with, the purchase cannot be made, so the lesson must end by itself
    // instead of holding the player.
    ResourceManager::instance().SetResource(ResourceType::CONTRACT, 0);
    reopen();
    EXPECT_TRUE(tutorials().IsTutorialFinished(BUY_WITH_CONTRACTS));
    ExpectFreeToPlay();
}

TEST_F(FeatureTutorialsTest, ATripToAnEventUndoesTheGuidesLocks)
{
    ClaimFirstContract();
    // At this moment the guide points into the shop and holds the rest of it back.
    FollowUntil([this] { return bool(Find("ContractShop/TutorialPointerBottomRight")); });
    WinLevels(UserManager::instance().GetAdvancedFeaturesUnlockLevel());
    Enter();
    // Unlike in the interrupted lessons, the flag stays up after the return. No lesson can be
    // followed to its end then, so the locks must have been undone by the trip itself.
    tutorials().SetSkipAllFlag(true);
    ChooseCandidate();
    Leave();
    ExpectFreeToPlay();
    Tap("shopNav/button");
    EXPECT_TRUE(Find("SpellAllInvestmentBonusX1/buyButton").As<Button>().IsInteractable());
}

TEST_F(FeatureTutorialsTest, AnEventsNarratorGreetsTheChosenSideAndCheersTheLastSeat)
{
    // The empty list silences the lessons of the main game, so what is heard comes from the event.
    LaunchWithOnly({}, 12);
    Enter();
    Tap("candidateNav/button");
    Tap(World() + "_male_card/buttonUseNormal");
    FollowToTheEnd(USER_EVENT_INTRO);
    EXPECT_TRUE(Heard(fmt::format("ftue_event_intro_{}_city_1", World())));
    CandidateManager::instance().GrantLevels(50);
    Play(1);
    // The seat's title is read from the screen and must then turn up in her speech, followed by an
    // exclamation mark.
    const std::string seat = TextOf("currentSeatText");
    tutorials().TryTriggerTutorial(USER_EVENT_COMPLETE);
    FollowToTheEnd(USER_EVENT_COMPLETE);
    EXPECT_TRUE(Heard(fmt::format("ftue_event_complete_{}_1", World())));
    EXPECT_THAT(heard, testing::Contains(testing::HasSubstr(seat + "!")));
}

TEST_F(FeatureTutorialsTest, TheHandWaitsForTheEventsButtonAndLeavesWhenItIsTapped)
{
    // The record goes into the content before the launch, so that LaunchWithOnly finds it among
    // the tutorials and leaves it open.
    EditContent("data/config/tutorials.json", [](Json& config)
                { config.at("tutorials").as_array().push_back({{"name", EVENT}, {"typeName", "FTUEUserEvent"}}); });
    LaunchWithOnly({EVENT}, 1);
    tutorials().TryTriggerTutorial(EVENT);
    Play(1);
    // The lesson has been triggered, but at level 1 the events are still closed, so it waits
    // without a hand.
    EXPECT_FALSE(Pointer());
    WinLevels(UserManager::instance().GetAdvancedFeaturesUnlockLevel());
    FollowToTheEnd(EVENT);
    ExpectFreeToPlay();
}
}

namespace landslide
{
namespace
{
class NarratorBackKeyScreens : public FeatureTutorialsTest, public testing::WithParamInterface<ScreenLayout>
{
public:
    NarratorBackKeyScreens() { layout = GetParam(); }

    void OpenEndorsements()
    {
        Tap("upgradesNav/button");
        Tap("endorsementsButton");
        ASSERT_TRUE(PlayUntil([this] { return IsSpeaking(); }, 5));
    }
};
INSTANTIATE_IN_BOTH_LAYOUTS(NarratorBackKeyScreens);
}

// The back key closes the topmost window only, and a lesson that it cuts short is given again.
TEST_P(NarratorBackKeyScreens, TheBackKeyClosesOnlyTheSpeechAndTheLessonComesBack)
{
    LaunchWithOnly({TutorialName::ENDORSEMENTS}, 2);
    ResourceManager::instance().SetResource(ResourceType::PRESTIGE, 5000);
    // With the prestige in the save, the game starts as it does for a player who already owns it.
    Relaunch();
    OpenEndorsements();
    Screenshot("endorsements-speech");
    PressBack();
    Play(1);
    EXPECT_FALSE(IsSpeaking());
    EXPECT_TRUE(IsShown("EndorsementDialog"));
    EXPECT_FALSE(tutorials().IsTutorialFinished(TutorialName::ENDORSEMENTS));
    Screenshot("endorsements-speech-closed");
    // With the speech gone the dialog is the topmost window, so the same key now closes that.
    PressBack();
    Play(1);
    EXPECT_FALSE(IsShown("EndorsementDialog"));

    // No relaunch lies between: opening the dialog again in the same session is enough to bring
    // the lesson back.
    OpenEndorsements();
    while (IsSpeaking())
        ReadBubble();
    EXPECT_TRUE(Heard("ftue_endorsements_2"));
    EXPECT_TRUE(tutorials().IsTutorialFinished(TutorialName::ENDORSEMENTS));
}

namespace
{
// Finished, and waiting for their claim.
constexpr std::array DAILY_CONTRACTS{"clicks", "upgrades_purchased", "investment_count_all", "candidate_elected"};

// The contracts bear the names of the stats they count, so these are the four of DAILY_CONTRACTS.
// The amounts are large enough for every one of them to be collected.
void FulfilDailyContracts()
{
    for (const auto& [stat, amount] : {std::pair{"clicks", 5000},
                                       {"upgrades_purchased", 100},
                                       {"investment_count_all", 5000},
                                       {"candidate_elected", 100}})
        UserManager::instance().ModifySavedStat(stat, amount);
}
}

// The claim that starts the lesson leaves the window open for the next claims, and she speaks once it is closed.
TEST_F(FeatureTutorialsTest, EveryClaimLandsAndTheLessonWaitsForTheContractsWindowToClose)
{
    LaunchWithOnly({GUIDE_CONTRACT_SHOP, BUY_WITH_CONTRACTS}, 6);
    FulfilDailyContracts();
    Tap("ContractsButton");
    for (const char* contract : DAILY_CONTRACTS)
    {
        // Taken anew for every contract, so that each claim must pay by itself.
        const BigInteger before = Owned(ResourceType::CONTRACT);
        Tap(Find(fmt::format("{}/collectButton", contract)));
        Play(1.5);
        EXPECT_GT(Owned(ResourceType::CONTRACT), before) << contract;
        // The first claim has already started the lesson, yet she must not speak over the open
        // window.
        EXPECT_FALSE(IsSpeaking());
    }
    EXPECT_TRUE(IsShown("ContractsDialog"));

    Tap("ContractsDialog/closeButton");
    ASSERT_TRUE(PlayUntil([this] { return IsSpeaking(); }, 3));
    while (IsSpeaking())
        ReadBubble();
    Play(1);
    EXPECT_TRUE(Find("shopNav/TutorialPointerTopLeft"));
}

// Tried at each start, she speaks again at the first claim after the next launch.
TEST_F(FeatureTutorialsTest, TheGuideToTheContractShopIsGivenAgainWhenCutShort)
{
    LaunchWithOnly({GUIDE_CONTRACT_SHOP}, 6);
    FulfilDailyContracts();
    // Two rounds with two contracts, since the first is used up by its claim. Round one cuts the
    // speech short and relaunches; round two claims the next contract and leaves the speech open
    // to be followed.
    for (const char* contract : {"clicks", "upgrades_purchased"})
    {
        Tap("ContractsButton");
        Tap(fmt::format("{}/collectButton", contract));
        Tap("ContractsDialog/closeButton");
        ASSERT_TRUE(PlayUntil([this] { return IsSpeaking(); }, 3));
        // Compared as text, since contract is a plain pointer.
        if (contract == std::string_view("clicks"))
        {
            PressBack();
            Play(1);
            EXPECT_FALSE(IsSpeaking());
            EXPECT_FALSE(Pointer());
            EXPECT_FALSE(tutorials().IsTutorialActive(GUIDE_CONTRACT_SHOP));
            EXPECT_FALSE(tutorials().IsTutorialFinished(GUIDE_CONTRACT_SHOP));
            Relaunch();
        }
    }
    FollowToTheEnd(GUIDE_CONTRACT_SHOP);
    EXPECT_TRUE(Heard("guide_to_contract_shop_tutorial_step2"));
}

namespace
{
// A change on screen and the tap that comes right after it. What reach returns is asked after the
// tap, and may hold on to a value from before it, such as a balance.
struct Transition
{
    const char* name;
    // Plays up to the moment, and gives what shows that the next tap has landed.
    std::function<bool()> (*reach)(FeatureTutorialsTest& test);
    // What the player taps next.
    const char* next;
    // How long a tap is meant to be refused: a speech gives its reader that time before it takes one.
    double heldFor = 0;
};

// Each reach stops close to its event, since the test adds its own delay. TheFirstBuy launches
// plainly, with the game's guided opening still ahead, while the others start from LaunchWithOnly.
const std::vector<Transition> TRANSITIONS{
    {"ADialogClosed",
     [](FeatureTutorialsTest& test)
     {
         test.LaunchWithOnly({}, 1);
         DialogHelper::DisplayAlert("Filing Cabinet Jammed", "Try the other drawer.");
         test.Play(1);
         test.Tap("AlertDialog/okButton");
         return std::function<bool()>([] { return TutorialScreen::IsOnPage(MainPage::MORE); });
     },
     "moreNav/button"},
    {"ABubbleOpened",
     [](FeatureTutorialsTest& test)
     {
         test.LaunchWithOnly({}, 1);
         DialogManager::Open<AnnouncementDialog>(NarratorState::idle, "A word, if I may.");
         test.Frames(2);
         return std::function<bool()>([&test] { return !test.IsSpeaking(); });
     },
     "AnnouncementDialog/continueButton",
     AnnouncementDialog::DISPLAY_MESSAGE_DELAY + AnnouncementDialog::DISMISS_DELAY},
    {"ABubbleClosed",
     [](FeatureTutorialsTest& test)
     {
         test.LaunchWithOnly({}, 1);
         DialogManager::Open<AnnouncementDialog>(NarratorState::idle, "A word, if I may.");
         test.ReadBubble();
         return std::function<bool()>([] { return TutorialScreen::IsOnPage(MainPage::SHOP); });
     },
     "shopNav/button"},
    {"TheFirstBuy",
     [](FeatureTutorialsTest& test)
     {
         test.Launch();
         while (test.IsSpeaking())
             test.ReadBubble();
         test.Tap(InvestmentsDialog::instance->GetInvestmentGridItem(FTUETutorial::FIRST_FLOOR)->buyButton);
         test.PlayUntil([]
                        { return InvestmentsDialog::instance->IsInvestmentReadyToCollect(FTUETutorial::FIRST_FLOOR); });
         return std::function<bool()>(
             [] { return InvestmentsDialog::instance->WasTapToCollectTapped(FTUETutorial::FIRST_FLOOR); });
     },
     "investment_default_1/tapToCollect"},
    {"AClaimThatStartsALesson",
     [](FeatureTutorialsTest& test)
     {
         test.LaunchWithOnly({GUIDE_CONTRACT_SHOP, BUY_WITH_CONTRACTS}, 6);
         FulfilDailyContracts();
         test.Tap("ContractsButton");
         test.Tap("clicks/collectButton");
         // The balance after the first claim is the base, so it takes the payment of the next
         // claim to exceed it.
         const BigInteger favours = ResourceManager::instance().GetResource(ResourceType::CONTRACT);
         return std::function<bool()>(
             [favours] { return ResourceManager::instance().GetResource(ResourceType::CONTRACT) > favours; });
     },
     "upgrades_purchased/collectButton"},
};

class TransitionTapsTest : public FeatureTutorialsTest,
                           public testing::WithParamInterface<std::tuple<Transition, double, ScreenLayout>>
{
public:
    TransitionTapsTest() { layout = std::get<ScreenLayout>(GetParam()); }
};

// The delay is written in whole milliseconds, since a test's name may not hold a point: 0.6 gives
// "ABubbleClosed_600ms_Web".
std::string NameOfTransition(const testing::TestParamInfo<TransitionTapsTest::ParamType>& info)
{
    const auto& [transition, after, shape] = info.param;
    return fmt::format("{}_{}ms_{}", transition.name, static_cast<int>(after * 1000),
                       shape == ScreenLayout::Web ? "Web" : "Mobile");
}

// Five transitions, three delays and two layouts make 30 tests.
INSTANTIATE_TEST_SUITE_P(, TransitionTapsTest,
                         testing::Combine(testing::ValuesIn(TRANSITIONS), testing::Values(0.3, 0.6, 1.2),
                                          testing::Values(ScreenLayout::Mobile, ScreenLayout::Web)),
                         NameOfTransition);
}

// A tap soon after something has happened reaches what the player aimed at, and that answers it; one that comes while
// a speech still holds its reader is refused, and the next tap after that time lands.
TEST_P(TransitionTapsTest, TheNextTapLands)
{
    const auto& [transition, after, shape] = GetParam();
    const std::function<bool()> landed = transition.reach(*this);
    // A fatal failure inside reach only returns from the helper where it arose, so the test has to
    // stop itself here.
    ASSERT_FALSE(HasFatalFailure());
    Play(after);
    Tap(Find(transition.next));
    Play(0.3);
    // True for ABubbleOpened at most, as the other rows hold for 0 seconds.
    if (after < transition.heldFor)
    {
        EXPECT_FALSE(landed()) << transition.next << " answered a tap " << after << " s after " << transition.name;
        // Counted on top of the 0.3 seconds just played. For a tap at 0.3 and a hold of h, the
        // second comes at 0.3 + 0.3 + (h - 0.3), which is 0.3 seconds after the hold has ended.
        Play(transition.heldFor - after);
        Tap(Find(transition.next));
        Play(0.3);
    }
    EXPECT_TRUE(landed()) << transition.next << " did not answer a tap " << after << " s after " << transition.name;
}

// The rows that the lesson holds back say so when tapped, though the shop's Gold would pay for them.
TEST_F(FeatureTutorialsTest, AShopRowHeldBackByTheLessonSaysWhy)
{
    LaunchWithOnly({SHOP}, 3);
    tutorials().TryTriggerTutorial(SHOP);
    // Once the hand is on a buy button, the lesson has chosen its row and holds others back.
    FollowUntil([this] { return !IsSpeaking() && Pointer() && Pointer()->parent()->name() == "buyButton"; });
    const auto rows = Scene::FindComponents<ShopGridItem>();
    // A held row is not interactable, yet still receives the tap, which is how it can answer with
    // its reason. A row that is covered or out of view fails CanTap and is passed over.
    const auto held = std::ranges::find_if(rows, [this](const ShopGridItem* row)
                                           { return !row->BuyButton().IsInteractable() && CanTap(row->BuyButton()); });
    ASSERT_NE(held, rows.end());
    Tap((*held)->BuyButton());
    Play(0.5);
    EXPECT_EQ(TextOf("ToolTipWindow/toolTipText"), Localize("ToolTip_HeldByLesson"));
}
}
