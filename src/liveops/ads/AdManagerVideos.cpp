/*
 * Runs rewarded videos and interstitials by reacting to the ad service's events. A rewarded video
 * goes from PlayVideoAd through the opened and rewarded events to the closed one, after which
 * CloseAndYieldForRVCallbacks decides whether it was watched, records and pays it, tells the
 * caller and saves. m_type names the placement in progress; payment and tracking both read it, so
 * it is cleared only after them. Interstitials pay nothing: they are held back by waiting times
 * and load their successor when they close or fail.
 */
#include "liveops/ads/AdManager.h"

#include "core/time/TimeManager.h"
#include "services/ads/AdService.h"
#include "session/SessionManager.h"
#include "session/analytics/AnalyticsHelper.h"
#include "session/backend/PlayFabManager.h"
#include "session/publisher/BrimwellManager.h"
#include "session/user/UserManager.h"
#include "shop/purchases/IAPManager.h"
#include "ui/dialogs/DialogHelper.h"

namespace landslide
{
namespace
{
// How long after its close a video's reward may still arrive.
constexpr int REWARD_WAIT_FRAMES = 20;

// Read and written for GameMode::Default whatever mode is being played, so
// IsElegibleForInterstitial and PlayInterstitialAd must keep using the same mode.
constexpr const char* LAST_FORCED_AD_TIMER = "LastForcedAdTimestamp";
}

void AdManager::ListenToVideos()
{
    AdService& service = AdService::Current();
    service.videoOpened.Add(this, &AdManager::RewardedVideoAdOpenedEvent);
    service.videoRewarded.Add(this, &AdManager::RewardedVideoAdRewardedEvent);
    // Sound returns as soon as the video ends, without waiting for the player to close it.
    service.videoEnded.Add(this, [] { UnMuteSounds(); });
    service.videoClosed.Add(this, &AdManager::RewardedVideoAdClosedEvent);
    service.videoShowFailed.Add(this, &AdManager::RewardedVideoShowFailEvent);
}

bool AdManager::IsVideoAdAvailable() const
{
    return AdService::Current().IsRewardedVideoAvailable();
}

void AdManager::PlayVideoAd(AdType type, RewardVideoViewComplete callback)
{
    // Set before the video is requested, because the opened event reads it for its tracking
    // context.
    m_type = type;
    AdService::Current().ShowRewardedVideo(EnumName(type));
    if (callback)
        m_callback = std::move(callback);
}

// A reward that came too late for the last video must not pay for this one.
void AdManager::RewardedVideoAdOpenedEvent()
{
    AddBreadcrumb("RewardedVideoAdOpenedEvent");
    CaptureAdStartEvent("incentivized", true, TrackingContext());
    MuteSounds();
    if (BrimwellManager& publisher = BrimwellManager::instance(); !publisher.adjustRewardVideo.empty())
        publisher.AddAnalyticsEvent(publisher.adjustRewardVideo);
    m_rewardVideoSuccessful = false;
    m_videoAdInProgress = true;
}

// Only notes that the reward was earned; payment waits for the close, where
// CloseAndYieldForRVCallbacks reads the flag.
void AdManager::RewardedVideoAdRewardedEvent(const std::string&)
{
    AddBreadcrumb("RewardedVideoAdRewardedEvent");
    m_rewardVideoSuccessful = true;
}

void AdManager::RewardedVideoAdClosedEvent()
{
    AddBreadcrumb("RewardedVideoAdClosedEvent");
    StartTask(CloseAndYieldForRVCallbacks());
}

// A coroutine, since the service may report the reward after the close. It waits at most 20
// frames: a reward that arrives after 3 ends the wait there, and with none the video counts as not
// watched.
Task AdManager::CloseAndYieldForRVCallbacks()
{
    for (int frame = 0; frame < REWARD_WAIT_FRAMES && !m_rewardVideoSuccessful; ++frame)
        co_await NextFrame();
    UnMuteSounds();
    m_videoAdInProgress = false;
    const bool watched = std::exchange(m_rewardVideoSuccessful, false);
    // Taken out of the member before it is called, so that a callback which starts another video
    // can store its own without losing it. A second close finds no callback and pays nothing.
    const auto callback = std::exchange(m_callback, std::nullopt);
    if (callback && watched)
    {
        OnAdViewSuccess(m_type);
        // RecordAdReward runs before the event is put together, so the event sees the raised
        // count: the first stacked video starts as "Ad Bonus Button 0" and ends as "Stacked Ads
        // 1".
        CaptureAdSuccessEvent(RecordAdReward(m_type));
    }
    // Called for an unwatched video too, with false, so that the caller learns of it.
    if (callback)
        (*callback)(watched);
    // Once the caller has paid, so that the video's record and what it paid for reach the disk in one save.
    if (callback && watched)
        SessionManager::instance().SaveUserImmediately();
}

// Records, pays and saves in one go. CloseAndYieldForRVCallbacks uses RecordAdReward instead,
// because its save has to wait for the caller.
std::string AdManager::ProcessAdReward(AdType type)
{
    std::string reward = RecordAdReward(type);
    SessionManager::instance().SaveUserImmediately();
    return reward;
}

// The other placements are paid by whoever asked for the video.
std::string AdManager::RecordAdReward(AdType type)
{
    UserManager::instance().AddAdGameLog(type);
    // The returned text ends up in the "ad_end" event: the bonus name for an ad hoc ad, the
    // serialized effect names for a stacked one. An empty text is sent as a JSON null.
    return type == AdType::AdHoc ? GrantPendingAdHocBonus() : type == AdType::Stackable ? AddStackedAd() : "";
}

void AdManager::RewardedVideoShowFailEvent(const AdError& error)
{
    ReportFailure("rewarded video", "RewardedVideoShowFailEvent", error);
    // Only a video that had opened muted the sound, so only then is it restored and the player
    // alerted; the failure is reported in either case.
    if (std::exchange(m_videoAdInProgress, false))
    {
        UnMuteSounds();
        TryDisplayErrorAlert(error);
    }
    // Needs the placement, so the type is cleared after this call.
    OnRewardVideoFailedToShow(m_type);
    m_type = AdType::None;
}

void AdManager::TryDisplayErrorAlert(const AdError& error) const
{
    if (Settings().errorAlertEnabled)
        DialogHelper::DisplayAlert("VideoAdError",
                                   Replacements{{"code", std::to_string(error.code)}, {"message", error.description}});
}

// Depends on m_type and, for stacked ads, on the current count, so the moment of the call decides
// the text. Types not listed, interstitials among them, give an empty context.
std::string AdManager::TrackingContext() const
{
    switch (m_type)
    {
    case AdType::Stackable:
        return GetStackedAdsCount() == 0 ? "Ad Bonus Button 0" : fmt::format("Stacked Ads {}", GetStackedAdsCount());
    case AdType::AdHoc:
        return "Ad Hoc";
    case AdType::Welcome:
        return "Welcome Ad";
    case AdType::Election:
        return "Election Ad";
    case AdType::GachaBoxFreePull:
        return "Gacha Box Free Pull Ad";
    default:
        return "";
    }
}

void AdManager::CaptureAdSuccessEvent(const std::string& reward)
{
    const Dictionary record{{"ad_type", "incentivized"},
                            {"reward", reward.empty() ? Json() : Json(reward)},
                            {"context_of_offer", TrackingContext()}};
    // Cleared only now, because the record above takes its context from the type.
    m_type = AdType::None;
    // The events go out once the save is written, so a video is not reported before its reward is
    // stored. The record is captured by value because this function has returned by then.
    SessionManager::instance().WhenSaved(Callback<>::Unowned(
        [record]
        {
            AnalyticsHelper::TrackEvent("ad_end", record);
            PlayFabManager::instance().WritePlayerEvent("player_viewed_ad", record);
        }));
}

void AdManager::ListenToInterstitials()
{
    AdService& service = AdService::Current();
    service.interstitialReady.Add(this, [] { Log::Info("AdsManager:: Received InterstitialAdReadyEvent"); });
    service.interstitialShown.Add(this, &AdManager::InterstitialAdShowSucceededEvent);
    service.interstitialShowFailed.Add(this, &AdManager::InterstitialAdShowFailedEvent);
    service.interstitialClosed.Add(this, &AdManager::InterstitialAdClosedEvent);
}

// Whoever pays, or watches videos of their own accord, is spared.
bool AdManager::IsElegibleForInterstitial() const
{
    if (IAPManager::instance().GetIsPayer(GameMode::Default))
        return false;
    const std::int64_t lastForced = UserManager::instance().GetTimer(LAST_FORCED_AD_TIMER, 0, GameMode::Default);
    // All three waits must have passed, each limit included. While the stacked bonus still runs
    // its expiration lies ahead and the difference is negative, so a positive limit keeps
    // interstitials away for the whole bonus and for that long afterwards.
    return SaturatedTimeDifference(ServerTime(), GetBonusExpirationTime(AdType::Stackable)) >=
               Settings().interstitialAmountSinceLastWatchedAd &&
           SaturatedTimeDifference(ServerTime(), lastForced) >= Settings().interstitialAmountSinceLastForcedAd &&
           TimeHelper::GetTimeSinceGameStart() >= Settings().interstitialGracePeriod;
}

void AdManager::PlayInterstitialAd(std::string_view)
{
    m_type = AdType::Interstitial;
    AdService::Current().ShowInterstitial();
    UserManager::instance().SetTimer(LAST_FORCED_AD_TIMER, ServerTime(), GameMode::Default);
    isInterstitialAdPlaying = true;
}

void AdManager::InterstitialAdShowSucceededEvent()
{
    Log::Info("AdsManager:: Received InterstitialAdShowSucceededEvent");
    AddBreadcrumb("InterstitialAdShowSucceededEvent");
    CaptureAdStartEvent("interstitial", false, TrackingContext());
    MuteSounds();
    isInterstitialAdPlaying = false;
}

void AdManager::InterstitialAdShowFailedEvent(const AdError& error)
{
    Log::Info("AdsManager:: Received InterstitialAdShowFailedEvent code:{} description:{}", error.code,
              error.description);
    // A failed show ends like a closed one, so the type is cleared and another interstitial is
    // loaded.
    InterstitialAdClosedEvent();
}

void AdManager::InterstitialAdClosedEvent()
{
    UnMuteSounds();
    // Each interstitial is used up by its show, so the next is requested here to be ready in time.
    AdService::Current().LoadInterstitial();
    m_type = AdType::None;
    isInterstitialAdPlaying = false;
}
}
