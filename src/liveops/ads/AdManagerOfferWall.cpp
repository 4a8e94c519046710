#include "liveops/ads/AdManager.h"

#include "core/config/DictParserUtil.h"
#include "core/time/TimeManager.h"
#include "economy/resources/ResourcesConfig.h"
#include "rules/prerequisites/PrerequisiteHelper.h"
#include "rules/rewards/RewardHelper.h"
#include "services/ads/AdService.h"
#include "session/SessionManager.h"
#include "session/analytics/AnalyticsHelper.h"
#include "session/publisher/BrimwellManager.h"
#include "shop/catalogue/ShopConfig.h"
#include "ui/dialogs/DialogHelper.h"

namespace landslide
{
namespace
{
constexpr const char* AD_KIND = "offerwall";
constexpr const char* CONTEXT = "ShopDialog";

int CreditsOf(const Dictionary& record)
{
    return DictParserUtil::ParseNumber(record, "credits", false).value_or(0);
}

// The shop's row for the wall shows what was last earned on it.
void ShowOnShopItem([[maybe_unused]] const ShopItemConfig* shopItem,
                    [[maybe_unused]] const std::vector<RewardConfig>& rewards)
{
    if (auto* item = const_cast<ShopItemConfig*>(shopItem))
    {
        item->resourceType = ResourceType::PREMIUM;
        item->resourceCost = 0;
        item->rewards = rewards;
    }
}
}

void AdManager::ListenToOfferWall()
{
    AdService& service = AdService::Current();
    service.offerWallOpened.Add(this, &AdManager::OfferwallOpenedEvent);
    service.offerWallCredited.Add(this, [this](const Dictionary& record) { m_OfferCreditQueue.push_back(record); });
    service.offerWallClosed.Add(this, &AdManager::OfferwallClosedEvent);
    service.offerWallShowFailed.Add(this,
                                    [this](const AdError& error)
                                    {
                                        OnOfferWallFailure("OfferwallShowFailEvent",
                                                           "AlertMessage_OfferWallUnavailable", error);
                                        m_offerInProgress = false;
                                    });
    service.offerWallCreditsFailed.Add(
        this, [this](const AdError& error)
        { OnOfferWallFailure("GetOfferwallCreditsFailEvent", "AlertMessage_OfferWallCreditFailed", error); });
}

void AdManager::DisplayOfferWall([[maybe_unused]] const ShopItemConfig* shopItem)
{
    if (shopItem && shopItem->purchaseType == ShopItemPurchaseType::OfferWall)
        m_offerWallShopConfig = shopItem;
    AdService::Current().ShowOfferWall();
}

void AdManager::OfferwallOpenedEvent()
{
    CaptureAdStartEvent(AD_KIND, true, CONTEXT);
    if (BrimwellManager& publisher = BrimwellManager::instance(); !publisher.adjustOfferwall.empty())
        publisher.AddAnalyticsEvent(publisher.adjustOfferwall);
    m_offerInProgress = true;
}

// The network may pay for an offer long after the wall closes and cannot say whether it will, so every close that
// brought nothing says that the Gold may still come. What the open wall paid is named once, as it closes.
void AdManager::OfferwallClosedEvent()
{
    if (!std::exchange(m_offerInProgress, false))
        return;
    if (const int paid = std::exchange(m_creditsPaidOnWall, 0); paid > 0)
        ThankForOfferWallCredits(paid);
    else if (m_OfferCreditQueue.empty())
        DialogHelper::DisplayFancyAlert(NarratorState::idle, Localize("AlertMessage_OfferWallCreditDelay"));
}

void AdManager::OnOfferWallFailure(std::string_view event, std::string_view textKey, const AdError& error)
{
    if (m_failedAlertsDisplayed < GetMaxFailedAlerts())
    {
        DialogHelper::DisplayFancyAlert(NarratorState::idle, Localize(textKey));
        ++m_failedAlertsDisplayed;
    }
    ReportFailure("offer wall", event, error);
}

// A credit that comes while the wall is open is paid at once, so that the counter in sight of the wall rises with each
// answer; the narrator, who would stand behind the wall, waits for its close.
void AdManager::CollectOfferWallCredits()
{
    if (!m_offerInProgress &&
        SaturatedTimeDifference(ServerTime(), m_lastOfferwallPoll) > GetOfferWallPollingInterval())
        PollOfferwallForCredits();
    if (m_OfferCreditQueue.empty())
        return;
    const Dictionary record = std::move(m_OfferCreditQueue.front());
    m_OfferCreditQueue.pop_front();
    if (!m_offerInProgress)
        return ProcessOfferwallCredit(record);
    if (const int credits = CreditsOf(record); credits > 0)
    {
        GrantOfferWallCredits(credits);
        m_creditsPaidOnWall = SaturatedSum(m_creditsPaidOnWall, credits);
    }
}

void AdManager::PollOfferwallForCredits()
{
    m_lastOfferwallPoll = ServerTime();
    AdService::Current().RequestOfferWallCredits();
}

// The network reports a credit only once, so it is paid and saved before the alert, which the player may never close.
void AdManager::ProcessOfferwallCredit(const Dictionary& record)
{
    const int credits = CreditsOf(record);
    if (credits <= 0)
        return;
    GrantOfferWallCredits(credits);
    ThankForOfferWallCredits(credits);
}

void AdManager::ThankForOfferWallCredits(int credits)
{
    DialogHelper::DisplayFancyAlert(NarratorState::money_b, Localize("AlertMessage_OfferWallCreditComplete",
                                                                     {{"premiumCount", std::to_string(credits)}}));
}

void AdManager::GrantOfferWallCredits(int credits)
{
    const std::vector<RewardConfig> rewards{
        {RewardType::Resource, {{"resourceType", ResourceType::PREMIUM}, {"resourceAmount", std::to_string(credits)}}}};
    const Dictionary record{{"ad_type", AD_KIND}, {"reward", Serialize(rewards)}, {"context_of_offer", CONTEXT}};
    EconomyAnalyticsEvent economyRecord("ShopItem", RewardHelper::SummarizeRewards(rewards), "ShopDialog_OfferWall");
    ShowOnShopItem(m_offerWallShopConfig, rewards);
    AnalyticsHelper::TrackEvent("ad_end", record);
    RewardHelper::ApplyRewards(rewards);
    SessionManager::instance().SaveUserImmediately();
    AnalyticsHelper::TrackEvent(economyRecord);
    SessionManager::instance().WritePlayerEventWhenSaved("player_credited_offerwall", record);
}

bool AdManager::IsOfferWallPromoActive() const
{
    return IsOfferWallAvailable() && GetOfferWallPromoBonus() > 0 &&
           PrerequisiteHelper::CheckPrerequisites(Settings().offerWallPromoPrereqs);
}

int AdManager::GetOfferWallPromoTimeLeft() const
{
    const Prerequisites ends =
        PrerequisiteHelper::GetPrerequisites(Settings().offerWallPromoPrereqs, PrerequisiteType::END);
    const std::int64_t end = ends.empty() ? 0 : DictParserUtil::ParseDate(ends.front());
    return end > 0 ? Saturate(SaturatedTimeDifference(end, ServerTime())) : 0;
}
}
