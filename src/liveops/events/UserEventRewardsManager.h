#pragma once

#include "core/lifecycle/FeatureManager.h"
#include "rules/rewards/RewardConfig.h"

namespace landslide
{
struct UserEventScheduleConfig;

// Pays the latest ended event once, back in the main game, by the tier that the player reached on its leaderboard.
class UserEventRewardsManager : public FeatureManager<UserEventRewardsManager>
{
public:
    static constexpr const char* NO_REWARDS_APPLIED = "NoRewardsApplied";
    static constexpr const char* EVENT_REWARDS_APPLIED_TAG_PREFIX = "EventRewardsApplied_";
    static constexpr float UPDATE_INTERVAL = 1;
    // A read that failed never answers: the place of a run still owed is asked for again after this many seconds.
    static constexpr int ASK_AGAIN_AFTER = 60;

    Task Initialize();
    Task PreSwitchMode() = delete;

    // Safe to call at any time.
    void TryApplyLastExpiredEventRewards();
    static bool AreEventRewardsAlreadyApplied(const std::string& scheduleName);
    static void MarkEventRewardsAsApplied(const std::string& scheduleName, std::string_view rewardTag);
    // Those of a place, counted from 0. Null when the run has none.
    static const Rewards* FindRewards(const UserEventScheduleConfig& schedule, int position);
    void OnGetAroundPlayerLeaderboardSuccess(const std::string& leaderboardName);

    // The leaderboard whose answer is awaited.
    std::string pendingLeaderboardName;

    // The ended run whose prize is owed, while the main game is in play.
    static const UserEventScheduleConfig* FindScheduleToReward();

private:
    // A run that ends while the game is open at home is paid as it ends.
    void Update() override;

    float m_intervalTimer = 0;
    // The run whose place was last asked for, and when, so that a run is asked for as it ends and not at every update.
    std::string m_askedFor;
    std::int64_t m_askedAt = 0;

    Task SettleWhenReady(std::string leaderboardName);
    static void Grant(const UserEventScheduleConfig& schedule, int position);
};
}
