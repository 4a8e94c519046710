#include "liveops/ads/views/AdButtonDialog.h"

#include "core/config/DictParserUtil.h"
#include "core/localization/LocalizationManager.h"
#include "core/time/TimeUtil.h"
#include "economy/resources/ResourcesConfig.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "liveops/ads/AdEffects.h"
#include "liveops/ads/AdManager.h"
#include "rules/rewards/RewardHelper.h"
#include "services/ads/AdService.h"
#include "session/user/UserManager.h"
#include "ui/UIUtil.h"
#include "ui/shell/PointsPanel.h"

namespace landslide
{
namespace
{
// A full stack is a day; for its first ten minutes the bar still looks full.
constexpr int LOOKS_FULL_ABOVE = TimeUtil::SECONDS_PER_DAY - 10 * TimeUtil::SECONDS_PER_MINUTE;
// The manager counts a video within a few frames of its close, and never one that was skipped.
constexpr double COUNTED_WITHIN = 1;

BigInteger GoldOf(const RewardConfig* reward)
{
    return reward && RewardHelper::GetResourceRewardType(*reward) == ResourceType::PREMIUM
               ? RewardHelper::GetResourceRewardAmount(*reward).value_or(0)
               : 0;
}

// A period that may be restarted is shown as the empty one that would follow it.
int ShownAsWatched()
{
    const AdManager& ads = AdManager::instance();
    return ads.CanRestartPeriod() ? 0 : ads.NumWatchedStackableAds();
}
}

void AdTimeLineBehaviour::Bind(Binder& binder)
{
    BIND_PARTS(binder, playIcon, barImage);
    BIND_VALUES(binder, fillSpeed);
}

void AdTimeLineBehaviour::SetFullActive(bool active) const
{
    barImage.SetFill(active ? 1 : 0);
    playIcon.SetActive(active);
}

Task AdTimeLineBehaviour::Fill()
{
    SetFullActive(false);
    animating = true;
    // On the real clock, so that a paused game does not hold the tick back.
    for (float amount = 0; amount < 1; amount += fillSpeed * Time::UnscaledDeltaTime())
    {
        barImage.SetFill(amount);
        co_await NextFrame();
    }
    SetFullActive(true);
    filled = true;
    animating = false;
}

void AdButtonDialog::Bind(Binder& binder)
{
    BaseDialog::Bind(binder);
    BIND_PARTS(binder, infoLabel, progressBarLabel, TimeLineRewardLabel, timeLineParent, timeLineLeftTemplate,
               timeLineCenterTemplate, timeLineRightTemplate, timeLineContainer, maxedOutContainer, maxedOutLabel,
               watchBtn, watchLabel, progressBar);
    BIND_HANDLERS(binder, &AdButtonDialog::OnWatchAdClick);
}

void AdButtonDialog::Start()
{
    BaseDialog::Start();
    AdService::Current().videoClosed.Add(this, [this] { StartTask(AnimateNextTimeLineSection()); });
}

void AdButtonDialog::Populate()
{
    UserManager::instance().SetFlag("ad_popup_has_been_open", true);
    maxStackableAds = AdManager::instance().GetMaxStackableAds();
    PopulateTexts();
    PopulateTimeLine();
    RefreshDialogItems();
}

// The Gold that a video pays besides its hours is named where it was watched: the bonus of a full period, and any
// thank-you.
void AdButtonDialog::PopulateTexts()
{
    const AdManager& ads = AdManager::instance();
    const std::string info =
        Localize("WatchAdInfo", {{"multiplier", MultiplyAdInvestmentBonusEffect::IsInForce() ? "3" : "2"},
                                 {"duration", TimeUtil::FormatTime(ads.GetStackableAdsDuration(), 2, false)}});
    infoLabel.SetText(m_thanks.empty() ? info : info + "\n" + m_thanks);
    const RewardConfig* reward = ads.GetStackeableAdsReward();
    maxedOutLabel.SetText(reward
                              ? Localize("watch_ad_maxed_out_paid", {{"reward", RewardHelper::LocalizeReward(*reward)}})
                              : Localize("watch_ad_maxed_out"));
    if (!reward)
        return;
    const std::string resource = DictParserUtil::ParseText(reward->parameters, "resourceType", false);
    TimeLineRewardLabel.SetText(Localize(
        "WatchAdReward", {{"quantity", std::to_string(maxStackableAds)},
                          {"resourceAmount", DictParserUtil::ParseText(reward->parameters, "resourceAmount", false)},
                          {"resourceType", LocalizationManager::instance().GetResourceName(resource)}}));
}

const Template& AdButtonDialog::SegmentTemplate(int index) const
{
    if (index == 0 && timeLineLeftTemplate)
        return timeLineLeftTemplate;
    return index == maxStackableAds - 1 ? timeLineRightTemplate : timeLineCenterTemplate;
}

void AdButtonDialog::PopulateTimeLine()
{
    for (int index = 0; index < maxStackableAds; ++index)
        if (auto* segment = UIUtil::AddChildComponent<AdTimeLineBehaviour>(timeLineParent, SegmentTemplate(index)))
        {
            segment->SetFilled(index < ShownAsWatched());
            adsList.emplace_back(segment);
        }
    MaxedOut(ShownAsWatched());
}

// A segment that has been earned but is not yet filled is left to its animation.
void AdButtonDialog::RefreshDialogItems()
{
    const int watched = ShownAsWatched();
    watchBtn.SetInteractable(watched != maxStackableAds);
    for (int index = 0; const auto& segment : adsList)
        if (const bool earned = index++ < watched; !earned || segment->IsFilled())
            segment->SetFullActive(earned);
}

void AdButtonDialog::Update()
{
    RefreshTimer();
    RefreshWatchLabel();
    if (ShownAsWatched() > 0)
        repopulated = false;
    else if (!repopulated)
        Repopulate();
    if (IslastTimeItemFilled())
        MaxedOut(ShownAsWatched());
}

void AdButtonDialog::RefreshTimer()
{
    bonusTimeRemaining = AdManager::instance().GetBonusTimeRemaining(AdType::Stackable);
    progressBarLabel.SetText(bonusTimeRemaining < 1 ? "0h 0m 0s" : TimeUtil::FormatTime(bonusTimeRemaining, 3));
    if (!progressBar)
        return;
    progressBar->forcedFilled = bonusTimeRemaining > LOOKS_FULL_ABOVE;
    progressBar->SetMaxValue(TimeUtil::SECONDS_PER_DAY);
    progressBar->SetCurrentValue(static_cast<float>(std::max(0, bonusTimeRemaining)));
}

// A full period can be booked again in its last stretch, which the greyed button names.
void AdButtonDialog::RefreshWatchLabel()
{
    const int wait = bonusTimeRemaining - AdManager::instance().Settings().stackableAdsGracePeriod;
    watchLabel.SetText(ShownAsWatched() == maxStackableAds && wait >= 1
                           ? Localize("watch_ad_next", {{"time", TimeUtil::FormatTime(wait, 2)}})
                           : Localize("watch_ad_button"));
}

void AdButtonDialog::Repopulate()
{
    maxedOutContainer.SetActive(false);
    timeLineContainer.SetActive(true);
    for (const auto& segment : adsList)
    {
        segment->SetFullActive(false);
        segment->SetFilled(false);
    }
    watchBtn.SetInteractable(true);
    repopulated = true;
}

void AdButtonDialog::MaxedOut(int watched)
{
    maxedOutContainer.SetActive(watched == maxStackableAds);
    timeLineContainer.SetActive(watched != maxStackableAds);
}

// The manager pays for a stacked video, so there is nothing left for the callback to do.
void AdButtonDialog::OnWatchAdClick()
{
    if (AdManager::instance().IsVideoAdAvailable())
        AdManager::instance().PlayVideoAd(AdType::Stackable, [](bool) {});
}

int AdButtonDialog::FilledCount() const
{
    return static_cast<int>(std::ranges::count_if(adsList, [](const auto& segment) { return segment->IsFilled(); }));
}

Task AdButtonDialog::AnimateNextTimeLineSection()
{
    watchBtn.SetInteractable(false);
    const int filled = FilledCount();
    const double giveUp = Time::UnscaledTime() + COUNTED_WITHIN;
    co_await Until([filled, giveUp] { return ShownAsWatched() > filled || Time::UnscaledTime() > giveUp; });
    if (const int watched = ShownAsWatched(); watched > filled && watched <= std::ssize(adsList))
    {
        TellWhatTheVideoPaid(watched);
        co_await adsList[static_cast<std::size_t>(watched - 1)]->AnimateFill();
    }
    RefreshDialogItems();
}

// Its Gold flies into the purse as the video is ticked off.
void AdButtonDialog::TellWhatTheVideoPaid(int watched)
{
    const AdManager& ads = AdManager::instance();
    const std::optional<RewardConfig>& thanks = ads.lastEngagementReward;
    m_thanks = thanks ? Localize("WatchAdThanks", {{"reward", RewardHelper::LocalizeReward(*thanks)}}) : "";
    PopulateTexts();
    if (!PointsPanel::instance)
        return;
    const BigInteger bonus = watched == maxStackableAds ? GoldOf(ads.GetStackeableAdsReward()) : 0;
    PointsPanel::instance->FlyUpBoughtPremium(GoldOf(thanks ? &*thanks : nullptr) + bonus);
}
}
