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
#include "session/user/UserManager.h"
#include "shop/catalogue/ShopConfig.h"
#include "ui/dialogs/DialogHelper.h"

#include <charconv>

namespace landslide
{
namespace
{
constexpr const char* AD_KIND = "offerwall";
constexpr const char* CONTEXT = "ShopDialog";

constexpr const char* PAID_TAG = "offerWallCreditsPaid";

int CreditsOf(const Dictionary& record)
{
    return DictParserUtil::ParseNumber(record, "credits", false).value_or(0);
}

// How far the network's ledger goes: the credits that it has counted all told.
struct Reach
{
    std::string ledger;
    std::int64_t total = 0;

    std::string ToString() const { return fmt::format("{} {}", ledger, total); }
};

std::optional<Reach> ReachOf(const Dictionary& record)
{
    const auto* ledger = record.if_contains("ledger");
    const std::optional<int> total = DictParserUtil::ParseNumber(record, "totalCredits", false);
    if (!ledger || !ledger->is_string() || ledger->as_string().empty() || !total || *total < 0)
        return std::nullopt;
    return Reach{std::string(ledger->as_string()), *total};
}

// The save's mark, "<ledger> <total>".
std::optional<Reach> PaidReach()
{
    const std::string paid = UserManager::instance().GetTag(PAID_TAG, "", GameMode::Default);
    const std::size_t space = paid.rfind(' ');
    std::int64_t total = 0;
    if (space == std::string::npos ||
        std::from_chars(paid.data() + space + 1, paid.data() + paid.size(), total).ec != std::errc())
        return std::nullopt;
    return Reach{paid.substr(0, space), total};
}

// A credit is confirmed to the network only once the save that pays it is written, so a kill or a failed save leaves
// it owed; the save marks how far the ledger is paid, so a report that comes again after a kill pays nothing twice.
int UnpaidCreditsOf(const Dictionary& record)
{
    const int credits = std::max(CreditsOf(record), 0);
    const std::optional<Reach> reach = ReachOf(record);
    const std::optional<Reach> paid = PaidReach();
    if (!reach || !paid || paid->ledger != reach->ledger)
        return credits;
    return static_cast<int>(std::clamp<std::int64_t>(reach->total - paid->total, 0, credits));
}

void MarkPaid(const Dictionary& record)
{
    if (const std::optional<Reach> reach = ReachOf(record))
        UserManager::instance().SetTag(PAID_TAG, reach->ToString(), GameMode::Default);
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
    m_creditsPaidOnWall = SaturatedSum(m_creditsPaidOnWall, GrantOfferWallCredits(record));
}

void AdManager::PollOfferwallForCredits()
{
    m_lastOfferwallPoll = ServerTime();
    AdService::Current().RequestOfferWallCredits();
}

// A credit is paid and saved before the alert, which the player may never close; one that a save already holds is not
// thanked for again.
void AdManager::ProcessOfferwallCredit(const Dictionary& record)
{
    if (const int credits = GrantOfferWallCredits(record); credits > 0)
        ThankForOfferWallCredits(credits);
}

void AdManager::ThankForOfferWallCredits(int credits)
{
    DialogHelper::DisplayFancyAlert(NarratorState::money_b, Localize("AlertMessage_OfferWallCreditComplete",
                                                                     {{"premiumCount", std::to_string(credits)}}));
}

int AdManager::GrantOfferWallCredits(const Dictionary& record)
{
    const int credits = UnpaidCreditsOf(record);
    const auto confirm = [record] { AdService::Current().ConfirmOfferWallCredits(record); };
    if (CreditsOf(record) <= 0)
        return 0;
    if (credits <= 0)
    {
        SessionManager::instance().SaveUserImmediately({this, confirm});
        return 0;
    }
    const std::vector<RewardConfig> rewards{
        {RewardType::Resource, {{"resourceType", ResourceType::PREMIUM}, {"resourceAmount", std::to_string(credits)}}}};
    const Dictionary eventRecord{{"ad_type", AD_KIND}, {"reward", Serialize(rewards)}, {"context_of_offer", CONTEXT}};
    EconomyAnalyticsEvent economyRecord("ShopItem", RewardHelper::SummarizeRewards(rewards), "ShopDialog_OfferWall");
    ShowOnShopItem(m_offerWallShopConfig, rewards);
    AnalyticsHelper::TrackEvent("ad_end", eventRecord);
    RewardHelper::ApplyRewards(rewards);
    MarkPaid(record);
    SessionManager::instance().SaveUserImmediately({this, confirm});
    AnalyticsHelper::TrackEvent(economyRecord);
    SessionManager::instance().WritePlayerEventWhenSaved("player_credited_offerwall", eventRecord);
    return credits;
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
