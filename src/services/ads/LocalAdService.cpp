/*
 * Runs each ad as a task: it waits a frame, opens a window through Open and reports each stage
 * through callbacks such as videoOpened. The tasks share m_window, which blocks a second ad while
 * it is set and ends the running one when it goes empty. The offer wall also polls LocalOffer for
 * earned credits, and they stay owed there until ConfirmOfferWallCredits.
 */
#include "services/ads/LocalAdService.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "services/ads/LocalAdWindows.h"

namespace landslide
{
namespace
{
const AdError NOTHING_TO_SHOW{509, "There is no ad to show."};
const AdError PLAYBACK_FAILED{510, "The ad could not be played."};
const AdError NO_ANSWER{520, "The offer wall did not answer."};
}

void LocalAdService::Initialize(std::string_view, const std::vector<AdUnit>& units)
{
    m_units = units;
    Tasks::Start(*this, AnnounceVideos());
}

void LocalAdService::OnApplicationPause(bool paused)
{
    if (m_window)
        m_window->SetEnabled(!paused);
}

Task LocalAdService::AnnounceVideos()
{
    co_await NextFrame();
    videoAvailabilityChanged(IsRewardedVideoAvailable());
}

bool LocalAdService::CanShow(AdUnit unit) const
{
    return !faults.unavailable && !m_window && std::ranges::count(m_units, unit) > 0;
}

// An ad outlasts a restart of the game behind it.
bool LocalAdService::Open(AdUnit unit, std::string_view templateName)
{
    if (!CanShow(unit))
        return false;
    m_window = Scene::Instantiate<ServiceWindow>({Assets::Find(templateName, AssetKind::Template)});
    if (m_window)
        m_window->object().KeepAcrossScenes();
    return bool(m_window);
}

Wait LocalAdService::Dismissed() const
{
    // Nothing in this class resets m_window; the reference goes empty when the window's object is
    // destroyed.
    return Until([this] { return !m_window; });
}

Task LocalAdService::RunVideo(std::string placement)
{
    co_await NextFrame();
    if (!Open(AdUnit::RewardedVideo, "LocalCommercial"))
        co_return videoShowFailed(NOTHING_TO_SHOW);
    videoOpened();
    if (faults.failAfterOpening)
    {
        m_window->object().DestroyImmediate();
        co_return videoShowFailed(PLAYBACK_FAILED);
    }
    videoStarted();
    const Pending<> completed;
    // The commercial calls this before it closes, so an unanswered completed after Dismissed means
    // that the player left early and gets no reward.
    m_window->object().GetComponent<LocalCommercial>()->onCompleted = completed.Resolver();
    co_await Dismissed();
    if (completed.IsAnswered())
        co_await FinishVideo(std::move(placement));
    else
        videoClosed();
}

Task LocalAdService::FinishVideo(std::string placement)
{
    // Read once, so that both tests below agree even if a listener changes the faults. With 0 the
    // order is ended, rewarded, closed; with 3 it is ended, closed, three frames, rewarded.
    const int delay = faults.rewardDelayFrames;
    videoEnded();
    if (delay > 0)
        videoClosed();
    for (int frame = 0; frame < delay; ++frame)
        co_await NextFrame();
    videoRewarded(placement);
    if (delay <= 0)
        videoClosed();
}

Task LocalAdService::PrepareInterstitial()
{
    co_await NextFrame();
    m_interstitialLoaded = true;
    interstitialReady();
}

Task LocalAdService::RunInterstitial()
{
    co_await NextFrame();
    // The exchange uses up the loaded ad even when Open then fails, so each show needs a load of
    // its own.
    if (!std::exchange(m_interstitialLoaded, false) || !Open(AdUnit::Interstitial, "LocalInterstitial"))
        co_return interstitialShowFailed(NOTHING_TO_SHOW);
    interstitialShown();
    co_await Dismissed();
    interstitialClosed();
}

// What is earned on the wall is reported as it is earned, as the network's own callbacks do, and again as the wall
// closes; anything late waits for the game to ask.
Task LocalAdService::RunOfferWall()
{
    co_await NextFrame();
    if (!Open(AdUnit::OfferWall, "LocalOfferWall"))
        co_return offerWallShowFailed(NOTHING_TO_SHOW);
    offerWallOpened();
    while (m_window)
    {
        if (!faults.failCreditRequests)
            ReportOwedCredits(false);
        co_await NextFrame();
    }
    // The final report comes before offerWallClosed, so a listener has heard of the credits by the
    // time the wall is gone.
    co_await ReportCredits();
    offerWallClosed();
}

Task LocalAdService::ReportCredits()
{
    co_await NextFrame();
    if (faults.failCreditRequests)
        offerWallCreditsFailed(NO_ANSWER);
    else
        ReportOwedCredits(true);
}

// What is owed stays owed until the game confirms it, so a report that a kill or a failed save lost comes again.
void LocalAdService::ReportOwedCredits(bool all)
{
    if (!m_reportsCredits)
        return;
    Dictionary owed = LocalOffer::OwedCredits(faults.creditDelaySeconds);
    const int total = owed.empty() ? 0 : static_cast<int>(owed.at("totalCredits").as_int64());
    // With 30 already reported, a total of 30 is skipped and 50 is reported. The record then
    // carries everything owed, not just the 20 that are new.
    if (owed.empty() || (!all && total <= m_reportedTotal))
        return;
    m_reportedTotal = total;
    offerWallCredited(owed);
}

void LocalAdService::ConfirmOfferWallCredits(const Dictionary& record)
{
    LocalOffer::Confirm(record);
}
}
