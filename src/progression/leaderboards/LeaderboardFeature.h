#pragma once

#include "engine/scene/Component.h"
#include "progression/leaderboards/LeaderboardFeatureConfig.h"
#include "session/leaderboards/BaseLeaderboardScore.h"
#include "session/leaderboards/LeaderboardModel.h"

namespace landslide
{
// What the managers of the two boards share: each submits new levels, and keeps the player's own position fresh.
// Positions count from 0, and are -1 when unknown.
class LeaderboardFeature
{
public:
    virtual ~LeaderboardFeature() = default;

    bool IsEnabled() const;
    virtual bool IsUnlocked() const { return true; }
    bool IsEnabledAndUnlocked() const { return IsEnabled() && IsUnlocked(); }
    // Empty without a configuration.
    virtual std::string GetLeaderboardName() const = 0;
    int GetGlobalResultsCount() const { return settings() ? settings()->globalResultsCount : 0; }
    int GetAroundPlayerResultsCount() const { return settings() ? settings()->aroundPlayerResultsCount : 0; }

    // Where the player stood before the latest submission.
    int GetLastPosition() const;
    const PlayerLeaderboardEntry* GetLoggedInUserLeaderboardEntry() const;
    int GetLoggedInUserPosition() const;
    // Starts a refresh of the position, unless one is under way.
    void GetLeaderboardPosition(float delay);

    bool isWaitingForLatestPosition = false;

protected:
    LeaderboardFeature(Component& manager, const char* lastPositionKey)
        : m_manager(manager), m_lastPositionKey(lastPositionKey)
    {
    }

    // Both hand a missing score on.
    static LeaderboardScore Packed(LeaderboardScore score, std::vector<int> values);
    static LeaderboardScore Unpacked(LeaderboardScore score, int encryptedScore);

    void StartFollowing();
    void StopFollowing();
    // Whether there was anything to send.
    bool Submit(const LeaderboardScore& score);

    virtual const LeaderboardFeatureConfig* settings() const = 0;
    virtual void OnFirstTimeProgressLevel(int newProgressLevel) = 0;
    virtual void OnScoreAccepted();
    // What the save holds for the board now; null when it has nothing to rank.
    virtual LeaderboardScore SavedScore() const = 0;

private:
    void RegisterCallbacks();
    void UnregisterCallbacks();
    Task GetLeaderboardPositionInternal(float delay);
    void OnUpdateLeaderboardsSuccess(const std::vector<std::string>& leaderboardNames);
    void OnGetAroundPlayerLeaderboardSuccess(const std::string& leaderboardName);
    void CatchUp();

    Component& m_manager;
    const char* m_lastPositionKey;
    TaskHandle m_refresh;
    // The board is compared with the save once a start, at the first reading of the player's place.
    bool m_caughtUp = false;
};
}
