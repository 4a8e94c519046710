#pragma once

#include "core/lifecycle/FeatureManager.h"
#include "liveops/ads/AdType.h"
#include "liveops/ads/AdsConfig.h"

#include <deque>

namespace landslide
{
struct AdError;
struct ShopItemConfig;

// Everything that is shown as an advertisement, and the two bonuses that videos buy: the stacked one, to which each
// video adds hours, and the ad-hoc one, which is drawn from a list. A live event has bonuses of its own.
class AdManager : public FeatureManager<AdManager>
{
public:
    // Told whether the video was watched to its end.
    using RewardVideoViewComplete = Callback<bool>;

    static inline Signal<AdType> OnRewardVideoFailedToShow;
    // Before the video's reward is processed.
    static inline Signal<AdType> OnAdViewSuccess;

    std::shared_ptr<AdsConfig> config;
    Effects appliedStackableEffects;
    Effects appliedAdHocEffects;
    bool isInterstitialAdPlaying = false;
    // Whether the bonus's effects are in force.
    bool isStackableBonusActive = false;
    bool isAdHocBonusActive = false;
    // The thank-you that the last stacked video paid, if it paid one: the dialog names it, since nothing else says
    // where that Gold came from.
    std::optional<RewardConfig> lastEngagementReward;

    Task PreInitialize();
    Task Initialize();

    // All zeros while there is no configuration.
    const AdsConfig& Settings() const;

    bool IsVideoAdAvailable() const;
    bool CanPlayVideoAd() const { return IsVideoAdAvailable() && NumRemainingStackableAds() > 0; }
    // Without a callback a video grants nothing. One that fails to show never calls it.
    void PlayVideoAd(AdType type, RewardVideoViewComplete callback);
    // Gives what the analytics are told of the reward, and saves it.
    std::string ProcessAdReward(AdType type);

    bool CanDisplayWelcomeBackAd(int offlineDuration) const;
    BigInteger GetWelcomeBackAddBonusPercent() const;
    BigInteger GetWelcomeBackGoldBonusPercent() const;
    bool CanDisplayElectionAd(int candidateLevel) const;
    bool CanDisplayGachaBoxFreePullAds() const { return Settings().gachaBoxFreePullAdsEnabled; }
    int GetGachaBoxFreePullAdsCooldown() const { return Settings().gachaBoxFreePullAdsCooldown; }

    bool IsBonusActive(AdType type) const;
    std::int64_t GetBonusExpirationTime(AdType type) const;
    // Negative once the bonus has ended.
    int GetBonusTimeRemaining(AdType type) const;
    // Forgets the bonuses that ran out during the time away.
    void ProcessOfflineDone();

    int GetMaxStackableAds() const { return Settings().maxStackableAds; }
    int GetStackableAdsDuration() const { return Settings().stackableAdsDuration; }
    const RewardConfig* GetStackeableAdsReward() const;
    std::int64_t GetAdBonusPeriodEndTime() const;
    int NumRemainingStackableAds() const;
    int NumWatchedStackableAds() const { return GetMaxStackableAds() - NumRemainingStackableAds(); }
    bool WithinStackableAdsGracePeriod() const;
    // The period is full and nearly over: the next video begins another.
    bool CanRestartPeriod() const { return NumRemainingStackableAds() == 0 && WithinStackableAdsGracePeriod(); }
    static int GetStackedAdsCount();
    static void SetStackedAdsCount(int count);
    static std::int64_t GetLastBonusPeriodStartTime();
    static void SetLastBonusPeriodStartTime(std::int64_t time);
    static std::int64_t GetLastIncentivizedEngagementTimestamp();
    static void SetLastIncentivizedEngagementTimestamp(std::int64_t time);
    bool IncentivizedEngagementEnabled() const { return Settings().incentivizedEngagementEnabled; }
    // What the next video would pay besides its hours.
    const RewardConfig* GetEngagementReward() const;
    const std::vector<std::string>* GetActiveEffectNames() const;
    const EffectConfig* GetEffectConfig(std::string_view effectType) const;
    // Forced, they are applied even though the bonus has ended.
    void ApplyStackableBonuses(bool forceApply = false);
    void RemoveStackableBonuses();
    void RefreshStackableBonuses();

    bool CanDisplayAdHocAds() const;
    void PresentAdHocAd();
    void AdHocAdViewSuccess(const AdHocBonusConfig& bonus) const;
    void TrackAdHocAdImpression(bool offerAccepted, const AdHocBonusConfig& bonus) const;
    const AdHocBonusConfig* GetAdHocBonusConfigWithName(std::string_view name) const;
    const AdHocBonusConfig* GetActiveAdHocBonusConfig() const
    {
        return GetAdHocBonusConfigWithName(GetActiveAdHocBonus());
    }
    bool IsActiveSuperLobby(std::string_view investmentName) const;
    static std::string GetActiveAdHocBonus();
    static void SetActiveAdHocBonus(std::string_view name);
    static std::string GetAdHocSuperLobbyBonusTarget();
    static void SetAdHocSuperLobbyBonusTarget(std::string_view investmentName);
    static std::int64_t GetLastAdHocBonusPeriodStartTime();
    static void SetLastAdHocBonusPeriodStartTime(std::int64_t time);
    static std::int64_t GetAdHocLastPresentedTimestamp();
    static void SetAdHocLastPresentedTimestamp(std::int64_t time);
    // The timed effects only.
    void ApplyAdHocBonuses();
    void RemoveAdHocBonuses();
    void RefreshAdHocBonuses();

    bool IsElegibleForInterstitial() const;
    void PlayInterstitialAd(std::string_view origin = "");

    bool IsOfferWallAvailable() const { return m_adAgentInitialized; }
    void DisplayOfferWall(const ShopItemConfig* shopItem = nullptr);
    void PollOfferwallForCredits();
    void ProcessOfferwallCredit(const Dictionary& record);
    bool IsOfferWallPromoActive() const;
    int GetOfferWallPromoBonus() const { return Settings().offerWallPromoBonus; }
    int GetOfferWallPromoTimeLeft() const;
    const std::string& GetOfferWallIcon() const { return Settings().offerWallBadgeIcon; }
    int GetOfferWallPollingInterval() const { return Settings().offerWallPollingInterval; }
    int GetMaxFailedAlerts() const { return Settings().maxFailedAlerts; }

private:
    void Awake() override;
    void Update() override;
    void ClearRunState() override;

    void StartAdService();
    void AddBreadcrumb(std::string_view event) const;
    std::string TrackingContext() const;
    static void CaptureAdStartEvent(std::string_view adKind, bool isOptional, std::string_view context);
    std::string RecordAdReward(AdType type);
    void CaptureAdSuccessEvent(const std::string& reward);
    static void ReportFailure(std::string_view unit, std::string_view event, const AdError& error);
    static void MuteSounds();
    static void UnMuteSounds();

    void ListenToVideos();
    void RewardedVideoAdOpenedEvent();
    void RewardedVideoAdRewardedEvent(const std::string& placement);
    void RewardedVideoAdClosedEvent();
    void RewardedVideoShowFailEvent(const AdError& error);
    Task CloseAndYieldForRVCallbacks();
    void TryDisplayErrorAlert(const AdError& error) const;

    std::string AddStackedAd();
    void PayEngagementReward();
    void EndExpiredStackableBonus();

    const AdHocBonusConfig* DrawAdHocBonus() const;
    std::string GrantPendingAdHocBonus();
    void StartAdHocEffects(const AdHocBonusConfig& bonus);
    void EndExpiredAdHocBonus();
    static void ForgetAdHocBonus();

    void ListenToInterstitials();
    void InterstitialAdShowSucceededEvent();
    void InterstitialAdShowFailedEvent(const AdError& error);
    void InterstitialAdClosedEvent();

    void ListenToOfferWall();
    void OfferwallOpenedEvent();
    void OfferwallClosedEvent();
    void OnOfferWallFailure(std::string_view event, std::string_view textKey, const AdError& error);
    void CollectOfferWallCredits();
    // What it paid: nothing for a report that a save already holds.
    int GrantOfferWallCredits(const Dictionary& record);
    static void ThankForOfferWallCredits(int credits);

    // Present even when its owner has gone, for the video is still owed its reward.
    std::optional<RewardVideoViewComplete> m_callback;
    AdType m_type = AdType::None;
    bool m_adAgentInitialized = false;
    bool m_rewardVideoSuccessful = false;
    bool m_videoAdInProgress = false;
    const AdHocBonusConfig* m_pendingAdHocBonus = nullptr;

    const ShopItemConfig* m_offerWallShopConfig = nullptr;
    std::int64_t m_lastOfferwallPoll = 0;
    bool m_offerInProgress = false;
    std::deque<Dictionary> m_OfferCreditQueue;
    // Paid while the wall is open, and not yet named.
    int m_creditsPaidOnWall = 0;
    int m_failedAlertsDisplayed = 0;
};
}
