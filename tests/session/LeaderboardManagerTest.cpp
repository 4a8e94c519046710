#include "session/leaderboards/LeaderboardManager.h"
#include "engine/resources/Assets.h"
#include "engine/storage/Files.h"
#include "services/Database.h"
#include "support/SessionTest.h"

namespace landslide
{
namespace
{
using testing::ElementsAre;

class LeaderboardManagerTest : public SessionTest
{
public:
    LeaderboardManagerTest()
    {
        SetContent("data/config/leaderboard.json", R"({"getGlobalLeaderboardWaitPeriod": 10})");
        LaunchPastOpening();
        engine().getGlobalLeaderboardSuccessCallbacks.Add(this,
                                                          [this](const auto& name) { pagesRead.push_back(name); });
        engine().updateLeaderboardsSuccessCallbacks.Add(this, [this](const auto& names) { written = names; });
    }

    static LeaderboardManager& engine() { return LeaderboardManager::instance(); }

    void Seat(const std::string& name, int value)
    {
        BackendStore& store = backend().store();
        const std::string player = store.CreatePlayer({"custom", name}, "");
        store.SetDisplayName(player, name);
        store.UpdateStatistics(player, {{"pies", value}});
    }

    // Each as "position:name", with the player as "me".
    std::vector<std::string> Around(int count)
    {
        engine().QueueGetAroundPlayerLeaderboard("pies", count);
        Play(0.5);
        std::vector<std::string> rows;
        for (const auto& entry : engine().GetLeaderboardModel("pies")->aroundPlayerEntries)
            rows.push_back(
                fmt::format("{}:{}", entry.Position, entry.PlayFabId == client().playFabId ? "me" : entry.DisplayName));
        return rows;
    }

    // A score is queued once the save that holds it is written.
    void Send(int value)
    {
        engine().UpdateLeaderboard("pies", value);
        Save();
        Play(0.5);
    }

    std::vector<std::string> pagesRead;
    std::vector<std::string> written;
};

TEST_F(LeaderboardManagerTest, TheBestValueRanksAndTheEarlierWinsATie)
{
    for (const auto& [name, value] : {std::pair{"Ann", 40}, {"Bo", 30}, {"Cy", 20}, {"Di", 10}})
        Seat(name, value);
    EXPECT_THAT(Around(3), ElementsAre("2:Cy", "3:Di", "4:me"));
    EXPECT_THAT(Around(1), ElementsAre("4:me"));
    EXPECT_EQ(engine().GetLeaderboardModel("pies")->loggedInUserEntry->StatValue, 0);
    Send(5);
    EXPECT_THAT(Around(3), ElementsAre("2:Cy", "3:Di", "4:me"));
    Send(30);
    Seat("Ed", 30);
    EXPECT_THAT(Around(3), ElementsAre("1:Bo", "2:me", "3:Ed"));
    Send(50);
    Send(1);
    EXPECT_THAT(Around(3), ElementsAre("0:me", "1:Ann", "2:Bo"));
}

TEST_F(LeaderboardManagerTest, ReadsCollapseByNameAndWaitForThePeriodOfTheirKind)
{
    Seat("Ann", 2);
    Seat("Bo", 1);
    engine().QueueGetGlobalLeaderboard("pies", 0, 5);
    engine().QueueGetGlobalLeaderboard("jam", 0, 5);
    engine().QueueGetGlobalLeaderboard("pies", 1, 1);
    Play(8);
    EXPECT_THAT(pagesRead, ElementsAre("pies"));
    EXPECT_THAT(engine().GetLeaderboardModel("pies")->globalEntries,
                ElementsAre(testing::Field(&PlayerLeaderboardEntry::DisplayName, "Bo")));
    Play(15);
    EXPECT_THAT(pagesRead, ElementsAre("pies", "jam"));
}

TEST_F(LeaderboardManagerTest, AFailedReadIsDroppedWithoutDelayingTheNextAndARetryableOneIsRetried)
{
    backend().faults.Fail("GetLeaderboard", InvalidRequest);
    backend().faults.Fail("GetLeaderboard", ServiceUnavailable, 2);
    engine().QueueGetGlobalLeaderboard("pies", 0, 5);
    engine().QueueGetGlobalLeaderboard("jam", 0, 5);
    Play(5);
    EXPECT_THAT(pagesRead, ElementsAre("jam"));
    EXPECT_EQ(backend().faults.CountCalls("GetLeaderboard"), 4);
    EXPECT_EQ(engine().GetLeaderboardModel("pies"), nullptr);
}

TEST_F(LeaderboardManagerTest, AFailedBatchWaitsForTheNextUpdateAndGoesAheadOfIt)
{
    backend().faults.Fail("UpdatePlayerStatistics", InvalidRequest);
    engine().UpdateLeaderboard("pies", 9);
    engine().UpdateLeaderboard("pies", 7);
    Save();
    Play(5);
    EXPECT_EQ(backend().faults.CountCalls("UpdatePlayerStatistics"), 1);
    EXPECT_THAT(written, testing::IsEmpty());

    engine().UpdateLeaderboard("jam", 1);
    Send(3);
    EXPECT_THAT(written, ElementsAre("pies", "jam", "pies"));
    EXPECT_EQ(backend().store().GetLeaderboard("pies", 0, 1).at(0).StatValue, 7);
    Send(8);
    EXPECT_THAT(written, ElementsAre("pies"));
}

TEST_F(LeaderboardManagerTest, ASecondReadIsRefusedInTheNameOfTheFirst)
{
    ExpectError("Get leaderboard request is already pending for statistic pies");
    backend().faults.Stall("GetLeaderboard");
    engine().QueueGetGlobalLeaderboard("pies", 0, 5);
    Frames(2);
    PlayFabManager::Run(&PlayFabManager::GetLeaderboard, "jam", 0, 5, nullptr);
    backend().faults.Release("GetLeaderboard");
    Play(0.5);
    EXPECT_THAT(pagesRead, ElementsAre("pies"));
}

// With the wait between sends that the game ships, a score won just after a send waits for its turn at a quit.
class LeaderboardQuitTest : public SessionTest
{
public:
    static constexpr const char* BOARD = "ascension";

    void SendThenQuitWithAnother(bool answered)
    {
        LaunchPastOpening();
        ASSERT_GE(LeaderboardManager::instance().config->updateLeaderboardsWaitPeriod, 2);
        player = client().playFabId;
        LeaderboardManager::instance().UpdateLeaderboard(BOARD, 5);
        Save();
        Play(0.5);
        ASSERT_EQ(Score(), 5);
        LeaderboardManager::instance().UpdateLeaderboard(BOARD, 9);
        if (!answered)
        {
            backend().faults.Stall("UpdatePlayerStatistics");
            return Quit();
        }
        // The quit does not wait out the spacing of sends, which is for a game that goes on.
        Engine::Quit();
        EXPECT_TRUE(PlayUntil([] { return Engine::Current().HasQuit(); }, 1));
        Kill();
    }

    int Score(std::string_view board = BOARD)
    {
        const std::string value =
            Database(DataFolder() / LocalBackend::FILE_NAME, "")
                .Scalar("SELECT value FROM statistics WHERE name = ? AND player = ?", {std::string(board), player});
        return value.empty() ? 0 : std::stoi(value);
    }

    // Of every player, rivals too.
    int Rows(std::string_view board)
    {
        return std::stoi(Database(DataFolder() / LocalBackend::FILE_NAME, "")
                             .Scalar("SELECT count(*) FROM statistics WHERE name = ?", {std::string(board)}));
    }

    void KeepOnDevice(const std::string& scores)
    {
        LaunchPastOpening();
        player = client().playFabId;
        Quit();
        // Written as a hand or another build may leave it, which the game itself would not write.
        const std::filesystem::path file = DataFolder() / "preferences.json";
        Json preferences = ParseJson(Asset::FromFile(file).Read());
        preferences.as_object()[OwedKey()] = scores;
        ASSERT_FALSE(WriteFileAtomically(file, FormatJson(preferences)));
    }

    std::string OwedKey() const { return "leaderboardScoresOwed_" + player; }

    std::string player;
};

// Once confirmed, it is not sent again at the next launch.
TEST_F(LeaderboardQuitTest, AScoreWonJustBeforeAQuitGoesWithItAndOnce)
{
    SendThenQuitWithAnother(true);
    EXPECT_EQ(Score(), 9);
    Launch();
    Play(0.5);
    EXPECT_EQ(backend().faults.CountCalls("UpdatePlayerStatistics"), 0);
}

// The backend does not answer before the window closes: the score goes at the next launch.
TEST_F(LeaderboardQuitTest, AScoreThatAQuitCouldNotSendGoesAtTheNextLaunch)
{
    SendThenQuitWithAnother(false);
    EXPECT_EQ(Score(), 5);
    Launch();
    Play(0.5);
    ASSERT_EQ(client().playFabId, player);
    EXPECT_EQ(Score(), 9);
    // Once confirmed, it is not sent again.
    Relaunch();
    Play(0.5);
    EXPECT_EQ(backend().faults.CountCalls("UpdatePlayerStatistics"), 0);
}

// A score below zero, which the next launch would refuse, is not kept for it; the others are.
TEST_F(LeaderboardQuitTest, AScoreBelowZeroIsNotKeptForTheNextLaunch)
{
    LaunchPastOpening();
    player = client().playFabId;
    backend().faults.Stall("UpdatePlayerStatistics");
    LeaderboardManager::instance().UpdateLeaderboard("career", -3);
    LeaderboardManager::instance().UpdateLeaderboard(BOARD, 9);
    Quit();
    ASSERT_TRUE(LocalStorage::HasKey(OwedKey()));
    const Json kept = ParseJson(LocalStorage::Get(OwedKey(), ""));
    EXPECT_EQ(kept, ParseJson(R"({"ascension": 9})"));
}

// A damaged score among those kept on the device is told, in words that say what is wrong with it, and dropped; the
// others still go. Only boards of the game are ranked, and what was told is not told again at the next launch.
TEST_F(LeaderboardQuitTest, AKeptScoreThatCannotBeReadIsToldOnceAndLeavesTheOthersToGo)
{
    KeepOnDevice(R"({"career": 2147483648, "career": 7e1, "ascension_cheaters": 1e400, "ascension": -1,
                     "pies": 5, "jam": 6, "ascension": 9})");
    Launch();
    Play(0.5);
    EXPECT_EQ(Score("ascension"), 9);
    EXPECT_EQ(Score("career"), 0);
    EXPECT_EQ(Rows("pies") + Rows("jam"), 0);
    EXPECT_EQ(CountLogged("The score kept for career is too large: 2147483647 at most"), 1);
    EXPECT_EQ(CountLogged("The score kept for career is not written in digits alone"), 1);
    EXPECT_EQ(CountLogged("The score kept for ascension_cheaters is too large"), 1);
    EXPECT_EQ(CountLogged("The score kept for ascension is negative"), 1);
    EXPECT_EQ(CountLogged("2 scores kept for boards that the game does not have are dropped"), 1);
    EXPECT_FALSE(LocalStorage::HasKey(OwedKey()));

    // Nothing is left to send, and so nothing is confirmed that would take the key away.
    LocalStorage::Set(OwedKey(), R"({"career": "lots", "pies": 5})");
    Relaunch();
    Play(0.5);
    const int told = CountLogged("kept for");
    EXPECT_EQ(CountLogged("The score kept for career is not a number"), 1);
    Relaunch();
    Play(0.5);
    EXPECT_EQ(CountLogged("kept for"), told);
    EXPECT_FALSE(LocalStorage::HasKey(OwedKey()));
}

// However much the device holds, the start reads no more of it than the game could have written.
TEST_F(LeaderboardQuitTest, KeptScoresBeyondWhatTheGameWritesAreDroppedUnread)
{
    std::string scores = R"({"ascension": 9)";
    for (int board = 0; board < 100'000; ++board)
        scores += fmt::format(R"(,"board{}": {})", board, board);
    KeepOnDevice(scores + "}");
    Launch();
    Play(0.5);
    EXPECT_EQ(Rows("ascension") + Rows("board1"), 0);
    const std::string told = fmt::format("The preference {} is a text of {} bytes, {} at most, and is taken as absent",
                                         OwedKey(), scores.size() + 1, LeaderboardManager::MAX_OWED_TEXT_SIZE);
    EXPECT_EQ(CountLogged(told), 1);
    EXPECT_FALSE(LocalStorage::HasKey(OwedKey()));
    Relaunch();
    Play(0.5);
    EXPECT_EQ(CountLogged(told), 1);
}

TEST(LeaderboardNames, APlayerWithoutANameShowsAMaskedId)
{
    EXPECT_EQ(LeaderboardManager::GetLeaderboardDisplayName({"Ann", "0123456789"}), "Ann");
    EXPECT_EQ(LeaderboardManager::GetLeaderboardDisplayName({"", "0123456789"}), "012****789");
    EXPECT_EQ(LeaderboardManager::GetLeaderboardDisplayName({}), "???");
}
}
}
