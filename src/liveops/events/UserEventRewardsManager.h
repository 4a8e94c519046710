#pragma once

#include "core/lifecycle/FeatureManager.h"

namespace landslide
{
struct UserEventScheduleConfig;

// Pays the latest ended event once, back in the main game, by the tier that the player reached on its leaderboard.
class UserEventRewardsManager : public FeatureManager<UserEventRewardsManager>
{
public:
    static constexpr const char* NO_REWARDS_APPLIED = "NoRewardsApplied";
    static constexpr const char* EVENT_REWARDS_APPLIED_TAG_PREFIX = "EventRewardsApplied_";

    Task Initialize();
    Task PreSwitchMode() = delete;

    // Safe to call at any time.
    void TryApplyLastExpiredEventRewards();
    static bool AreEventRewardsAlreadyApplied(const std::string& scheduleName);
    static void MarkEventRewardsAsApplied(const std::string& scheduleName, std::string_view rewardTag);
    void OnGetAroundPlayerLeaderboardSuccess(const std::string& leaderboardName);

    // The leaderboard whose answer is awaited.
    std::string pendingLeaderboardName;

private:
    static const UserEventScheduleConfig* FindScheduleToReward();
    static void Grant(const UserEventScheduleConfig& schedule, int position);
};
}
