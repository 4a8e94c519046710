#pragma once

#include "bignum/BigInteger.h"
#include "core/lifecycle/ServiceSingleton.h"
#include "engine/json/Json.h"

namespace landslide
{
struct PlatformAchievement
{
    std::string name;
    // By the name of the platform.
    StringMap<std::string> achievementIds;
};
BOOST_DESCRIBE_STRUCT(PlatformAchievement, (), (name, achievementIds))
inline auto RangesOf(const PlatformAchievement*)
{
    return std::tuple{MostEntries(&PlatformAchievement::achievementIds, 100)};
}

struct PlatformConfig
{
    std::vector<PlatformAchievement> achievements;
};
BOOST_DESCRIBE_STRUCT(PlatformConfig, (), (achievements))
inline auto RangesOf(const PlatformConfig*)
{
    return std::tuple{MostEntries(&PlatformConfig::achievements, 1000)};
}

// Tells the device's games service of the main game's milestones, each once and once it is saved. One that is
// skipped is never sent.
class AchievementManager : public ServiceSingleton<AchievementManager>
{
public:
    static bool IsEnabled();

    void NotifyCandidateSelected() const;
    void NotifyCandidateLevelChanged(int level) const;
    void NotifyUpgradePurchased(int count) const;
    void NotifyInvestmentPurchased(int count) const;
    void NotifyPrestigeCurrencyUpdated(const BigInteger& prestige) const;
    void NotifyOnRetire() const;

    static void UnlockPlatformAchievement(std::string_view name);
    static std::string GetAchievementId(std::string_view name);
    static std::shared_ptr<PlatformConfig> GetConfig();

private:
    void Awake() override;
    static void UnlockIf(bool earned, std::string_view name);
    static void CheckLobbies();
};
}
