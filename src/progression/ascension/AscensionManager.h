#pragma once

#include "core/config/ContentRanges.h"
#include "core/lifecycle/FeatureManager.h"
#include "rules/prerequisites/Prerequisites.h"

namespace landslide
{
struct UserModel;

struct AscensionConfig
{
    Prerequisites prereqs;
    // The best level ever from which ascension is shown, and from which the first one can be made.
    int minEnableLevel = 0;
    int minUnlockLevel = 0;
    // Paid once, for each level above minUnlockLevel.
    int firstTimeResourceBonusMultiplier = 0;
    // The level that the second ascension needs, and what each further one adds to it.
    int requiredLevelBase = 0;
    int requiredLevelGrowth = 0;
    std::vector<std::string> resourceTypesToReset;
};
BOOST_DESCRIBE_STRUCT(AscensionConfig, (),
                      (prereqs, minEnableLevel, minUnlockLevel, firstTimeResourceBonusMultiplier, requiredLevelBase,
                       requiredLevelGrowth, resourceTypesToReset))
// Each is a level of the campaign, or a number of them.
inline auto RangesOf(const AscensionConfig*)
{
    using Config = AscensionConfig;
    using ContentRanges::LEVEL;
    return std::tuple{ContentRanges::FromZero(&AscensionConfig::firstTimeResourceBonusMultiplier),
                      InRange(&Config::minEnableLevel, LEVEL),
                      InRange(&Config::minUnlockLevel, LEVEL),
                      InRange(&Config::requiredLevelBase, LEVEL),
                      InRange(&Config::requiredLevelGrowth, LEVEL),
                      MostEntries(&AscensionConfig::resourceTypesToReset, 100)};
}

// The deeper fresh start: the whole career begins again, in return for a place in history. Main game only.
class AscensionManager : public FeatureManager<AscensionManager>
{
public:
    static constexpr const char* LAST_ASCENDED_TIMER_KEY = "LastAscended";
    // How long a silent leaderboard may hold up the restart.
    static constexpr double LEADERBOARD_PATIENCE = 10;

    std::shared_ptr<AscensionConfig> config;

    Task PreInitialize();
    Task Initialize();
    Task Reset() = delete;

    int GetAscensionLevel(GameMode gameMode = GameMode::None) const;
    bool IsPostAscension() const { return GetAscensionLevel() > 0; }
    bool IsEnabled() const;
    bool IsUnlocked() const;
    bool IsEnabledAndUnlocked() const { return IsEnabled() && IsUnlocked(); }
    int GetRequiredMaxProgressionLevelToAscend() const;
    bool CanAscend() const;
    int GetFirstTimeTierOneResourceBonus() const;
    int GetTimeSinceLastAscension() const;

    void Ascend();
    // An ascension whose save fails is over when the session has restarted.
    bool ascending() const { return m_ascending && GameManager::instance().restarting; }

private:
    void Update() override;

    Task AscendInternal();
    void ReportAscension();
    void ResetResources(UserModel& user, int bonus) const;
    static void ResetCareer(UserModel& user);
    Task SubmitToLeaderboard();
    Task SaveUser();
    Task SubmitAndRestart();

    bool m_ascending = false;
};
}
