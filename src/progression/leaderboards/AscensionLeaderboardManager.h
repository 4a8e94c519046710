#pragma once

#include "core/lifecycle/FeatureManager.h"
#include "progression/leaderboards/LeaderboardFeature.h"

namespace landslide
{
using AscensionLeaderboardConfig = LeaderboardFeatureConfig;

// Ranks players by their ascensions, then by the level reached since. Main game only. Cheaters have a board to themselves.
class AscensionLeaderboardManager : public FeatureManager<AscensionLeaderboardManager>, public LeaderboardFeature
{
public:
    static constexpr const char* LAST_POSITION_COUNTER_KEY = "AscensionLeaderboardLastPosition";

    AscensionLeaderboardManager() : LeaderboardFeature(*this, LAST_POSITION_COUNTER_KEY) {}

    Task PreInitialize();
    Task Initialize();

    using LeaderboardFeature::IsEnabled;
    std::string GetLeaderboardName() const override;

    // False when nothing was sent, so that there is no answer to wait for.
    bool UpdateAscensionLeaderboard(int ascensionLevel, int progressLevel, Callback<> successCallback = {});
    // Null when the board has no known kind of score.
    LeaderboardScore EncryptScore(int ascensionLevel, int progressLevel) const;
    LeaderboardScore DecryptScore(int encryptedScore) const;

    std::shared_ptr<AscensionLeaderboardConfig> config;
    // Runs once, in place of a refresh, when the backend next accepts a score. A later submission replaces it.
    Callback<> leaderboardUpdatedCallback;

private:
    void ClearRunState() override { StopFollowing(); }
    const LeaderboardFeatureConfig* settings() const override { return config.get(); }
    void OnFirstTimeProgressLevel(int newProgressLevel) override;
    void OnScoreAccepted() override;
    LeaderboardScore SavedScore() const override;
    LeaderboardScore CreateLeaderboardScore() const;
};
}
