#pragma once

#include "core/config/ContentRanges.h"

#include "economy/effects/EffectConfig.h"
#include "rules/prerequisites/Prerequisites.h"
#include "rules/rewards/RewardConfig.h"

namespace landslide
{
// The one-off bonuses that the game treats in a way of their own.
namespace AdHocBonusName
{
constexpr std::string_view SUPER_LOBBY = "AdHocSuperLobby";
constexpr std::string_view GOLD_BARS = "AdHocGoldBars";
constexpr std::string_view EVENT_RESOURCE = "AdHocEventResource";
constexpr std::string_view SUPER_STACK = "AdHocSuperStack";
}

struct AdHocBonusConfig
{
    std::string name;
    // In force for `duration` seconds.
    std::vector<EffectConfig> effects;
    // Paid once, at the end of the video.
    std::vector<RewardConfig> rewards;
    int duration = 0;

    bool HaveDurationEffects() const { return !effects.empty() && duration > 0; }
    bool HaveInstantRewards() const { return !rewards.empty(); }
    bool HavePremiumInstantRewards() const;
};
BOOST_DESCRIBE_STRUCT(AdHocBonusConfig, (), (name, effects, rewards, duration))
// A bonus lasts for no time or some.
inline auto RangesOf(const AdHocBonusConfig*)
{
    return std::tuple{ContentRanges::FromZero(&AdHocBonusConfig::duration),
                      MostEntries(&AdHocBonusConfig::effects, 100), MostEntries(&AdHocBonusConfig::rewards, 1000)};
}

// Durations are in seconds. A divisor of 4 stands for a quarter: 25 percent.
struct AdsConfig
{
    int maxFailedAlerts = 0;
    bool errorAlertEnabled = false;

    std::string offerWallBadgeIcon;
    int offerWallPollingInterval = 0;
    int offerWallPromoBonus = 0;
    Prerequisites offerWallPromoPrereqs;

    int maxStackableAds = 0;
    int stackableAdsDuration = 0;
    // In this last stretch of a full period the next one may be started.
    int stackableAdsGracePeriod = 0;
    // For filling a period.
    std::optional<RewardConfig> stackableAdsReward;
    // The stacked bonus: types among `effects`.
    std::vector<std::string> effectsToApply;
    std::vector<EffectConfig> effects;

    bool electionAdsEnabled = false;
    int electionAdMinimumLevel = 0;
    int electionAdDivisor = 0;
    int electionGoldDivisor = 0;

    bool adHocAdsEnabled = false;
    int adHocMinimumLevel = 0;
    int adHocAdsCooldown = 0;
    // The last one is drawn only when it is the only one, or the first that pays gold.
    std::vector<AdHocBonusConfig> adHocAdBonuses;

    bool welcomeBackAdsEnabled = false;
    int welcomeBackAdsCooldown = 0;
    int welcomeBackAdDivisor = 0;
    int welcomeBackGoldDivisor = 0;

    bool gachaBoxFreePullAdsEnabled = false;
    int gachaBoxFreePullAdsCooldown = 0;

    bool incentivizedEngagementEnabled = false;
    // By the position of the video in its period.
    std::vector<RewardConfig> engagementRewards;
    int incentivizedEngagementCooldown = 0;

    int interstitialAmountSpent = 0;
    int interstitialAmountSinceLastWatchedAd = 0;
    int interstitialAmountSinceLastForcedAd = 0;
    // In milliseconds since the start of the program.
    int interstitialGracePeriod = 0;

    // -1 when there is none.
    int GetAdHocBonusIndexWithPremiumInstantRewards() const;
};
BOOST_DESCRIBE_STRUCT(AdsConfig, (),
                      (maxFailedAlerts, errorAlertEnabled, offerWallBadgeIcon, offerWallPollingInterval,
                       offerWallPromoBonus, offerWallPromoPrereqs, maxStackableAds, stackableAdsDuration,
                       stackableAdsGracePeriod, stackableAdsReward, effectsToApply, effects, electionAdsEnabled,
                       electionAdMinimumLevel, electionAdDivisor, electionGoldDivisor, adHocAdsEnabled,
                       adHocMinimumLevel, adHocAdsCooldown, adHocAdBonuses, welcomeBackAdsEnabled,
                       welcomeBackAdsCooldown, welcomeBackAdDivisor, welcomeBackGoldDivisor, gachaBoxFreePullAdsEnabled,
                       gachaBoxFreePullAdsCooldown, incentivizedEngagementEnabled, engagementRewards,
                       incentivizedEngagementCooldown, interstitialAmountSpent, interstitialAmountSinceLastWatchedAd,
                       interstitialAmountSinceLastForcedAd, interstitialGracePeriod))
// A cooldown below zero, or a divisor of zero, would show ads without end.
inline auto RangesOf(const AdsConfig*)
{
    return std::tuple{ContentRanges::FromZero(&AdsConfig::adHocAdsCooldown),
                      ContentRanges::Level(&AdsConfig::adHocMinimumLevel),
                      ContentRanges::AboveZero(&AdsConfig::electionAdDivisor),
                      ContentRanges::Level(&AdsConfig::electionAdMinimumLevel),
                      ContentRanges::AboveZero(&AdsConfig::electionGoldDivisor),
                      ContentRanges::FromZero(&AdsConfig::gachaBoxFreePullAdsCooldown),
                      ContentRanges::FromZero(&AdsConfig::incentivizedEngagementCooldown),
                      ContentRanges::FromZero(&AdsConfig::interstitialAmountSinceLastForcedAd),
                      ContentRanges::FromZero(&AdsConfig::interstitialAmountSinceLastWatchedAd),
                      ContentRanges::FromZero(&AdsConfig::interstitialAmountSpent),
                      ContentRanges::FromZero(&AdsConfig::interstitialGracePeriod),
                      ContentRanges::FromZero(&AdsConfig::maxFailedAlerts),
                      ContentRanges::FromZero(&AdsConfig::maxStackableAds),
                      ContentRanges::AboveZero(&AdsConfig::offerWallPollingInterval),
                      ContentRanges::FromZero(&AdsConfig::offerWallPromoBonus),
                      ContentRanges::FromZero(&AdsConfig::stackableAdsDuration),
                      ContentRanges::FromZero(&AdsConfig::stackableAdsGracePeriod),
                      ContentRanges::AboveZero(&AdsConfig::welcomeBackAdDivisor),
                      ContentRanges::FromZero(&AdsConfig::welcomeBackAdsCooldown),
                      ContentRanges::AboveZero(&AdsConfig::welcomeBackGoldDivisor),
                      MostEntries(&AdsConfig::adHocAdBonuses, 100),
                      MostEntries(&AdsConfig::effects, 100),
                      MostEntries(&AdsConfig::effectsToApply, 100),
                      MostEntries(&AdsConfig::engagementRewards, 100)};
}
}
