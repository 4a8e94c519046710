#pragma once

#include "engine/tasks/Task.h"
#include "services/ads/AdService.h"

namespace landslide
{
class ServiceWindow;

// Advertising with no network: commercials for made-up candidates, and an offer wall of three polls a day.
class LocalAdService : public AdService, public Trackable
{
public:
    // How a test makes it misbehave.
    struct Faults
    {
        bool unavailable = false;
        bool failAfterOpening = false;
        bool failCreditRequests = false;
        // Above 0, a video's reward follows its close by that many frames.
        int rewardDelayFrames = 0;
        double creditDelaySeconds = 0;
    };

    void SetUserId(std::string_view) override {}
    void UseClientSideCallbacks() override { m_reportsCredits = true; }
    void Initialize(std::string_view appKey, const std::vector<AdUnit>& units) override;
    void OnApplicationPause(bool paused) override;

    bool IsRewardedVideoAvailable() const override { return CanShow(AdUnit::RewardedVideo); }
    void ShowRewardedVideo(std::string_view placement) override
    {
        Tasks::Start(*this, RunVideo(std::string(placement)));
    }
    void LoadInterstitial() override { Tasks::Start(*this, PrepareInterstitial()); }
    void ShowInterstitial() override { Tasks::Start(*this, RunInterstitial()); }
    void ShowOfferWall() override { Tasks::Start(*this, RunOfferWall()); }
    void RequestOfferWallCredits() override { Tasks::Start(*this, ReportCredits()); }
    void ConfirmOfferWallCredits(const Dictionary& record) override;

    Faults faults;

private:
    bool CanShow(AdUnit unit) const;
    bool Open(AdUnit unit, std::string_view templateName);
    Task AnnounceVideos();
    Task RunVideo(std::string placement);
    Task FinishVideo(std::string placement);
    Task PrepareInterstitial();
    Task RunInterstitial();
    Task RunOfferWall();
    Task ReportCredits();
    // Only what was earned since the last report, unless asked for all that is owed.
    void ReportOwedCredits(bool all);
    Wait Dismissed() const;

    std::vector<AdUnit> m_units;
    Ref<ServiceWindow> m_window;
    bool m_interstitialLoaded = false;
    bool m_reportsCredits = false;
    int m_reportedTotal = 0;
};
}
