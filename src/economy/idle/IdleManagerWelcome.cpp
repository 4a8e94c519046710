#include "economy/idle/IdleManager.h"

#include "bignum/BigIntegerUtil.h"
#include "core/assets/SpriteManager.h"
#include "core/config/SavedRanges.h"
#include "core/lifecycle/GameConfig.h"
#include "core/text/StringUtil.h"
#include "core/time/TimeManager.h"
#include "core/time/TimeUtil.h"
#include "economy/costs/CostHelper.h"
#include "economy/resources/ResourceManager.h"
#include "engine/base/Math.h"
#include "engine/time/Time.h"
#include "liveops/ads/AdManager.h"
#include "liveops/offers/OfferPopupManager.h"
#include "liveops/sales/UserEventSalesManager.h"
#include "rules/grants/GrantHelper.h"
#include "session/SessionManager.h"
#include "session/publisher/BrimwellManager.h"
#include "session/user/UserManager.h"
#include "shop/sales/GameSalesManager.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/shell/DialogGrid.h"

namespace landslide
{
// What the narrator says about time away, and the two ways of raising its earnings.
namespace
{
const CostConfig& GoldCost()
{
    return GameManager::GetConfig()->idleConfig.goldAmountCost;
}

BigInteger GoldPrice()
{
    return CostHelper::GetResourceAmount(GoldCost()).value_or(0);
}

bool CanPayGold()
{
    return ResourceManager::instance().HasResourceAmount(ResourceType::PREMIUM, GoldPrice());
}

void ForgetWelcomeBack()
{
    if (WelcomeBackModel* kept = UserManager::instance().Store(&UserModel::welcomeBackOffer))
        *kept = {};
}

Replacements Earnings(const BigInteger& total, int seconds)
{
    return {{"duration", TimeUtil::FormatTime(seconds, 2)}, {"points", BigIntegerUtil::Abbreviate(total)}};
}

// What the floors collected by tap hold is not in the sum, and a floor that was full at the quit took nothing more: the
// welcome says so, since the two floors would otherwise seem paid by different rules.
std::string WithWaitingFloors(std::string message)
{
    if (const BigInteger held = IdleManager::instance().PointsWaitingForTap(); held > 0)
        message += " " + Localize("welcome_back_waiting", {{"held", BigIntegerUtil::Abbreviate(held)}});
    return message;
}

void TryShowOffer()
{
    OfferPopupManager::instance().TryShowOfferPopup("OfferInterstitial");
}

bool TryShowSale(const std::string& origin)
{
    return GameSalesManager::instance().TryShowGameSalesDialogAsInterstitial(origin);
}
}

// Time away is measured on the game's calendar, so a device clock behind it pays none until it has caught up: that
// time was played or paid already. Silence would look like a campaign that forgot its earnings, and a calendar that
// came back without a word like countdowns that jumped.
void IdleManager::TellOfSlowDeviceClock()
{
    const std::int64_t lag = TimeManager::instance().GetDeviceClockLag();
    const std::int64_t moved = SessionManager::instance().calendarMovedBack;
    if ((lag < SLOW_CLOCK_NOTICE && moved <= 0) || std::exchange(m_toldOfSlowClock, true))
        return;
    const std::string behind = TimeUtil::FormatTime(Saturate(lag), 2);
    // Within a start of the machine that the device tells, the calendar runs on with the machine's clock while the game
    // is closed; without one, only while it is open.
    if (moved <= 0)
        return void(DialogHelper::DisplayAlert(
            "SlowClock",
            {{"behind", behind},
             {"pace", Localize(Time::CurrentBoot().id.empty() ? "SlowClock_noStart" : "SlowClock_thisStart")}}));
    const std::int64_t weeks = moved / (7 * TimeUtil::SECONDS_PER_DAY);
    // Whole weeks may come back a little further than the lead, by no more than the two clocks may drift apart.
    const std::int64_t lead = TimeManager::instance().GetDeviceClockLead();
    std::string left;
    if (lead >= SLOW_CLOCK_NOTICE)
        left = " " + Localize("CalendarStillAhead", {{"behind", behind}});
    else if (lead <= -SLOW_CLOCK_NOTICE)
        left = " " + Localize("CalendarNowBehind", {{"behind", TimeUtil::FormatTime(Saturate(-lead), 2)}});
    // A lag of a few seconds is no lead to speak of.
    DialogHelper::DisplayAlert("CalendarMovedBack",
                               {{"lead", TimeUtil::FormatTime(Saturate(SaturatedTimeSum(moved, lead)), 2)},
                                {"weeks", Localize(weeks == 1 ? "CalendarWeeks_singular" : "CalendarWeeks_plural",
                                                   {{"count", StringUtil::AddCommasAtThousands(Saturate(weeks))}})},
                                {"ahead", left}});
}

// An offer that an earlier run kept is made again with this time away's earnings, as one welcome back; a plain one
// ends it. While an offer stands, as over a visit to the background, the time away since is paid and the offer stays as
// it was shown: it pays what it said.
void IdleManager::GreetPlayer(BigInteger total, int seconds)
{
    if (IsWelcomeBackStanding())
        return;
    if (const WelcomeBackModel kept = TakeKeptWelcomeBack(); kept.points > 0)
    {
        total += kept.points;
        seconds = Saturate(std::int64_t(seconds) + kept.seconds);
    }
    if (total.IsZero() || seconds < offlineDialogCooldown)
    {
        if (!TryShowSale("PostRetirement"))
            TryShowOffer();
        return;
    }
    if (AdManager& ads = AdManager::instance(); ads.CanDisplayWelcomeBackAd(seconds) && ads.IsVideoAdAvailable())
        return OfferWelcomeBackBonus(total, seconds, ads.GetWelcomeBackAddBonusPercent(),
                                     ads.GetWelcomeBackGoldBonusPercent());
    DialogHelper::DisplayFancyAlert(NarratorState::idle,
                                    WithWaitingFloors(Localize("welcome_back", Earnings(total, seconds))),
                                    {this, &IdleManager::OnProcessOfflineComplete}, true, false);
}

// A launch with no time away since makes the offer that the last one left unanswered.
void IdleManager::OfferKeptWelcomeBack()
{
    if (const WelcomeBackModel kept = TakeKeptWelcomeBack(); kept.points > 0)
        GreetPlayer(kept.points, kept.seconds);
}

// Once a run: a welcome back that stands already, as on a return from the background, is not offered a second time.
WelcomeBackModel IdleManager::TakeKeptWelcomeBack()
{
    WelcomeBackModel* kept = std::exchange(m_keptOfferDue, false) ? KeptWelcomeBack() : nullptr;
    return kept ? std::exchange(*kept, {}) : WelcomeBackModel();
}

WelcomeBackModel* IdleManager::KeptWelcomeBack()
{
    return UserManager::instance().Store(&UserModel::welcomeBackOffer);
}

// The offer is kept in the campaign until it is answered: a video or a purchase whose save is lost charged nothing,
// and the time away that it raises is paid already, so only the kept offer brings it back.
void IdleManager::OfferWelcomeBackBonus(const BigInteger& total, int seconds, const BigInteger& adPercent,
                                        const BigInteger& goldPercent)
{
    if (WelcomeBackModel* kept = KeptWelcomeBack())
        *kept = {SavedRanges::Saturated(total), std::max(seconds, 0)};
    m_standingOffer = [this, total, seconds, adPercent, goldPercent]
    { OfferWelcomeBackBonus(total, seconds, adPercent, goldPercent); };
    offlineAdBonusPoints = total * adPercent / 100;
    offlineGoldBonusPoints = total * goldPercent / 100;
    Replacements values = Earnings(total, seconds);
    values.emplace_back("adPercent", BigIntegerUtil::Abbreviate(adPercent));
    values.emplace_back("goldPercent", BigIntegerUtil::Abbreviate(goldPercent));

    FancyConfirmWelcomeBackDialog::OptionsWithButtonDescription options{{
        .messageText = WithWaitingFloors(Localize("welcome_back_with_ad_bonus_and_gold", values)),
        .acceptButtonIconSprite = SpriteManager::instance().GetSprite("ad_icon"),
        .acceptButtonText = Localize("watchAdConfirmationButton"),
        .acceptButtonCallback = {this, &IdleManager::TriggerOfflineAdBonusFlow},
        .cancelButtonIconSprite = SpriteManager::instance().GetSprite("Premium_icon"),
        .cancelButtonText = CostHelper::LocalizeCostAmount(GoldCost()),
        .cancelButtonCallback = {this, &IdleManager::TriggerBuyMultiplierWithGoldFlow},
        .closeButtonCallback = {this, &IdleManager::OnProcessOfflineComplete},
        .forceClose = true,
    }};
    options.watchAdPointsAmount = "$" + BigIntegerUtil::Abbreviate(total + offlineAdBonusPoints);
    options.buyWithGoldPointsAmount = "$" + BigIntegerUtil::Abbreviate(total + offlineGoldBonusPoints);
    options.hasEnoughGold = CanPayGold;
    options.shopDetourCallback = {this, &IdleManager::OnShopDetour};
    options.isInitialized = true;
    DialogHelper::DisplayFancyWelcomeBack(options);
}

// A video closed early pays nothing, and the welcome back comes again, so that its Gold choice is not lost.
void IdleManager::TriggerOfflineAdBonusFlow()
{
    AdManager::instance().PlayVideoAd(AdType::Welcome, {this, [this](bool rewarded)
                                                        {
                                                            if (rewarded)
                                                                ProcessOfflineAdBonus();
                                                            else
                                                                OfferStandingWelcomeBackAgain();
                                                        }});
    UserEventSalesManager::instance().TryShowDialogAutomatically();
}

void IdleManager::ProcessOfflineAdBonus()
{
    const BigInteger bonus = std::exchange(offlineAdBonusPoints, 0);
    EndWelcomeBack();
    if (bonus <= 0)
        return;
    ResourceManager::instance().ModifyResource(ResourceType::POINTS, bonus);
    DialogHelper::DisplayFancyAlert(
        NarratorState::idle, Localize("welcome_back_ad_bonus_applied", {{"points", BigIntegerUtil::Abbreviate(bonus)}}),
        {this, &IdleManager::OnProcessOfflineComplete});
}

void IdleManager::TriggerBuyMultiplierWithGoldFlow()
{
    DialogHelper::DisplayFancyConfirm({
        .messageText = Localize("ConfirmMessage_SpendGoldInMultiplyPoints",
                                {{"points", BigIntegerUtil::Abbreviate(offlineGoldBonusPoints)}}),
        .acceptButtonIconSprite = SpriteManager::instance().GetSprite("Premium_icon"),
        .acceptButtonText = GoldPrice().ToString(),
        .acceptButtonCallback = {this, &IdleManager::BuyOfflineGoldBonus},
        .cancelButtonCallback = {this, &IdleManager::OfferStandingWelcomeBackAgain},
        .closeButtonCallback = {this, &IdleManager::OfferStandingWelcomeBackAgain},
    });
}

// Gold spent since the question was asked leaves the offer as it stood.
void IdleManager::BuyOfflineGoldBonus()
{
    if (!CanPayGold())
        return OfferStandingWelcomeBackAgain();
    EndWelcomeBack();
    ResourceManager::instance().ModifyResource(ResourceType::PREMIUM, -GoldPrice());
    ResourceManager::instance().ModifyResource(ResourceType::POINTS, offlineGoldBonusPoints);
    // Gold is spent: the purchase is written at once, as a video's reward is.
    SessionManager::instance().SaveUserImmediately();
}

void IdleManager::OfferStandingWelcomeBackAgain()
{
    if (const std::function<void()> again = m_standingOffer)
        again();
}

void IdleManager::EndWelcomeBack()
{
    m_standingOffer = {};
    m_shopReturn.Stop();
    ForgetWelcomeBack();
}

// Too little Gold leads to the shop, and the offer waits meanwhile: turned back, or back from the shop, the player finds
// it as it was, with the Gold bought there.
void IdleManager::OnShopDetour(bool wentToShop)
{
    if (!wentToShop)
        return OfferStandingWelcomeBackAgain();
    m_shopReturn.Stop();
    m_shopReturn = StartTask(OfferAgainOnReturnFromShop());
}

Task IdleManager::OfferAgainOnReturnFromShop()
{
    co_await Until(
        []
        {
            const bool inShop = DialogGrid::instance && DialogGrid::instance->GetSelectedIndex() == MainPage::SHOP;
            return !inShop && !DialogManager::instance().HasActivePopup();
        });
    OfferStandingWelcomeBackAgain();
}

void IdleManager::OnProcessOfflineComplete()
{
    Log::Info("On Process offline ");
    EndWelcomeBack();
    GrantHelper::TryGrantUser();
    if (UserEventSalesManager::instance().TryShowDialogAutomatically())
        return;
    if (!TryShowSale("ProcessOfflineComplete"))
        return TryShowOffer();
    BrimwellManager::instance().AddAnalyticsEvent("swrve.welcome_dialog_closed", Dictionary());
}

// What the floors collected by tap hold is named beside what was paid, as the offer of the warp named it.
void IdleManager::AnnounceTimeWarp(const BigInteger& total, int seconds) const
{
    Replacements values = Earnings(total, seconds);
    const BigInteger waiting = PointsWaitingForTap();
    values.emplace_back("waiting", BigIntegerUtil::Abbreviate(waiting));
    const std::string key = waiting == 0 ? "time_warp" : total == 0 ? "time_warp_waiting_only" : "time_warp_waiting";
    DialogHelper::DisplayFancyAlert(NarratorState::thumbup, Localize(key, values), {}, false, true);
}
}
