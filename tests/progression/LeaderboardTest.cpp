/*
 * Tests the career board and the board of ascensions, from the packing of a score into one integer
 * to the dialogs that show it. A score is sent after the save that holds it, so the cases grant
 * levels, save, let the game play on, and then compare the managers with what the backend has
 * stored. Faults set on the backend stall or fail single calls, to show that an ascension neither
 * hangs nor gets ahead of its save. The last cases cover the boards of events and the content that
 * every board needs.
 */
#include "content/ContentTest.h"
#include "core/time/TimeManager.h"
#include "engine/time/Time.h"
#include "liveops/EventTest.h"
#include "politics/candidate/CandidateManager.h"
#include "progression/ascension/AscensionManager.h"
#include "progression/leaderboards/AscensionLeaderboardManager.h"
#include "progression/leaderboards/LeaderboardScores.h"
#include "progression/leaderboards/ProgressionLeaderboardManager.h"
#include "rules/rewards/RewardHelper.h"
#include "services/backend/Rivals.h"
#include "session/leaderboards/LeaderboardManager.h"
#include "support/SessionTest.h"

namespace landslide
{
namespace
{
using testing::ElementsAre;
using testing::HasSubstr;

class LeaderboardTest : public SessionTest
{
public:
    // Writes the content but does not launch, so a case can still replace a file or allow an error
    // first. A career score needs level 3 and an ascension level 4, which keeps the climbs short.
    LeaderboardTest()
    {
        SetContent("data/config/leaderboard.json",
                   R"({"getGlobalLeaderboardWaitPeriod": 5, "getAfterUpdateWaitPeriod": 1})");
        SetContent("data/config/progression_leaderboard.json", R"({"leaderboardName": "career", "minLevelRequired": 3,
            "scoreType": "BaseLeaderboardScore", "globalResultsCount": 20, "aroundPlayerResultsCount": 7,
            "tiers": [10, 50, 150, 400, 700]})");
        SetContent("data/config/ascension.json", R"({"minUnlockLevel": 4, "requiredLevelBase": 4})");
    }

    static ProgressionLeaderboardManager& career() { return ProgressionLeaderboardManager::instance(); }
    static AscensionLeaderboardManager& legends() { return AscensionLeaderboardManager::instance(); }

    // The board hears of the levels once they are saved.
    void Climb(int levels)
    {
        CandidateManager::instance().GrantLevels(levels);
        // Without the save nothing would be sent. The play after it leaves time for the score to
        // go out and for the place to be read again.
        Save();
        Play(3);
    }

    // Reads the player's own row straight from the backend's store, past whatever the managers
    // remember. The cases expect 0 for a board that has received no score.
    int Stored(std::string_view board)
    {
        return backend().store().GetLeaderboardAround(client().playFabId, board, 1).at(0).StatValue;
    }

    // Gives the seconds until the game is back.
    double Ascend()
    {
        // Callers compare the result with LEADERBOARD_PATIENCE to tell an ascension that waited
        // for the board from one that did not.
        const double start = Time::RealTime();
        AscensionManager::instance().Ascend();
        WaitForRestart();
        return Time::RealTime() - start;
    }

    void ExpectTheAscensionWasSaved()
    {
        // A new session knows the ascension just from the save, so level 1 here proves that it was
        // written.
        Kill();
        LaunchPastOpening();
        EXPECT_EQ(AscensionManager::instance().GetAscensionLevel(), 1);
    }
};

// The values are cleared between packing and unpacking, so what comes back was rebuilt from the
// integer alone. A score that cannot be packed gives 0 and no values.
template<class Score>
std::pair<int, std::vector<int>> RoundTrip(Score score, std::vector<int> values)
{
    score.decryptedValues = values;
    score.Encrypt();
    score.decryptedValues.clear();
    score.Decrypt();
    return {score.encryptedValue, score.decryptedValues};
}

TEST_F(LeaderboardTest, ScoresPackIntoDecimalPlacesAndNeverOutgrowTheStatistic)
{
    using Packing = std::pair<int, std::vector<int>>;
    LaunchPastOpening();
    // One value is too few for this score, which needs the ascensions and the level.
    EXPECT_EQ(RoundTrip(AscensionLeaderboardScore(), {3}), Packing(0, {}));
    // Level 5 takes the places from 10,000 up. With no ascension timed, the time counts as 9999
    // hours, which leaves 0 in the lowest four places.
    EXPECT_EQ(RoundTrip(AscensionLeaderboardScore(), {0, 5}), Packing(50'000, {0, 5, 9999 * 3600}));
    users().SetTimer(AscensionManager::LAST_ASCENDED_TIMER_KEY, ServerTime() - 7300);
    // 7300 seconds are 2 whole hours, stored as 9999 - 2 = 9997 so that less time scores higher: 3
    // x 10,000,000 + 150 x 10,000 + 9997. The part of an hour is lost, so 7200 comes back.
    EXPECT_EQ(RoundTrip(AscensionLeaderboardScore(), {3, 150}), Packing(31'509'997, {3, 150, 7200}));
    // Both values are capped, at 213 and 999. That keeps the sum below 2,147,483,647, the most
    // that a signed 32-bit integer can hold.
    EXPECT_EQ(RoundTrip(AscensionLeaderboardScore(), {500, 5000}), Packing(2'139'999'997, {213, 999, 7200}));

    EventProgressionLeaderboardScore event;
    // Without a schedule there is no start to count from, so nothing is packed.
    EXPECT_EQ(RoundTrip(event, {12}), Packing(0, {}));
    UserEventScheduleConfig schedule;
    // The score keeps a pointer, and its copies share it, so the changes to cachedStart below
    // reach each RoundTrip. The schedule has to outlive them.
    event.scheduleConfig = &schedule;
    schedule.cachedStart = ServerTime() - 3600;
    // The time is stored as what is left of 30 days: 2,592,000 - 3600 = 2,588,400, added to 12 x
    // 10,000,000.
    EXPECT_EQ(RoundTrip(event, {12}), Packing(122'588'400, {12, 3600}));
    EXPECT_EQ(RoundTrip(event, {400}), Packing(2'132'588'400, {213, 3600}));
    schedule.cachedStart = ServerTime() - 31 * 86400;
    // After 31 days the time is held at 30, so nothing is added for it and the score does not fall
    // below the level's own part.
    EXPECT_EQ(RoundTrip(event, {12}), Packing(120'000'000, {12, 2'592'000}));
}

TEST(LeaderboardTiers, EachThresholdIsTheLastPlaceOfItsTier)
{
    ProgressionLeaderboardConfig config;
    // With no thresholds every position is in the first tier.
    EXPECT_EQ(config.GetTierIndexFromPosition(500), 0);
    config.tiers = {10, 100};
    // Positions count from 0 and thresholds from 1: a threshold of 10 takes in positions 0 to 9.
    // Position 100 lies past the last threshold and gets index 2, one more than the list holds.
    for (const auto [position, index] : {std::pair{0, 0}, {9, 0}, {10, 1}, {99, 1}, {100, 2}})
        EXPECT_EQ(config.GetTierIndexFromPosition(position), index) << position;
}

// A score goes once its save is written: a crash between the two leaves the board behind the save until the next
// start, which sends what the save holds, and then nothing more.
TEST_F(LeaderboardTest, ALevelSavedJustBeforeACrashReachesTheBoardAtTheNextStart)
{
    LaunchPastOpening();
    Climb(3);
    ASSERT_EQ(Stored("career"), 3);
    // No frames are played between this save and the kill, so the board is left at 3 while the
    // save holds 5.
    CandidateManager::instance().GrantLevels(2);
    Save();
    Kill();
    LaunchPastOpening();
    Play(3);
    EXPECT_EQ(Stored("career"), 5);
    // Now the board agrees with the save, so this start must not submit anything.
    Relaunch();
    Play(3);
    EXPECT_EQ(backend().faults.CountCalls("UpdatePlayerStatistics"), 0);
}

TEST_F(LeaderboardTest, LevelsAreSubmittedOnceUnlockedAndTheEarlierPlaceIsRemembered)
{
    LaunchPastOpening();
    Climb(2);
    EXPECT_EQ(Stored("career"), 0);
    Climb(1);
    EXPECT_EQ(Stored("career"), 3);
    // -1 stands for no earlier place. The next climb makes the first known place the earlier one,
    // and a better place is a smaller number.
    EXPECT_EQ(career().GetLastPosition(), -1);
    const int before = career().GetLoggedInUserPosition();
    Climb(25);
    EXPECT_EQ(career().GetLastPosition(), before);
    EXPECT_LT(career().GetLoggedInUserPosition(), before);
    EXPECT_EQ(Stored("ascension"), 0);
}

TEST_F(LeaderboardTest, AResetEndsTheWaitForAPositionAndSubscribesOnlyOnce)
{
    LaunchPastOpening();
    Climb(3);
    // Leaves a wait pending that the case never plays to its end; the reset has to clear it.
    career().GetLeaderboardPosition(1000);
    Complete(career().Reset());
    Play(1);
    EXPECT_FALSE(career().isWaitingForLatestPosition);
    // The board must still follow the career after the reset, so one more level has to show as 4.
    Climb(1);
    EXPECT_EQ(career().GetLoggedInUserLeaderboardEntry()->StatValue, 4);
}

TEST_F(LeaderboardTest, ACheaterIsBarredFromOneBoardAndAloneOnTheOther)
{
    LaunchPastOpening();
    backend().store().SetReadOnlyData(client().playFabId, "isCheater", "true");
    // The mark is set in the store behind the game's back, and the relaunch makes the session read
    // it.
    Relaunch();
    ASSERT_TRUE(users().IsCheater());
    Climb(4);
    Tap("ProgressionLeaderboardButton");
    Play(1);
    EXPECT_THAT(TextsIn(Find("FancyAlertDialog")), HasSubstr("barred"));
    Ascend();
    Play(1);
    EXPECT_EQ(Stored("career"), 0);
    EXPECT_EQ(Stored("ascension"), 0);
    // The ascension goes to a board kept for cheaters, where the player is alone and so in
    // position 0. Neither of the ordinary boards receives a score.
    EXPECT_EQ(Stored("ascension_cheaters"), PRIMARY_SCORE_BUFF);
    EXPECT_EQ(legends().GetLoggedInUserPosition(), 0);
}

TEST_F(LeaderboardTest, AnAscensionOutlastsASilentBoard)
{
    LaunchPastOpening();
    Climb(4);
    // The submission never gets an answer, so the ascension waits out its patience and then goes
    // on without the board.
    backend().faults.Stall("UpdatePlayerStatistics");
    EXPECT_GE(Ascend(), AscensionManager::LEADERBOARD_PATIENCE);
    ExpectTheAscensionWasSaved();
}

// A kill or a full disk between the two would leave on the board an ascension that the campaign never kept.
TEST_F(LeaderboardTest, AnAscensionReachesTheBoardOnlyOnceItIsSaved)
{
    AllowError("UpdateUserData");
    LaunchPastOpening();
    Climb(4);
    // The four levels are written before the fault is set, so the failure falls on the save of the
    // ascension itself.
    Save();
    backend().faults.Fail("UpdateUserData", StorageFull);
    // Called directly and not through the helper, because the alert has to be closed before the
    // game gets back.
    AscensionManager::instance().Ascend();
    CloseAlert("StorageTrouble");
    WaitUntilReady();
    Play(3);
    EXPECT_EQ(AscensionManager::instance().GetAscensionLevel(), 0);
    // A score below one PRIMARY_SCORE_BUFF holds no ascension, whatever its lower places say.
    EXPECT_LT(Stored("ascension"), PRIMARY_SCORE_BUFF);
    EXPECT_TRUE(backend().playerEvents.Read("player_ascended").empty());

    EXPECT_LT(Ascend(), AscensionManager::LEADERBOARD_PATIENCE);
    // Whole division drops the places of level and time and leaves the number of ascensions.
    EXPECT_EQ(Stored("ascension") / PRIMARY_SCORE_BUFF, 1);
    EXPECT_EQ(backend().playerEvents.Read("player_ascended").size(), 1);
    ExpectTheAscensionWasSaved();
}

TEST_F(LeaderboardTest, AnAscensionWithNothingToSubmitDoesNotWait)
{
    // No score can be made from this type, so there is no submission to wait for.
    SetContent("data/config/ascension_leaderboard.json",
               R"({"leaderboardName": "ascension", "scoreType": "Nonsense"})");
    LaunchPastOpening();
    Climb(4);
    EXPECT_LT(Ascend(), AscensionManager::LEADERBOARD_PATIENCE);
    ExpectTheAscensionWasSaved();
}

TEST_F(LeaderboardTest, ADialogWhoseReadStallsCanOnlyBeClosed)
{
    LaunchPastOpening();
    Climb(3);
    // The climb has already gone through, so just the read behind the dialog is held up.
    backend().faults.Stall("GetLeaderboardAroundPlayer");
    Tap("ProgressionLeaderboardButton");
    Play(2);
    EXPECT_FALSE(IsShown("profilePanel"));
    EXPECT_FALSE(Find("globalButton").As<Button>().IsInteractable());
    EXPECT_EQ(TextOf("ProgressionLeaderboardButton/label"), Localize("LeaderboardWaitingForUpdate"));
    Tap("ProgressionLeaderboardProfileDialog/closeButton");
    backend().faults.Release("GetLeaderboardAroundPlayer");
    Play(2);
    // The position comes through once the read is released. At level 3 a thousand rivals are
    // ahead, so the label shows place 1,001.
    EXPECT_EQ(TextOf("ProgressionLeaderboardButton/label"), "#1,001");
}

class LeaderboardScreens : public LeaderboardTest, public testing::WithParamInterface<ScreenLayout>
{
public:
    LeaderboardScreens()
    {
        // The base constructor has written the content by now, and the layout is set before the
        // launch that uses it.
        layout = GetParam();
        LaunchPastOpening();
    }

    void Visit(std::string_view button, std::string_view screenshot)
    {
        Tap(button);
        Play(1.5);
        Screenshot(screenshot);
    }
};
INSTANTIATE_IN_BOTH_LAYOUTS(LeaderboardScreens);

TEST_P(LeaderboardScreens, TheCareerBoardUnlocksAndShowsTheClimb)
{
    Visit("ProgressionLeaderboardButton", "leaderboard-locked");
    EXPECT_THAT(TextsIn(Find("FancyAlertDialog")), HasSubstr("level 3"));
    PressBack();
    Climb(3);
    // The climb is made in two parts: the first puts the player at place 1001, the second gives a
    // better one, so the profile has a change to show.
    Climb(27);
    const int place = career().GetLoggedInUserPosition() + 1;
    Visit("ProgressionLeaderboardButton", "leaderboard-profile");
    EXPECT_EQ(TextOf("profilePanel/positionLabel"), fmt::format("#{}", place));
    // The change is counted in places gained, from 1001 to the present one.
    EXPECT_EQ(TextOf("profilePanel/positionChangeLabel"), std::to_string(1001 - place));
    EXPECT_TRUE(IsShown("positionUpIcon"));
    EXPECT_FALSE(IsShown("positionDownIcon"));

    Visit("tiersButton", "leaderboard-tiers");
    EXPECT_THAT(TextsIn(Find("ProgressionLeaderboardTierDialog")), HasSubstr("Places 11 to 50\n"));
    // The player's place has to stand on the line of its own tier, so the pattern does not cross a
    // line break.
    EXPECT_THAT(TextsIn(Find("ProgressionLeaderboardTierDialog")),
                testing::ContainsRegex(fmt::format("401 to 700 [^\n]*#{}", place)));
    Tap("ProgressionLeaderboardTierDialog/closeButton");

    Visit("globalButton", "leaderboard-global");
    const Button refresh = Find("refreshButton").As<Button>();
    EXPECT_FALSE(refresh.IsInteractable());
    // The score changes in the store alone, so the dialog cannot show it before a refresh. The
    // button opens after the wait of 5 set in the config, within the 6 allowed here.
    backend().store().UpdateStatistics(client().playFabId, {{"career", 999}});
    PlayUntil([&] { return refresh.IsInteractable(); }, 6);
    Visit("refreshButton", "leaderboard-global-first");
    EXPECT_EQ(TextOf("ProgressionLeaderboardGlobalDialog/levelLabel"), "Level 999");
}

TEST_P(LeaderboardScreens, AnAscensionPutsThePlayerAmongTheLegends)
{
    Climb(4);
    EXPECT_FALSE(IsShown("AscensionLeaderboardButton"));
    EXPECT_LT(Ascend(), AscensionManager::LEADERBOARD_PATIENCE);
    EXPECT_EQ(Stored("ascension"), PRIMARY_SCORE_BUFF);

    Kill();
    LaunchPastOpening();
    Climb(20);
    // One ascension, level 20 and less than an hour: 10,000,000 + 200,000 + 9999.
    EXPECT_EQ(Stored("ascension"), 10'209'999);
    Screenshot("leaderboard-buttons");
    Visit("AscensionLeaderboardButton", "leaderboard-ascension");
    EXPECT_THAT(TextOf("profilePanel/progressionLevelLabel"), HasSubstr("20"));
    EXPECT_THAT(TextOf("profilePanel/completionTimeLabel"), HasSubstr("<1h"));
    const std::string clock = TextOf("ascensionTimeLabel");
    Play(2);
    EXPECT_NE(TextOf("ascensionTimeLabel"), clock);
    Visit("globalButton", "leaderboard-ascension-global");
}

using EventLeaderboardScreens = InEvents<LayoutTest>;
INSTANTIATE_IN_BOTH_LAYOUTS(EventLeaderboardScreens);

TEST_P(EventLeaderboardScreens, AnEventHasATimedBoardOfItsOwnWithPrizes)
{
    // Read anew at each call, as the event's clock runs on while the game plays.
    const auto sinceStart = [] { return ServerTime() - events().activatedSchedule->GetStartTimestamp(); };
    BeginCampaign(20);
    Play(6);
    const ProgressionLeaderboardManager& board = ProgressionLeaderboardManager::instance();
    EXPECT_THAT(board.GetLeaderboardName(), testing::StartsWith("event_" + World()));
    EXPECT_FALSE(AscensionLeaderboardManager::instance().IsEnabled());
    const LeaderboardScore score = board.DecryptScore(board.GetLoggedInUserLeaderboardEntry()->StatValue);
    // The time was taken when the score was sent, so it lies a little behind the present: at most
    // the time since the start, and less than 10 seconds short of it.
    EXPECT_THAT(score->decryptedValues,
                ElementsAre(20, testing::AllOf(testing::Le(sinceStart()), testing::Gt(sinceStart() - 10))));

    Tap("ProgressionLeaderboardButton");
    Play(1.5);
    Screenshot("leaderboard-event");
    EXPECT_EQ(TextOf("ProgressionLeaderboardProfileDialog/titleText"),
              Localize("EventProgressionLeaderboardProfileDialogTitle"));
    Tap("tiersButton");
    Play(1);
    Screenshot("leaderboard-event-tiers");
    // What a boost does stands beside the boost, and not after the badge that ends the list.
    const Rewards& prizes = board.GetRewardGroup()->front();
    const auto boost = std::ranges::find(prizes, RewardType::Spell, &RewardConfig::type);
    ASSERT_NE(boost, prizes.end());
    std::string does = RewardHelper::LocalizeRewardDescription(*boost);
    // The description stands in brackets within a line, so its first letter is made small before
    // comparing.
    does[0] = static_cast<char>(std::tolower(does[0]));
    EXPECT_THAT(TextOf("tierRewardsLabel"),
                HasSubstr("<b>" + RewardHelper::LocalizeReward(*boost) + "</b> (" + does + ")"));
    EXPECT_THAT(TextOf("tierRewardsLabel"), testing::Not(testing::EndsWith(")")));

    Settle();
    Leave();
    // Outside the event the same manager goes back to the configured name and has no prizes.
    EXPECT_EQ(board.GetLeaderboardName(), board.config->leaderboardName);
    EXPECT_EQ(board.GetRewardGroup(), nullptr);
}

using LeaderboardContent = ContentTest;

TEST_F(LeaderboardContent, EveryBoardHasItsRivalsAndEveryTierItsNameAndPicture)
{
    const auto expectSound = [this](const ProgressionLeaderboardConfig& board)
    {
        ExpectValid(board.prereqs);
        EXPECT_TRUE(LeaderboardManager::CreateLeaderboardScore(board.scoreType));
        // There have to be more rivals than the last threshold, or the tier beyond it would stay
        // empty.
        EXPECT_THAT(MakeRivals(board.leaderboardName), testing::SizeIs(testing::Gt(board.tiers.back())));
        // Thresholds divide the board into one tier more than their number, and the keys count
        // from 1: five thresholds need names and pictures 1 to 6.
        for (std::size_t tier = 1; tier <= board.tiers.size() + 1; ++tier)
        {
            ExpectText(fmt::format("ProgressionLeaderboardTier_{}", tier));
            ExpectSpriteKey(fmt::format("progression_leaderboard_tier_icon_{}", tier));
        }
    };
    expectSound(*ProgressionLeaderboardManager::instance().config);
    for (const auto& [name, world] : UserEventManager::instance().templateConfigsByName)
        expectSound(*world->GetProgressionLeaderboardConfig());
}
}
}
