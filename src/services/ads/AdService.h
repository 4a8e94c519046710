#pragma once

#include "engine/base/Signal.h"
#include "engine/json/Json.h"
#include "services/Service.h"

namespace landslide
{
struct AdError
{
    int code = 0;
    std::string description;

    std::string ToString() const { return fmt::format("{} : {}", code, description); }
};

enum class AdUnit
{
    OfferWall,
    RewardedVideo,
    Interstitial,
};

// The advertising network. Every request is answered later, by the events below.
class AdService : public Service<AdService>
{
public:
    virtual void SetUserId(std::string_view userId) = 0;
    // Without this, offer-wall credits never reach the game.
    virtual void UseClientSideCallbacks() = 0;
    virtual void Initialize(std::string_view appKey, const std::vector<AdUnit>& units) = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo(std::string_view placement) = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void ShowOfferWall() = 0;
    virtual void RequestOfferWallCredits() = 0;
    // The credited record has been paid and saved, so the network forgets it. Until then it is reported again when
    // the game asks, and its "ledger" and "totalCredits", where given, tell a report already paid.
    virtual void ConfirmOfferWallCredits(const Dictionary& record) = 0;

    Signal<bool> videoAvailabilityChanged;
    Signal<> videoOpened;
    Signal<> videoStarted;
    Signal<> videoEnded;
    // With the placement. It may come after the close.
    Signal<const std::string&> videoRewarded;
    Signal<> videoClosed;
    Signal<const AdError&> videoShowFailed;

    Signal<> interstitialReady;
    Signal<> interstitialShown;
    Signal<> interstitialClosed;
    Signal<const AdError&> interstitialShowFailed;

    Signal<> offerWallOpened;
    // The record's "credits" is the number earned and not yet confirmed.
    Signal<const Dictionary&> offerWallCredited;
    Signal<> offerWallClosed;
    Signal<const AdError&> offerWallShowFailed;
    Signal<const AdError&> offerWallCreditsFailed;
};
}
