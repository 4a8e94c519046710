/*
 * Plays elections through the candidate dialog and checks what a win pays, when the level rises
 * and what the scene shows. Earned Points also fill the election's progress; a press at the goal
 * pays the goal and enters the Elected state, and the end of the celebration raises the level,
 * clears the progress and returns to Active. Several tests cut into that gap between payment and
 * level. Goals triple from level to level, 100, 300, 900, 2700, 8100, and the expected sums rest
 * on this. The offer tests at the end start from the fifth win and look at the extra share sold
 * for a video or Gold.
 */
#include "core/lifecycle/GameConfig.h"
#include "core/localization/LocalizationManager.h"
#include "economy/costs/CostHelper.h"
#include "economy/effects/EffectManager.h"
#include "engine/Engine.h"
#include "liveops/ads/AdManager.h"
#include "politics/PoliticsTest.h"
#include "politics/candidate/views/CandidateProgressPanel.h"
#include "session/user/ReachableValues.h"

namespace landslide
{
using CandidateTest = PoliticsTest;

TEST_F(CandidateTest, AnElectionPaysItsGoalOnceAndDropsTheSurplus)
{
    LaunchPastOpening();
    const BigInteger before = Amount("Points");
    Earn(99);
    EXPECT_FLOAT_EQ(candidate().electionProgressPercent, 99);
    // At 99 of 100 the press wins nothing, and the state stays Active.
    CandidateDialog::instance->OnCandidatePress();
    EXPECT_EQ(candidate().candidateState, CandidateState::Active);

    Earn(400);
    CandidateDialog::instance->OnCandidatePress();
    CandidateDialog::instance->OnCandidatePress();
    // In order: 99 earned, 1 from the press that fell short, 400 earned, then the goal of 100. The
    // goal is paid once though the dialog was pressed twice, and the 400 beyond it still counts as
    // income.
    EXPECT_EQ(Amount("Points"), before + 99 + 1 + 400 + 100);
    // Earned during the celebration, this adds to the Points but must not carry over into the next
    // election's progress.
    Earn(50);
    PlayUntil([] { return candidate().GetCandidateLevel() == 1; });
    EXPECT_EQ(candidate().GetElectionProgress(), 0);
    EXPECT_EQ(candidate().GetElectionGoal(), 300);
    EXPECT_EQ(candidate().candidateState, CandidateState::Active);
}

TEST_F(CandidateTest, QuittingDuringTheCelebrationKeepsTheSeatThatWasPaid)
{
    LaunchPastOpening();
    const BigInteger before = Amount("Points");
    Earn(100);
    CandidateDialog::instance->OnCandidatePress();
    ASSERT_EQ(candidate().candidateState, CandidateState::Elected);
    // The goal is already paid but the level has not risen yet. The next launch has to finish the
    // step without paying again, hence a single 100 on top of the 100 earned.
    Relaunch();
    EXPECT_EQ(candidate().GetCandidateLevel(), 1);
    EXPECT_EQ(candidate().GetElectionProgress(), 0);
    EXPECT_EQ(candidate().candidateState, CandidateState::Active);
    EXPECT_EQ(Amount("Points"), before + 100 + 100);
}

TEST_F(CandidateTest, GoingToTheBackgroundDuringTheCelebrationRaisesTheLevelAtOnce)
{
    LaunchPastOpening();
    Tap("candidateNav/button");
    WinElection();
    Earn(candidate().GetElectionGoal());
    CandidateDialog::instance->OnCandidatePress();
    // The pause comes in the middle of the second celebration. The level must rise within two
    // frames, without waiting for the animation, as a game in the background may never resume.
    Engine::Current().SetPaused(true);
    Frames(2);
    EXPECT_EQ(candidate().GetCandidateLevel(), 2);
    Engine::Current().SetPaused(false);
    Play(4);
    EXPECT_TRUE(IsShown("prop_walker_guard"));
    EXPECT_EQ(candidate().candidateState, CandidateState::Active);
}

TEST_F(CandidateTest, WithoutTheOverlayTheGoalPaidIsStillThatOfTheLevelWon)
{
    LaunchPastOpening();
    // With no overlay to play, the win runs through without its celebration. The goal paid must
    // still be the 100 of level 0, not the 300 of the level just reached.
    CandidateDialog::instance->characterRankupContainer = {};
    const BigInteger before = Amount("Points");
    WinElection();
    EXPECT_EQ(Amount("Points"), before + 100 + 100);
    EXPECT_EQ(candidate().GetElectionProgress(), 0);
}

TEST_F(CandidateTest, ModifiersChangeTheFundsAndTheGoalButNotTheIncome)
{
    LaunchPastOpening();
    const BigInteger before = Amount("Points");
    EffectManager::instance().ApplyEffect("MultiplyGameplayStat", {{"stat", "election_funds"}, {"percent", 100}},
                                          "funds");
    EffectManager::instance().ApplyEffect("MultiplyGameplayStat", {{"stat", "election_goal"}, {"percent", -20}},
                                          "goal");
    // The 40 earned count double as funds, 80, and the goal falls by 20% from 100 to 80, so the
    // progress is exactly full. The Points get the plain 40, then the reduced goal of 80.
    Earn(40);
    EXPECT_FLOAT_EQ(candidate().electionProgressPercent, 100);
    CandidateDialog::instance->OnCandidatePress();
    EXPECT_EQ(Amount("Points"), before + 40 + 80);
}

TEST_F(CandidateTest, ASeatWonBeforePaysNoPrizeAndMayBeWonAutomatically)
{
    LaunchPastOpening();
    EXPECT_EQ(candidate().GetNextEpicResourceAwardLevel(), 20);
    WinElection();
    EXPECT_EQ(Amount("Epic"), 4);

    // Clears the count for the current game, so that the same seat can be won again by a new
    // candidate. That it was won before must still be known, as the second win adds no Epic.
    UserManager::instance().GetSavedStat("candidate_elected")->ResetGameStats();
    candidate().SelectCandidate({"city_male", "city", "male"});
    EffectManager::instance().ApplyEffect("CandidateAutoElectEffect", {}, "auto");
    Earn(100);
    PlayUntil([] { return candidate().GetCandidateLevel() == 1; });
    EXPECT_EQ(Amount("Epic"), 4);
    // The goal of 300 is reached, but the seat of level 2 was never won, so the automatic election
    // leaves it to a press and the level stays at 1.
    Earn(300);
    Play(4);
    EXPECT_EQ(candidate().GetCandidateLevel(), 1);
}

TEST_F(CandidateTest, GrantedLevelsPayEveryGoalAndTopUpTheMilestoneItem)
{
    LaunchPastOpening();
    ItemManager::instance().AddItem("rhoda_bull", 2);
    Earn(100);
    // Taken after the 100 were earned, so the 100 in the sum below is the first goal and not that
    // income.
    const BigInteger before = Amount("Points");
    std::vector<int> records;
    candidate().onFirstTimeProgressLevelCallbacks.Add(this, [&](int level) { records.push_back(level); });

    EffectManager::instance().ApplyEffect("ProgressToLevel", {{"count", 3}}, "jump");
    // The count is a level to reach, not a number of levels to add: at level 3 already, the second
    // effect changes nothing.
    EffectManager::instance().ApplyEffect("ProgressToLevel", {{"count", 3}}, "again");
    Frames(2);
    EXPECT_EQ(candidate().GetCandidateLevel(), 3);
    EXPECT_EQ(Amount("Points"), before + 100 + 300 + 900);
    EXPECT_EQ(Amount("Epic"), 0);
    // The milestone tops the item up to 3, so a player with 2 gets one more. Granted levels pay no
    // Epic, and the callback hears once, of the last level.
    EXPECT_EQ(Copies("rhoda_bull"), 3);
    EXPECT_EQ(records, std::vector{3});
    EXPECT_FALSE(candidate().IsGoalReached());
}

// The last seat that a save holds is won again rather than passed: one past it would have every later save refused.
TEST_F(CandidateTest, NoSeatIsWonPastTheLastThatASaveHolds)
{
    LaunchPastOpening();
    const int last = ReachableValues::Of(candidate().config.get(), nullptr).candidateLevel;
    candidate().SetCandidateLevel(last - 1);
    // GrantLevels adds to the current level, so this asks for two more than the last and must stop
    // there. The relaunch then shows that a save at the limit is accepted.
    candidate().GrantLevels(3);
    EXPECT_EQ(candidate().GetCandidateLevel(), last);
    Relaunch();
    EXPECT_EQ(candidate().GetCandidateLevel(), last);
}

TEST_F(CandidateTest, TheDeputyChiefJoinsRightAfterTheEighthWin)
{
    LaunchPastOpening();
    UserManager::instance().SetFlag("ftue_basic", true);
    for (int win = 0; win < 7; ++win)
        WinElection();
    Play(2);
    // Seven wins are not enough; the eighth brings one copy, and a relaunch at the same level must
    // not add another.
    EXPECT_EQ(Copies("deputy_chief"), 0);
    WinElection();
    Play(2);
    EXPECT_EQ(Copies("deputy_chief"), 1);

    Relaunch();
    EXPECT_EQ(Copies("deputy_chief"), 1);
}

TEST_F(CandidateTest, LevelsGrantedPastTheEighthBringTheDeputyChief)
{
    LaunchPastOpening();
    UserManager::instance().SetFlag("ftue_basic", true);
    EffectManager::instance().ApplyEffect("ProgressToLevel", {{"count", 8}}, "jump");
    Play(2);
    EXPECT_EQ(Copies("deputy_chief"), 1);
}

TEST_F(CandidateTest, AMilestoneChangesTheSceneryAndReplacesItsProps)
{
    LaunchPastOpening();
    Tap("candidateNav/button");
    WinElection();
    EXPECT_TRUE(IsShown("prop_walker_granny"));
    WinElection();
    Play(1);
    EXPECT_EQ(CandidateDialog::instance->candidateBackground.sprite().name, "scenery_capitol");
    EXPECT_EQ(CandidateDialog::instance->characterParent.FindFirst<Puppet>().Get<std::string>("skin"), "city_male_5");
    // The relaunch is in the loop's step, so the first pass looks at the scene as it changed in
    // play and the second at the one rebuilt from the save. Both must show the new prop without
    // the old ones.
    for (int launch = 0; launch < 2; ++launch, Relaunch())
    {
        Tap("candidateNav/button");
        Play(1);
        EXPECT_TRUE(IsShown("prop_walker_guard"));
        EXPECT_FALSE(IsShown("prop_walker_granny"));
        EXPECT_FALSE(IsShown("prop_object_dog"));
    }
}

TEST_F(CandidateTest, ASceneWithoutItsPictureKeepsTheLastOne)
{
    EditContent("data/config/candidates.json",
                [](Json& config) { config.at("milestones").as_array()[1].as_object()["background"] = "nowhere"; });
    LaunchPastOpening();
    const std::string yard = CandidateDialog::instance->candidateBackground.sprite().name;
    WinElection();
    WinElection();
    Play(1);
    EXPECT_EQ(candidate().GetCandidateLevel(), 2);
    EXPECT_EQ(CandidateDialog::instance->candidateBackground.sprite().name, yard);
    // Without this, the comparison above would also pass if both pictures were the placeholder.
    EXPECT_NE(yard, "placeholder");
}

TEST_F(CandidateTest, TheStripMarksTheCandidateAndComingScenery)
{
    using enum CandidateProgressGridItem::NodeType;
    const auto nodes = []
    { return CandidateDialog::instance->object().GetComponentsInChildren<CandidateProgressGridItem>(); };
    LaunchPastOpening();
    WinElection();
    // The strip shows seven levels. At level 1 it begins at 0, with the candidate second and the
    // next scenery at level 2.
    const std::vector expected{start, current, milestone, empty, empty, empty, empty};
    ASSERT_EQ(nodes().size(), expected.size());
    for (std::size_t level = 0; level < expected.size(); ++level)
        EXPECT_EQ(nodes()[level]->nodeType, expected[level]) << level;

    candidate().GrantLevels(9);
    // Level 1 + 9 = 10 now stands in the fourth place, so the strip runs from 7 to 13.
    EXPECT_EQ(nodes().front()->level, 7);
    EXPECT_EQ(nodes()[3]->nodeType, current);
    EXPECT_EQ(candidate().GetSeatNameLocalized(500), candidate().GetSeatNameLocalized(100));
}

TEST_F(CandidateTest, StepsOutOfOrderAreRefused)
{
    LaunchPastOpening();
    ExpectError("candidate state is not valid.");
    // No election has been won, so the step is refused with an error and the level stays at 0.
    candidate().ReadyNextElection();
    EXPECT_EQ(candidate().GetCandidateLevel(), 0);
    // From here there is no candidate: an election cannot be won, and what is earned makes no
    // progress.
    candidate().ResetCandidate();
    EXPECT_FALSE(candidate().DoElectCandidate());
    Earn(500);
    EXPECT_EQ(candidate().GetElectionProgress(), 0);
    EXPECT_TRUE(CandidateDialog::instance->IsPoliticianContainerActive());
}

// The fifth election pays 8100: half as much again for a video, or as much again for gold.
class ElectionOfferTest : public PoliticsTest
{
public:
    // Four granted levels put the goal at 100 * 3^4 = 8100. Each share offered is that goal over
    // its divisor, so an ad divisor of 2 gives 4050 and the gold divisor of 1 gives 8100.
    void WinFifthElection(int adDivisor, int gold = 100)
    {
        LaunchPastOpening();
        AdsConfig& ads = *AdManager::instance().config;
        ads.electionAdDivisor = adDivisor;
        ads.electionGoldDivisor = 1;
        SetGold(gold);
        candidate().GrantLevels(4);
        WinElection();
        before = Amount("Points");
    }

    // The Points once the win itself is paid, so that the tests measure the extra share alone.
    BigInteger before;
};

TEST_F(ElectionOfferTest, AVideoPaysItsShare)
{
    WinFifthElection(2);
    Tap("FancyConfirmWelcomeBackDialog/acceptButton");
    PlayUntil([this] { return IsShown("FancyAlertDialog"); });
    EXPECT_EQ(Amount("Points"), before + 4050);
    EXPECT_EQ(Amount("Premium"), 100);
}

TEST_F(ElectionOfferTest, GoldBuysItsShare)
{
    WinFifthElection(2);
    EXPECT_FALSE(Find("FancyConfirmWelcomeBackDialog/cancelButton").Get<bool>("dimmed"));
    // The cancel button is the Gold choice here, not a refusal; a second dialog confirms the
    // purchase before any Gold is spent.
    Tap("FancyConfirmWelcomeBackDialog/cancelButton");
    Tap("FancyConfirmDialog/acceptButton");
    EXPECT_EQ(Amount("Points"), before + 8100);
    EXPECT_EQ(Amount("Premium"),
              100 - *CostHelper::GetResourceAmount(GameManager::GetConfig()->levelupConfig.goldAmountCost));
}

// The offer names its prizes in the order of their buttons, and a Gold price out of reach looks so; a tap on it
// still says what is missing.
TEST_F(ElectionOfferTest, TheOfferReadsAsItsButtonsStandAndShowsGoldOutOfReach)
{
    WinFifthElection(2, 0);
    EXPECT_EQ(TextOf("FancyConfirmWelcomeBackDialog/messageText"),
              "Your victory raised <b>$8,100</b>! Add 50% with a word from our sponsors, or 100% with Gold.");
    EXPECT_TRUE(Find("FancyConfirmWelcomeBackDialog/cancelButton").Get<bool>("dimmed"));
    Tap("FancyConfirmWelcomeBackDialog/cancelButton");
    Play(0.5);
    EXPECT_THAT(TextsIn(Find("FancyConfirmDialog")), testing::HasSubstr(Localize("go_to_shop_dialog")));
}

TEST_F(ElectionOfferTest, ADivisorBelowOneMakesNoOffer)
{
    // A divisor of 0 has no share to give. It withholds the whole offer, even though the gold
    // divisor is still 1, and the win itself counts as usual.
    WinFifthElection(0);
    Play(1);
    EXPECT_FALSE(DialogManager::instance().HasActiveDialog());
    EXPECT_EQ(candidate().GetCandidateLevel(), 5);
}
}
