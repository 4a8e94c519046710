#pragma once

#include "core/config/ContentRanges.h"

#include "core/lifecycle/FeatureManager.h"
#include "session/leaderboards/BaseLeaderboardScore.h"
#include "session/leaderboards/LeaderboardModel.h"

#include <deque>
#include <limits>

namespace landslide
{
struct LeaderboardConfig
{
    // The least seconds between two successes of each kind of request, whatever the board.
    int getGlobalLeaderboardWaitPeriod = 0;
    int getAroundPlayerLeaderboardWaitPeriod = 0;
    int updateLeaderboardsWaitPeriod = 0;
    // How long the backend is given to rank a new score before it is read back.
    float getAfterUpdateWaitPeriod = 0;
};
BOOST_DESCRIBE_STRUCT(LeaderboardConfig, (),
                      (getGlobalLeaderboardWaitPeriod, getAroundPlayerLeaderboardWaitPeriod,
                       updateLeaderboardsWaitPeriod, getAfterUpdateWaitPeriod))
// A wait below zero would ask the server every frame.
inline auto RangesOf(const LeaderboardConfig*)
{
    return std::tuple{ContentRanges::FromZero(&LeaderboardConfig::getAfterUpdateWaitPeriod),
                      ContentRanges::FromZero(&LeaderboardConfig::getAroundPlayerLeaderboardWaitPeriod),
                      ContentRanges::FromZero(&LeaderboardConfig::getGlobalLeaderboardWaitPeriod),
                      ContentRanges::FromZero(&LeaderboardConfig::updateLeaderboardsWaitPeriod)};
}

struct LeaderboardQueueItem
{
    std::string leaderboardName;
    int startPosition = 0;
    int maxResults = 0;
};

// All leaderboard traffic. Features queue requests here, hear of their success, and read the results from the models.
// A request for a board that is already queued takes the place of the earlier one. Nobody hears of a failure.
class LeaderboardManager : public FeatureManager<LeaderboardManager>
{
public:
    static constexpr const char* CHEATER_LEADERBOARDS_SUFFIX = "_cheaters";
    // The scores kept on the device are one for each board, and boards are few: a larger text is no text of the game's.
    static constexpr std::size_t MAX_OWED_TEXT_SIZE = 1 << 16;
    // A score ranks by one 32-bit number, and a packed one is never below 0.
    static constexpr std::int64_t MOST_SCORE = std::numeric_limits<int>::max();

    // Each feature that ranks the player names the boards that it may send to, so that a score kept on the device
    // for any other board is dropped rather than ranked on a board that no player sees.
    using BoardNames = std::vector<std::string> (*)();
    static void RegisterBoards(BoardNames names);

    Task PreInitialize();
    Task Initialize();
    Task Reset() = delete;
    Task PreSwitchMode() = delete;
    Task SwitchMode() = delete;

    void QueueGetGlobalLeaderboard(std::string leaderboardName, int startPosition, int maxResults);
    void QueueGetAroundPlayerLeaderboard(std::string leaderboardName, int maxResults);
    // Queued once the save that holds the score is written.
    void UpdateLeaderboard(std::string leaderboardName, int updateValue);

    // At a quit no later request is left to space out, so what is owed goes at once; what is still unconfirmed is
    // kept on the device, and goes at the same player's next launch.
    void SendBeforeQuit();
    // A score is queued, while the backend can be reached, or on its way.
    bool OwesScores() const;

    bool CanGetGlobalLeaderboard() const;
    bool CanGetAroundPlayerLeaderboard() const;
    bool CanUpdateLeaderboards() const;
    float GetAfterUpdateWaitPeriod() const { return config ? config->getAfterUpdateWaitPeriod : 0; }

    LeaderboardModel* GetLeaderboardModel(std::string_view leaderboardName, bool createIfEmpty = false);
    static LeaderboardScore CreateLeaderboardScore(std::string_view scoreType);
    static std::string GetLeaderboardDisplayName(const PlayerLeaderboardEntry& entry);

    Signal<const std::string&> getGlobalLeaderboardSuccessCallbacks;
    Signal<const std::string&> getAroundPlayerLeaderboardSuccessCallbacks;
    Signal<const std::vector<std::string>&> updateLeaderboardsSuccessCallbacks;

    std::shared_ptr<LeaderboardConfig> config;
    StringMap<LeaderboardModel> leaderboardModelsByName;

private:
    struct Traffic
    {
        std::deque<LeaderboardQueueItem> globalGetQueue;
        std::int64_t lastGlobalGetTime = 0;
        std::deque<LeaderboardQueueItem> aroundPlayerQueue;
        std::int64_t lastAroundPlayerGetTime = 0;
        std::vector<StatisticUpdate> statisticUpdateQueue;
        // Sent and not confirmed. After a failure they go again, ahead of the next update.
        std::vector<StatisticUpdate> pendingStatisticUpdates;
        std::int64_t lastStatisticUpdateTime = 0;
        // The player whose scores the two lists hold.
        std::string scorer;
        bool leaving = false;
    };

    void Update() override;

    bool HasWaited(std::int64_t since, int LeaderboardConfig::* period) const;
    void SendGlobalRead();
    void SendAroundPlayerRead();
    void QueueScore(StatisticUpdate update);
    void KeepScoresOf(const std::string& player);
    bool CanSend() const;
    void KeepOwedOnDevice() const;
    void TakeOwedFromDevice();
    // What is left of the kept scores once one is told to be unreadable, so that it is told once, not at every launch.
    void KeepOnlyReadable(const std::string& key, const boost::json::object& readable);
    void SendStatistics();
    void OnGetGlobalLeaderBoardSuccess(const std::string& leaderboardName, const LeaderboardResult& result);
    void OnGetAroundPlayerLeaderBoardSuccess(const std::string& leaderboardName, const LeaderboardResult& result);
    void OnUpdateLeaderboardsSuccess();

    Traffic m_traffic;
};
}
