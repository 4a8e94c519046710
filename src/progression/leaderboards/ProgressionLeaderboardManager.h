#pragma once

#include "core/lifecycle/FeatureManager.h"
#include "progression/leaderboards/LeaderboardFeature.h"
#include "progression/leaderboards/ProgressionLeaderboardConfig.h"

namespace landslide
{
struct UserEventScheduleConfig;

// Ranks players by level: on one board in the main game, and on a new one for each run of an event.
class ProgressionLeaderboardManager : public FeatureManager<ProgressionLeaderboardManager>, public LeaderboardFeature
{
public:
    using Schedule = UserEventScheduleConfig;

    static constexpr const char* LAST_POSITION_COUNTER_KEY = "ProgressionLeaderboardLastPosition";

    ProgressionLeaderboardManager() : LeaderboardFeature(*this, LAST_POSITION_COUNTER_KEY) {}

    Task PreInitialize();
    Task Initialize();

    using LeaderboardFeature::IsEnabled;
    bool IsUnlocked() const override;
    std::string GetLeaderboardName() const override;
    int GetMinLevelRequired() const;
    std::vector<int> GetTiers() const { return config ? config->tiers : std::vector<int>(); }
    int GetTierIndexFromPosition(int position) const { return config ? config->GetTierIndexFromPosition(position) : 0; }
    // Null in the main game.
    const std::vector<Rewards>* GetRewardGroup() const;

    void DisplayCheaterDialog() const;
    void DisplayFeatureLockedDialog() const;

    void UpdateProgressionLeaderboard(int newProgressLevel);
    // For that schedule's board or, without one, the current board. Null when it has no known kind of score.
    LeaderboardScore CreateLeaderboardScore(const Schedule* scheduleConfig = nullptr) const;
    LeaderboardScore EncryptScore(int newProgressLevel, const Schedule* scheduleConfig = nullptr) const;
    LeaderboardScore DecryptScore(int encryptedScore, const Schedule* scheduleConfig = nullptr) const;

    std::shared_ptr<ProgressionLeaderboardConfig> config;

private:
    void ClearRunState() override { StopFollowing(); }
    const LeaderboardFeatureConfig* settings() const override { return config.get(); }
    void OnFirstTimeProgressLevel(int newProgressLevel) override { UpdateProgressionLeaderboard(newProgressLevel); }
    LeaderboardScore SavedScore() const override;
};
}
