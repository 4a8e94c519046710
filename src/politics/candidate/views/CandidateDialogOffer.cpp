/*
 * Offers the player a share of the election payout once more, in return for a video or for gold.
 * PresentElectionAd shows the offer, and its buttons lead to WatchElectionAd,
 * OfferElectionBonusForGold or DeclineElectionOffer. The amounts come from
 * m_electionAdsBoostDelta, the payout held in the dialog, so it must be set before the offer is
 * presented. The video path pays through PayElectionAdBonus, while the gold path asks for a second
 * confirmation before BuyPointsWithGold trades the resources.
 */
#include "politics/candidate/views/CandidateDialog.h"

#include "bignum/BigIntegerUtil.h"
#include "core/assets/SpriteManager.h"
#include "core/lifecycle/GameConfig.h"
#include "core/localization/LocalizationManager.h"
#include "economy/costs/CostHelper.h"
#include "economy/resources/ResourceManager.h"
#include "liveops/ads/AdManager.h"
#include "session/analytics/AnalyticsHelper.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/dialogs/DialogManager.h"

namespace landslide
{
namespace
{
constexpr const char* OFFER_ELEMENT = "Election Ad";

// In whole percent of whole hundredths.
BigInteger ShareOf(const BigInteger& payout, int divisor)
{
    // Both divisions drop their remainder: a payout of 1250 with divisor 3 gives 12 * 33 = 396. A
    // payout below 100 gives 0. The divisor must not be 0, which PresentElectionAd checks before
    // it shows the offer.
    return payout / 100 * (100 / divisor);
}

const CostConfig& GoldCost()
{
    return GameManager::GetConfig()->levelupConfig.goldAmountCost;
}

BigInteger GoldPrice()
{
    return CostHelper::GetResourceAmount(GoldCost()).value_or(0);
}

bool HasEnoughGold()
{
    return ResourceManager::instance().GetResource(ResourceType::PREMIUM) >= GoldPrice();
}

void BuyPointsWithGold(const BigInteger& points)
{
    // The balance is read again here, because it may have changed while the confirmation was open.
    if (!HasEnoughGold())
        return;
    ResourceManager::instance().ModifyResource(ResourceType::PREMIUM, -GoldPrice());
    ResourceManager::instance().ModifyResource(ResourceType::POINTS, points);
}
}

// A share of the payout once more, for a video or for gold.
Task CandidateDialog::PresentElectionAd(int adDivisor, int goldDivisor)
{
    // Divisors 2 and 1 read as 50 and 100 percent, and a payout of 1000 then shows totals of 1500
    // and 2000. A divisor of 0 would break the divisions below.
    if (adDivisor < 1 || goldDivisor < 1)
        co_return;
    const BigInteger payout = m_electionAdsBoostDelta;
    FancyConfirmWelcomeBackDialog::OptionsWithButtonDescription offer;
    offer.messageText = Localize("ElectionAds_Present_With_Gold", {{"points", BigIntegerUtil::Abbreviate(payout)},
                                                                   {"adPercent", std::to_string(100 / adDivisor)},
                                                                   {"goldPercent", std::to_string(100 / goldDivisor)}});
    offer.acceptButtonIconSprite = SpriteManager::instance().GetSprite("ad_icon");
    offer.acceptButtonText = Localize("watchAdConfirmationButton");
    offer.acceptButtonCallback = {this, [this, adDivisor] { WatchElectionAd(adDivisor); }};
    offer.watchAdPointsAmount = "$" + BigIntegerUtil::Abbreviate(payout + ShareOf(payout, adDivisor));
    offer.cancelButtonIconSprite = SpriteManager::instance().GetSprite("Premium_icon");
    offer.cancelButtonText = CostHelper::LocalizeCostAmount(GoldCost());
    // The dialog's cancel button serves as the gold purchase, so refusing the offer is left to the
    // close button.
    offer.cancelButtonCallback = {this, [this, goldDivisor] { OfferElectionBonusForGold(goldDivisor); }};
    offer.buyWithGoldPointsAmount = "$" + BigIntegerUtil::Abbreviate(payout + ShareOf(payout, goldDivisor));
    offer.closeButtonCallback = {this, &CandidateDialog::DeclineElectionOffer};
    offer.forceClose = offer.isInitialized = true;
    offer.hasEnoughGold = HasEnoughGold;
    // The texts and amounts above are fixed before this wait; only the display is put off.
    co_await Until([] { return !DialogManager::instance().HasActivePopup(); });
    DialogHelper::DisplayFancyWelcomeBack(offer);
}

void CandidateDialog::WatchElectionAd(int adDivisor)
{
    AdManager::instance().PlayVideoAd(AdType::Election, {this, [this, adDivisor](bool rewarded)
                                                         {
                                                             if (rewarded)
                                                                 PayElectionAdBonus(adDivisor);
                                                         }});
}

void CandidateDialog::PayElectionAdBonus(int adDivisor)
{
    AnalyticsHelper::TrackNavActionEvent(GetTypeName(), OFFER_ELEMENT, "", AnalyticsHelper::NAV_ACTION_CLICKED);
    if (m_electionAdsBoostDelta.IsZero())
        return;
    // The exchange empties the held payout before anything is paid, so a second call stops at the
    // zero check above and the bonus is paid once.
    const BigInteger bonus = std::exchange(m_electionAdsBoostDelta, 0) / adDivisor;
    ResourceManager::instance().ModifyResource(ResourceType::POINTS, bonus);
    FlyUpPoints(bonus);
    DialogHelper::DisplayFancyAlert(NarratorState::idle,
                                    Localize("ElectionAds_Confirm", {{"funds", BigIntegerUtil::Abbreviate(bonus)}}));
}

void CandidateDialog::OfferElectionBonusForGold(int goldDivisor)
{
    // Worked out once and captured by value, so the amount bought is the one that the message
    // names, whatever happens to the held payout meanwhile.
    const BigInteger points = ShareOf(m_electionAdsBoostDelta, goldDivisor);
    DialogHelper::DisplayFancyConfirm({
        .messageText =
            Localize("ConfirmMessage_SpendGoldInMultiplyPoints", {{"points", BigIntegerUtil::Abbreviate(points)}}),
        .acceptButtonIconSprite = SpriteManager::instance().GetSprite("Premium_icon"),
        .acceptButtonText = GoldPrice().ToString(),
        .acceptButtonCallback = {this, [points] { BuyPointsWithGold(points); }},
        .cancelButtonCallback = {this, &CandidateDialog::DeclineElectionOffer},
    });
}

void CandidateDialog::DeclineElectionOffer()
{
    AnalyticsHelper::TrackNavActionEvent(GetTypeName(), OFFER_ELEMENT, "", AnalyticsHelper::NAV_ACTION_DISMISSED);
    // A call to PayElectionAdBonus after this finds nothing to pay.
    m_electionAdsBoostDelta = 0;
}
}
