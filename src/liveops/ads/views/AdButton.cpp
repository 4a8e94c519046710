/*
 * Drives two buttons that ask AdManager on each update, once the game is ready, how long their
 * bonus still runs. While at least a second is left they show a countdown; below that they go back
 * to calling for attention. A click on the first opens AdButtonDialog, where the video is then
 * chosen; a click on the second starts its video straight away or tells the player why it can't.
 */
#include "liveops/ads/views/AdButton.h"

#include "core/time/TimeManager.h"
#include "engine/scene/Binder.h"
#include "liveops/ads/AdEffects.h"
#include "liveops/ads/AdManager.h"
#include "liveops/ads/views/AdButtonDialog.h"
#include "session/analytics/AnalyticsHelper.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/dialogs/DialogManager.h"

namespace landslide
{
namespace
{
// A button calls for attention while its bonus is not running.
constexpr const char* CALLING = "AdActivated";
// Makes room for the countdown.
constexpr float ICON_LIFT = 18;
}

void AdButton::Bind(Binder& binder)
{
    BaseFeatureButton::Bind(binder);
    BIND_PARTS(binder, iconImage, iconImageSp, iconImageBonusSp, timerText, animator);
}

void AdButton::Update()
{
    if (!GameManager::IsReady())
        return;
    // The flag's old value is tested as it is set, so the icon loads on the first ready update and
    // again after ReinitializeOnNextUpdate. The text below reads the multiplier afresh on each
    // update, so it can change before the icon does.
    if (!std::exchange(m_initialized, true))
        LoadAdIcon();
    const int seconds = AdManager::instance().GetBonusTimeRemaining(AdType::Stackable);
    const char* invitation = MultiplyAdInvestmentBonusEffect::IsInForce() ? "3x_profit" : "2x_profit";
    // With 1 second left the countdown still shows; at 0 or below the invitation takes its place.
    timerText.SetText(seconds < 1 ? Localize(invitation) : TimeUtil::FormatTime(seconds, 2));
    animator.SetBool(CALLING, seconds < 1);
}

void AdButton::LoadAdIcon()
{
    // An empty sprite leaves the present picture in place.
    if (const Sprite& sprite = MultiplyAdInvestmentBonusEffect::IsInForce() ? iconImageBonusSp : iconImageSp)
        iconImage.SetSprite(sprite);
}

void AdButton::OnClick()
{
    AnalyticsHelper::TrackNavActionEvent(GetTypeName(), "Video Ad Button", "", AnalyticsHelper::NAV_ACTION_CLICKED);
    Events::OnAdButtonClick();
    DialogManager::Open<AdButtonDialog>();
}

void AdHocAdButton::Bind(Binder& binder)
{
    BIND_PARTS(binder, timerText, adIcon, animator);
    BIND_HANDLERS(binder, &AdHocAdButton::OnClick);
}

void AdHocAdButton::OnEnable()
{
    lastButtonClickTime = AdManager::GetAdHocLastPresentedTimestamp();
    Track(AnalyticsHelper::NAV_ACTION_IMPRESSION);
}

void AdHocAdButton::Update()
{
    if (!GameManager::IsReady())
        return;
    const int seconds = AdManager::instance().GetBonusTimeRemaining(AdType::AdHoc);
    timerText.SetText(seconds < 1 ? "" : TimeUtil::FormatTime(seconds, 2));
    adIcon.SetOffset({0, seconds < 1 ? 0 : ICON_LIFT});
    animator.SetBool(CALLING, seconds < 1);
}

void AdHocAdButton::OnClick()
{
    Track(AnalyticsHelper::NAV_ACTION_CLICKED);
    // The running bonus is tested before availability, so a player with time left is told to wait
    // even when no video could be played.
    if (AdManager& ads = AdManager::instance(); ads.IsBonusActive(AdType::AdHoc))
        DialogHelper::DisplayFancyAlert(NarratorState::idle, "Please wait for the current bonus to expire");
    else if (ads.IsVideoAdAvailable())
        ads.PresentAdHocAd();
    else
        DialogHelper::DisplayFancyAlert(NarratorState::idle, Localize("AlertMessage_AdsUnavailable"));
    lastButtonClickTime = ServerTime();
    AdManager::SetAdHocLastPresentedTimestamp(lastButtonClickTime);
}

void AdHocAdButton::Track(std::string_view result) const
{
    AnalyticsHelper::TrackNavActionEvent(GetTypeName(), "AdHoc Ad Button", "", result);
}
}
