/*
 * Carries a shop item from the tap on its price to the granted reward. PurchaseShopItem picks the
 * path by purchase type. Paths that spend a resource ask first through a confirm dialog, and the
 * handler behind the accept button reads cost and balance again before it takes payment, saves and
 * tracks. On the plain resource path, onPurchaseReleased is raised with the item's name however
 * the attempt ends: refused, cancelled, short of funds or paid. Dialog callbacks hold the item by
 * reference, so a config must outlive the question asked about it.
 */
#include "shop/catalogue/ShopManager.h"

#include "bignum/BigIntegerUtil.h"
#include "core/assets/SpriteManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/time/TimeUtil.h"
#include "economy/idle/IdleManager.h"
#include "economy/resources/ResourceManager.h"
#include "items/spells/SpellManager.h"
#include "items/spells/views/SpellGroupPurchaseDialog.h"
#include "liveops/ads/AdManager.h"
#include "liveops/sales/UserEventSalesManager.h"
#include "progression/retirement/RetirementManager.h"
#include "rules/rewards/RewardHelper.h"
#include "session/SessionManager.h"
#include "session/analytics/AnalyticsHelper.h"
#include "shop/boxes/GachaBoxManager.h"
#include "shop/contractshop/ContractGroupPurchaseDialog.h"
#include "shop/purchases/IAPManager.h"
#include "shop/views/ShopDialog.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/shell/DialogGrid.h"

namespace landslide
{
namespace
{
// Longer than the gap between the two taps of a double tap.
constexpr float ANOTHER_PURCHASE_GUARD = 0.4f;

std::string ConfirmText(std::string_view key, const Replacements& replacements)
{
    return LocalizationManager::instance().GetPrefixedText(key, LocalizationPrefix::CONFIRM_MESSAGE, replacements);
}

std::string ResourceName(std::string_view resourceType)
{
    return LocalizationManager::instance().GetResourceName(resourceType);
}

// Shared by Detail and PurchaseScalableItemWithResource, so both word a gacha pull the same way.
std::string PullDetail(const RewardConfig& reward)
{
    return ConfirmText("PurchaseWithResource_Details_Pull",
                       {{"politicians", std::to_string(RewardHelper::GetGachaBoxPullRewardAmount(reward))}});
}

// The quote kind becomes the end of the text key, so each kind that IdleManager returns needs a
// text of its own. All three figures go in whatever the kind, and the text uses those it names.
std::string TimeWarpDetail(int seconds)
{
    const IdleManager& idle = IdleManager::instance();
    return ConfirmText("PurchaseWithResource_Details_TimeWarp" + idle.TimeWarpQuoteKind(seconds),
                       {{"points", BigIntegerUtil::Abbreviate(idle.CalculateUnattendedPoints(seconds))},
                        {"waiting", BigIntegerUtil::Abbreviate(idle.CalculatePointsLeftForTap(seconds))},
                        {"held", BigIntegerUtil::Abbreviate(idle.PointsWaitingForTap())}});
}

// A reward type without a case gives the empty string, which Details leaves out together with its
// blank.
std::string Detail(const RewardConfig& reward)
{
    switch (reward.type)
    {
    case RewardType::BankedPrestige:
        // Shows the whole bank as it stands now; the reward itself is not read.
        return ConfirmText("PurchaseWithResource_Details_BankedPrestige",
                           {{"prestige", BigIntegerUtil::Abbreviate(RetirementManager::instance().prestigeInBank)}});
    case RewardType::Resource:
        return ConfirmText("PurchaseWithResource_Details_Resource",
                           {{"eventResources", RewardHelper::LocalizeReward(reward)}});
    case RewardType::TimeWarp:
        return TimeWarpDetail(RewardHelper::GetTimeWarpRewardPeriod(reward));
    case RewardType::TimeWarpPack:
        return ConfirmText("PurchaseWithResource_Details_TimeWarpPack",
                           {{"period", Localize("TimeWarpPack_" + reward.Text("string"))}});
    case RewardType::PoliticianGachaBoxPull:
        return PullDetail(reward);
    default:
        return "";
    }
}

// A scalable item grants just its selected reward, so the question must quote that one and not the
// full list. Keep this in step with GrantRewards.
Rewards QuotedRewards(const ShopItemConfig& item)
{
    const RewardConfig* only = item.type == ShopGridItemType::ShopScalableGridItem ? item.GetSelectedReward() : nullptr;
    // Returned by value because the list of one is built here; a reference to it would dangle.
    return only ? Rewards{*only} : item.rewards;
}

// Each detail follows a blank.
std::string Details(const ShopItemConfig& item)
{
    // Details "A", "" and "B" give " A B". With no details the result stays empty, so the sentence
    // before it ends without a stray blank.
    std::string details;
    for (const RewardConfig& reward : QuotedRewards(item))
        if (const std::string detail = Detail(reward); !detail.empty())
            details += " " + detail;
    return details;
}

// What the warps' details say besides their figures.
std::string Terms(const ShopItemConfig& item)
{
    // Two warps of kinds x and y give "x;y;". The string stays the same while only the points move
    // and changes when a warp's kind does.
    std::string terms;
    for (const RewardConfig& reward : QuotedRewards(item))
        if (reward.type == RewardType::TimeWarp)
            terms += IdleManager::instance().TimeWarpQuoteKind(RewardHelper::GetTimeWarpRewardPeriod(reward)) + ";";
    return terms;
}

// A purchase that follows one just made says first what that one brought.
std::string PurchaseQuestion(const Replacements& values, const std::string& bought)
{
    // An empty text marks a first purchase, which gets the plain question.
    if (bought.empty())
        return ConfirmText("PurchaseWithResource", values);
    return bought + " " + ConfirmText("PurchaseAnotherWithResource", values);
}

// acceptOutOfReach is worked out once, when the question is built. It may be stale by the time of
// the answer, which is why the confirm handlers check the balance themselves.
ConfirmDialog::Options PriceQuestion(std::string message, const ShopItemConfig& item, const BigInteger& price,
                                     Callback<> onAccept)
{
    return {.messageText = std::move(message),
            .acceptButtonIconSprite = SpriteManager::instance().GetResourceIcon(item.resourceType),
            .acceptButtonText = price.ToString(),
            .acceptButtonCallback = std::move(onAccept),
            .acceptOutOfReach = !ResourceManager::instance().HasResourceAmount(item.resourceType, price)};
}

std::string AnalyticsType(const ShopItemConfig& item)
{
    return item.type == ShopGridItemType::ShopTimedGridItem ? "ShopItem_" + EnumName(item.type) : "ShopItem";
}

// Without a DialogGrid the answer is no, and OfferGold then asks before it moves the player.
bool IsShopPageShown()
{
    return DialogGrid::instance && DialogGrid::instance->GetSelectedIndex() == MainPage::SHOP;
}

// The page is switched before SendToGold, so the shop is the selected page when it scrolls.
void GoToGold()
{
    DialogManager::instance().CloseAllActiveDialogs();
    if (DialogGrid::instance && !IsShopPageShown())
        DialogGrid::instance->ShowIndex(MainPage::SHOP);
    ShopManager::SendToGold();
}

// Looks its key up among the alert messages. "NotEnoughResource" therefore names two texts: an
// alert here and a question in OfferGold.
void AlertShortage(std::string_view key, std::string_view resourceType, Callback<> onClose)
{
    DialogHelper::DisplayFancyAlert(
        NarratorState::idle,
        LocalizationManager::instance().GetPrefixedText(key, LocalizationPrefix::ALERT_MESSAGE,
                                                        {{"resourceType", ResourceName(resourceType)}}),
        std::move(onClose));
}

// With gold in sight a plain alert is enough, and closing it scrolls there. Otherwise the player
// has to agree first, since GoToGold closes all active dialogs.
void OfferGold(std::string_view resourceType, bool goldIsInSight)
{
    if (goldIsInSight)
        return AlertShortage("NotEnoughResource", resourceType, &ShopManager::SendToGold);
    DialogHelper::DisplayFancyConfirm(
        {.messageText = ConfirmText("NotEnoughResource", {{"resourceType", ResourceName(resourceType)}}),
         .acceptButtonCallback = &GoToGold});
}
}

// Only the IAP, Resource and Free paths take the callback. The others open a dialog or the offer
// wall and return, so a caller must not wait for an answer from them.
void ShopManager::PurchaseShopItem(const ShopItemConfig& item, const std::string& origin,
                                   const PurchaseCallback& callback)
{
    switch (item.purchaseType)
    {
    case ShopItemPurchaseType::IAP:
        return PurchaseIAP(item, callback);
    case ShopItemPurchaseType::Resource:
        return PurchaseWithResource(item, origin, callback);
    case ShopItemPurchaseType::OfferWall:
        AdManager::instance().DisplayOfferWall(&item);
        return;
    case ShopItemPurchaseType::SpellGroup:
        DialogManager::Open<SpellGroupPurchaseDialog>(item);
        return;
    case ShopItemPurchaseType::ContractGroup:
        // The dialog is filled from contractConfig, not from the tapped item, so without a config
        // there is nothing to open.
        if (contractConfig)
            DialogManager::Open<ContractGroupPurchaseDialog>(contractConfig);
        return;
    case ShopItemPurchaseType::UserEventSalesGroup:
        return OpenUserEventSalesDialog(item, origin);
    case ShopItemPurchaseType::Free:
        return PurchaseFreeItem(item, origin, callback);
    default:
        Refuse(item, "Unhandled type " + EnumName(item.purchaseType));
    }
}

// The purchase callback is not called on a refusal; listeners to onPurchaseReleased are the ones
// that hear of it.
void ShopManager::Refuse(const ShopItemConfig& item, std::string_view reason)
{
    Log::Warning("{}", reason);
    onPurchaseReleased(item.name);
}

void ShopManager::OpenUserEventSalesDialog(const ShopItemConfig&, const std::string&)
{
    UserEventSalesManager::instance().OpenSaleDialog();
}

void ShopManager::PurchaseIAP(const ShopItemConfig& item, const PurchaseCallback& callback)
{
    if (item.purchaseType != ShopItemPurchaseType::IAP)
        return Refuse(item, "Invalid item");
    if (!CanPurchaseShopItem(item))
        return Refuse(item, "Cannot purchase item");
    // The callback is copied, but the item is held by reference until the store answers. A failed
    // purchase is reported too, with false, whereas the resource path calls back only on success.
    const auto report = [&item, callback](const IAPPurchase& purchase) { callback(item, purchase.success); };
    if (!IAPManager::instance().Purchase(item.iapBundleName, "Shop", {this, report}))
        onPurchaseReleased(item.name);
}

// Passing no fixed details makes the question work them out from the item's rewards each time it
// is quoted.
void ShopManager::PurchaseWithResource(const ShopItemConfig& item, const std::string& origin,
                                       const PurchaseCallback& callback)
{
    ConfirmResourcePurchase(item, std::nullopt, origin, callback);
}

// The detail is written once, with the leading blank that Details would add, and stays fixed while
// the question is open.
void ShopManager::PurchaseScalableItemWithResource(const ShopItemConfig& item, const std::string& origin,
                                                   const PurchaseCallback& callback)
{
    if (const RewardConfig* first = GetShopItemRewardOnIndex(item, 0))
        ConfirmResourcePurchase(item, " " + PullDetail(*first), origin, callback);
}

// Only a resource purchase can show what the last one brought; the other types go the usual way
// and drop that text.
void ShopManager::PurchaseAnother(const ShopItemConfig& item, const std::string& bought, const std::string& origin,
                                  const PurchaseCallback& callback)
{
    if (item.purchaseType != ShopItemPurchaseType::Resource)
        return PurchaseShopItem(item, origin, callback);
    ConfirmResourcePurchase(item, std::nullopt, origin, callback, bought);
}

// What a warp pays moves with the floors while the question stands: the question follows it, and the answer pays what
// it shows.
void ShopManager::ConfirmResourcePurchase(const ShopItemConfig& item, const std::optional<std::string>& fixedDetails,
                                          const std::string& origin, const PurchaseCallback& callback,
                                          const std::string& bought)
{
    if (item.purchaseType != ShopItemPurchaseType::Resource)
        return Refuse(item, "Invalid item");
    const BigInteger price = item.GetCurrentResourceCost();
    // Origin and callback are copied, since the caller's references may be gone when the player
    // answers.
    const Callback<> pay{this, [=, this, &item] { OnPurchaseWithResourceConfirm(item, origin, callback); }};
    // A price of zero needs no question. It still goes through the confirm handler, so the grant,
    // the count, the save and the tracking are the same as for a paid item.
    if (price.IsZero())
        return pay();
    // These values hold for as long as the question is open; only the details are worked out anew.
    const Replacements values{{"shopItemName", Localize("ShopItemName_" + item.name)},
                              {"resourceType", ResourceName(item.resourceType)},
                              {"resourceCost", price.ToString()}};
    // Each call starts from a fresh copy of the values. Appending to a shared list would add
    // another "details" entry with every quote.
    const auto quote = [=, &item](ConfirmDialog::Quote& shown)
    {
        Replacements now = values;
        now.emplace_back("details", fixedDetails.value_or(Details(item)));
        shown = {PurchaseQuestion(now, bought), Terms(item)};
    };
    // The message starts empty because the live quote supplies it.
    ConfirmDialog::Options options = PriceQuestion({}, item, price, pay);
    options.liveQuote = {this, quote};
    // A follow-up question appears where the player has just tapped, so it takes answers only
    // after the guard of 0.4; otherwise the second tap of a double tap could buy again. A first
    // purchase has no wait.
    options.answersAfter = bought.empty() ? 0 : ANOTHER_PURCHASE_GUARD;
    // Cancelling and touching outside end the attempt in the same way, so they share one callback.
    options.cancelButtonCallback =
        options.touchedOutsideCallback = {this, [this, &item] { onPurchaseReleased(item.name); }};
    // A dialog that was not shown gets no answer, so the release has to come from here.
    if (!DialogHelper::DisplayFancyConfirm(options))
        onPurchaseReleased(item.name);
}

// Skips only the question. The handler still checks the balance, and a shortage is shown as usual.
void ShopManager::PurchaseNoConfirmation(const ShopItemConfig& item, const std::string& origin)
{
    if (item.purchaseType != ShopItemPurchaseType::Resource)
        return Refuse(item, "Invalid item");
    OnPurchaseWithResourceConfirm(item, origin, {});
}

// Price and balance may both have changed while the question was open.
void ShopManager::OnPurchaseWithResourceConfirm(const ShopItemConfig& item, const std::string& origin,
                                                const PurchaseCallback& callback)
{
    // If the question showed 100 and the cost is now 120, a balance of 110 counts as a shortage.
    const BigInteger price = item.GetCurrentResourceCost();
    if (!ResourceManager::instance().HasResourceAmount(item.resourceType, price))
        return DisplayNotEnoughResources(item);
    // Built before the balance and the rewards change, but sent only after the save.
    EconomyAnalyticsEvent record(AnalyticsType(item), RewardHelper::SummarizeRewards(item.rewards), origin);
    ResourceManager::instance().ModifyResource(item.resourceType, -price);
    GrantRewards(item);
    onPurchaseReleased(item.name);
    // SaturatedSum holds the count at its upper limit instead of letting it overflow.
    SetShopItemPurchasedAmount(item, SaturatedSum(GetShopItemPurchasedAmount(item), 1));
    // Payment, grant and count are all done by now, so one save holds the whole purchase. A save
    // placed between them could keep the cost without the reward.
    SessionManager::instance().SaveUserImmediately();
    AnalyticsHelper::TrackEvent(record);
    callback(item, true);
}

// A fixed-day event item grants only its Resource reward, a scalable item only the selected one,
// and the other types their full list.
void ShopManager::GrantRewards(const ShopItemConfig& item) const
{
    // The pulls left in the item's gacha box go into the grant, so what it gives depends on the
    // state of the box at this moment and not on the config alone.
    if (item.type == ShopGridItemType::ShopDynamicEventFixedDayGridItem)
    {
        if (const RewardConfig* reward = GetShopItemRewardByType(item, RewardType::Resource))
            RewardHelper::ApplyReward(*reward, GachaBoxManager::instance().GetPullsLeft(item.gachaBoxReference));
    }
    else if (item.type != ShopGridItemType::ShopScalableGridItem)
        RewardHelper::ApplyRewards(item.rewards);
    else if (const RewardConfig* reward = item.GetSelectedReward())
        RewardHelper::ApplyReward(*reward);
}

// PurchaseShopItem has already matched the purchase type; the first check matters to callers that
// come here directly.
void ShopManager::PurchaseFreeItem(const ShopItemConfig& item, const std::string& origin,
                                   const PurchaseCallback& callback)
{
    if (item.purchaseType != ShopItemPurchaseType::Free)
        return Refuse(item, "Unhandled purchase type");
    if (item.type != ShopGridItemType::ShopFreeDailyItem)
        return Refuse(item, "Unhandled item type");
    EconomyAnalyticsEvent record("ShopItem", RewardHelper::SummarizeRewards(item.rewards), origin);
    // Only surprise box pulls are granted. A reward of another type is logged and passed over, and
    // the rest of the list still goes through.
    for (const RewardConfig& reward : item.rewards)
        if (reward.type == RewardType::SurpriseBoxPull)
            RewardHelper::ApplyReward(reward);
        else
            Log::Warning("{} reward type", reward.type == RewardType::None ? "None" : "Unhandled");
    AnalyticsHelper::TrackEvent(record);
    callback(item, true);
}

// With an amount of 3, a spell duration of 600, 5 stacks at most and a cost of 20, the question
// names a duration of 1800 and a cap of 3000, and the button shows 60. The saturated products keep
// a long spell or a large amount from overflowing.
void ShopManager::PurchaseSpellGroupItem(const ShopItemConfig& item, const SpellConfig& spellConfig, int purchaseAmount,
                                         const std::string& origin)
{
    if (item.purchaseType != ShopItemPurchaseType::SpellGroup || purchaseAmount < 1)
        return;
    LocalizationManager& texts = LocalizationManager::instance();
    // Stacks are bought as shifts, which the question counts, with their time and the cap on bookings.
    const Replacements values{
        {"count", std::to_string(purchaseAmount)},
        {"spellGroupName", texts.GetSpellGroupName(spellConfig.group)},
        {"spellName", texts.GetSpellName(spellConfig.name)},
        {"shift", TimeUtil::FormatTime(spellConfig.duration, 2)},
        {"duration", TimeUtil::FormatTime(SaturatedProduct(purchaseAmount, spellConfig.duration), 2)},
        {"cap", TimeUtil::FormatTime(SaturatedProduct(spellConfig.maxStacks, spellConfig.duration), 2)}};
    // Amount and origin are copied; the item and the spell config are held by reference and must
    // outlive the dialog.
    const auto pay = [=, this, &item, &spellConfig]
    { OnPurchaseSpellGroupItemConfirm(item, spellConfig, purchaseAmount, origin); };
    // A single shift has one time to name.
    const std::string_view key = purchaseAmount == 1 ? "PurchaseSpellGroupItemOne" : "PurchaseSpellGroupItem";
    DialogHelper::DisplayFancyConfirm(
        PriceQuestion(ConfirmText(key, values), item, item.GetCurrentResourceCost() * purchaseAmount, {this, pay}));
}

// The amount is checked again because the sign of the total depends on it: -2 at a cost of 20
// would give -40, and taking that away would add 40 to the balance.
void ShopManager::OnPurchaseSpellGroupItemConfirm(const ShopItemConfig& item, const SpellConfig& spellConfig,
                                                  int purchaseAmount, const std::string& origin)
{
    if (item.purchaseType != ShopItemPurchaseType::SpellGroup || purchaseAmount < 1)
        return;
    const BigInteger total = item.GetCurrentResourceCost() * purchaseAmount;
    if (!ResourceManager::instance().HasResourceAmount(item.resourceType, total))
        return DisplayNotEnoughResources(item);
    EconomyAnalyticsEvent record("ShopItem", fmt::format("+{} {}", purchaseAmount, spellConfig.name), origin);
    // Casting comes before payment, so a cast that is turned down costs nothing and its event is
    // dropped unsent. Taking the payment first would need a refund here.
    if (!SpellManager::instance().CastSpell(spellConfig.name, purchaseAmount))
        return;
    ResourceManager::instance().ModifyResource(item.resourceType, -total);
    SessionManager::instance().SaveUserImmediately();
    AnalyticsHelper::TrackEvent(record);
}

// The release comes first, so the item is free again while the alert or question is still open. A
// contract shortage ends with its alert and leads nowhere else.
void ShopManager::DisplayNotEnoughResources(const ShopItemConfig& item)
{
    onPurchaseReleased(item.name);
    if (item.resourceType == ResourceType::CONTRACT)
        AlertShortage("NotEnoughContractResource", item.resourceType, {});
    else
        OfferGold(item.resourceType, IsShopPageShown());
}

// For a shortage without a shop item, so there is nothing to release. Gold counts as in sight only
// if no dialog is active over the shop page; the overload for items looks at the page alone.
void ShopManager::DisplayNotEnoughResources(std::string_view resourceType)
{
    if (resourceType == ResourceType::CONTRACT)
        AlertShortage("NotEnoughContractResource", resourceType, &SendToGold);
    else
        OfferGold(resourceType, IsShopPageShown() && !DialogManager::instance().HasActiveDialog());
}

// Also runs as a close callback, when the shop dialog may no longer exist; it then does nothing.
void ShopManager::SendToGold()
{
    if (ShopDialog::instance)
        ShopDialog::instance->ScrollTo();
}

// The event carries the item's whole config as JSON, not just its name.
void ShopManager::SendShopItemPurchasedPlayerEvent(const ShopItemConfig& item)
{
    SessionManager::instance().WritePlayerEventWhenSaved("player_purchased_shop_item",
                                                         {{"shopItemConfig", WriteJson(item)}});
}
}
