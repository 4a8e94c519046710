#include "session/leaderboards/LeaderboardManager.h"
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
    void SendThenQuitWithAnother(bool answered)
    {
        LaunchPastOpening();
        ASSERT_GE(LeaderboardManager::instance().config->updateLeaderboardsWaitPeriod, 2);
        player = client().playFabId;
        LeaderboardManager::instance().UpdateLeaderboard("pies", 5);
        Save();
        Play(0.5);
        ASSERT_EQ(Score(), 5);
        LeaderboardManager::instance().UpdateLeaderboard("pies", 9);
        if (!answered)
            backend().faults.Stall("UpdatePlayerStatistics");
        Quit();
    }

    int Score()
    {
        const std::string value =
            Database(DataFolder() / LocalBackend::FILE_NAME, "")
                .Scalar("SELECT value FROM statistics WHERE name = 'pies' AND player = ?", {player});
        return value.empty() ? 0 : std::stoi(value);
    }

    std::string player;
};

TEST_F(LeaderboardQuitTest, AScoreWonJustBeforeAQuitGoesWithIt)
{
    SendThenQuitWithAnother(true);
    EXPECT_EQ(Score(), 9);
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

// A damaged score among those kept on the device is left aside, and the others still go.
TEST_F(LeaderboardQuitTest, AKeptScoreThatCannotBeReadLeavesTheOthersToGo)
{
    LaunchPastOpening();
    player = client().playFabId;
    LocalStorage::Set("leaderboardScoresOwed_" + player, R"({"cakes": "lots", "buns": 1.5, "pies": 9})");
    Quit();
    Launch();
    Play(0.5);
    EXPECT_EQ(Score(), 9);
}

TEST(LeaderboardNames, APlayerWithoutANameShowsAMaskedId)
{
    EXPECT_EQ(LeaderboardManager::GetLeaderboardDisplayName({"Ann", "0123456789"}), "Ann");
    EXPECT_EQ(LeaderboardManager::GetLeaderboardDisplayName({"", "0123456789"}), "012****789");
    EXPECT_EQ(LeaderboardManager::GetLeaderboardDisplayName({}), "???");
}
}
}
