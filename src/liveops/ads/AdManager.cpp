/*
 * Starts the advertisement service, restores the two video bonuses after loading and watches for
 * their end. PreInitialize must load the configuration before Initialize, which computes each
 * bonus's state from its saved start time and applies its effects. Expiry times are the base of
 * that: time remaining derives from them, and whether a bonus is active derives from time
 * remaining. Update then ends expired bonuses and collects offer wall credits.
 */
#include "liveops/ads/AdManager.h"

#include "core/audio/AudioManager.h"
#include "core/config/EnvironmentManager.h"
#include "core/diagnostics/LogManager.h"
#include "core/diagnostics/SystemInfoHelper.h"
#include "core/time/TimeManager.h"
#include "economy/idle/IdleManager.h"
#include "liveops/events/ModeConfig.h"
#include "services/ads/AdService.h"
#include "session/analytics/AnalyticsHelper.h"
#include "session/platform/PlatformUtil.h"
#include "session/settings/UserGameSettingsManager.h"

namespace landslide
{
namespace
{
BigInteger PercentFor(int divisor)
{
    // Whole-number division: a divisor of 3 gives 33, and one above 100 gives 0. A divisor of 0,
    // as in the empty settings, means no bonus.
    return divisor > 0 ? 100 / divisor : 0;
}
}

std::shared_ptr<AdsConfig> UserEventTemplateConfig::GetAdsConfig() const
{
    return GetConfig<AdsConfig>(ads);
}

void AdManager::Awake()
{
    ListenToVideos();
    ListenToInterstitials();
    ListenToOfferWall();
}

Task AdManager::PreInitialize()
{
    // A bonus drawn but not yet granted is dropped before the configuration is loaded anew.
    m_pendingAdHocBonus = nullptr;
    config = LoadModeConfig("ads", &UserEventTemplateConfig::GetAdsConfig);
    if (!config)
    {
        Log::Error("Unable to load ads config.");
        co_await Halt();
    }
    co_await NextFrame();
    // The exchange returns the old value, so the service is started once even if PreInitialize
    // runs again.
    if (!std::exchange(m_adAgentInitialized, true))
        StartAdService();
    co_await NextFrame();
}

void AdManager::StartAdService()
{
    const EnvironmentNode settings = EnvironmentManager::instance().GetConfigValue("Ads")[PlatformUtil::platformName()];
    AdService& service = AdService::Current();
    service.SetUserId(SystemInfoHelper::deviceUniqueIdentifier());
    service.UseClientSideCallbacks();
    service.Initialize(settings["appKey"].AsString(), {AdUnit::OfferWall, AdUnit::RewardedVideo, AdUnit::Interstitial});
}

Task AdManager::Initialize()
{
    if (WarnIfInitialized())
        co_return;
    // A move of the calendar that came back past where a video was watched leaves its period starting ahead of the
    // calendar, by as much as the lead that the move left: it starts now, and lasts no longer than its length.
    if (const std::int64_t now = ServerTime(); now > 0)
    {
        // With the time at 1,000 and a saved start of 1,500, the start becomes 1,000. Starts in
        // the past are left alone.
        if (GetLastBonusPeriodStartTime() > now)
            SetLastBonusPeriodStartTime(now);
        if (GetLastAdHocBonusPeriodStartTime() > now)
            SetLastAdHocBonusPeriodStartTime(now);
    }
    isStackableBonusActive = IsBonusActive(AdType::Stackable);
    // No test is needed here as there is for the ad-hoc bonus: unless forced, this call does not
    // apply a bonus that has ended.
    ApplyStackableBonuses();
    isAdHocBonusActive = IsBonusActive(AdType::AdHoc);
    if (isAdHocBonusActive)
        ApplyAdHocBonuses();
    AdService::Current().LoadInterstitial();
    initialized = true;
    co_await NextFrame();
}

void AdManager::ClearRunState()
{
    RemoveStackableBonuses();
    RemoveAdHocBonuses();
    isStackableBonusActive = isAdHocBonusActive = false;
}

// The replay of time away goes first: it must still find the bonuses that ran out meanwhile.
void AdManager::Update()
{
    if (!IsRunning() || IdleManager::instance().paused || IdleManager::instance().processOfflineNextUpdate)
        return;
    EndExpiredStackableBonus();
    EndExpiredAdHocBonus();
    CollectOfferWallCredits();
}

const AdsConfig& AdManager::Settings() const
{
    // The empty settings are static, so the returned reference stays valid after the call.
    static const AdsConfig NONE;
    return config ? *config : NONE;
}

std::int64_t AdManager::GetBonusExpirationTime(AdType type) const
{
    // The length grows with the count: a start of 1,000 and 2 videos of 14,400 seconds end at
    // 29,800. A result of 0 stands for no bonus.
    if (const std::int64_t start = type == AdType::Stackable ? GetLastBonusPeriodStartTime() : 0; start > 0)
        return SaturatedTimeSum(start, SaturatedProduct(GetStackedAdsCount(), GetStackableAdsDuration()));
    const AdHocBonusConfig* bonus = type == AdType::AdHoc ? GetActiveAdHocBonusConfig() : nullptr;
    const std::int64_t start = bonus && bonus->duration > 0 ? GetLastAdHocBonusPeriodStartTime() : 0;
    // A start above 0 implies that the bonus was found, so the pointer can be followed here.
    return start > 0 ? SaturatedTimeSum(start, bonus->duration) : 0;
}

int AdManager::GetBonusTimeRemaining(AdType type) const
{
    const std::int64_t expiry = GetBonusExpirationTime(type);
    // An expiry of 0 must not be subtracted from, or a bonus that was not started would look long
    // expired instead of having 0 left.
    return expiry > 0 ? Saturate(SaturatedTimeDifference(expiry, ServerTime())) : 0;
}

bool AdManager::IsBonusActive(AdType type) const
{
    if (GetBonusTimeRemaining(type) <= 0)
        return false;
    if (type == AdType::Stackable)
        return GetStackedAdsCount() > 0 && GetStackableAdsDuration() > 0;
    // Time left on an ad-hoc bonus means its configuration exists, so the pointer is not null. A
    // bonus without timed effects does not count as active, even with time left.
    return GetActiveAdHocBonusConfig()->HaveDurationEffects();
}

void AdManager::ProcessOfflineDone()
{
    // The count is written only when it has to change.
    if (!IsBonusActive(AdType::Stackable) && GetStackedAdsCount() != 0)
        SetStackedAdsCount(0);
    if (!IsBonusActive(AdType::AdHoc))
        ForgetAdHocBonus();
}

bool AdManager::CanDisplayWelcomeBackAd(int offlineDuration) const
{
    // The cooldown acts as a minimum absence: with 3,600, being away exactly 3,600 is enough.
    return Settings().welcomeBackAdsEnabled && offlineDuration >= Settings().welcomeBackAdsCooldown;
}

BigInteger AdManager::GetWelcomeBackAddBonusPercent() const
{
    return PercentFor(Settings().welcomeBackAdDivisor);
}

BigInteger AdManager::GetWelcomeBackGoldBonusPercent() const
{
    return PercentFor(Settings().welcomeBackGoldDivisor);
}

bool AdManager::CanDisplayElectionAd(int candidateLevel) const
{
    return Settings().electionAdsEnabled && candidateLevel >= Settings().electionAdMinimumLevel;
}

void AdManager::AddBreadcrumb(std::string_view event) const
{
    LogManager::instance().AddBreadcrumb(fmt::format("{}:{}:{}", GetTypeName(), event, EnumName(m_type)));
}

void AdManager::CaptureAdStartEvent(std::string_view adKind, bool isOptional, std::string_view context)
{
    AnalyticsHelper::TrackEvent("ad_start",
                                {{"ad_type", adKind}, {"is_optional", isOptional}, {"context_of_offer", context}});
}

void AdManager::ReportFailure(std::string_view unit, std::string_view event, const AdError& error)
{
    LogManager::instance().SendLog(fmt::format("Ad service: {}", unit),
                                   {{"Event", std::string(event)}, {"ErrorMessage", error.ToString()}});
}

void AdManager::MuteSounds()
{
    AudioManager::instance().MuteBGM(true);
    AudioManager::instance().MuteSFX(true);
}

void AdManager::UnMuteSounds()
{
    // Goes back to the player's own settings instead of switching sound on, so music muted by
    // choice stays muted after an advertisement.
    AudioManager::instance().MuteBGM(UserGameSettingsManager::instance().muteBGM());
    AudioManager::instance().MuteSFX(UserGameSettingsManager::instance().muteSFX());
}
}
