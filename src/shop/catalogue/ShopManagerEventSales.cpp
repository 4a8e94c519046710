/*
 * Sells the items of a live event's sales, through the store or for a resource.
 * TryPurchase_UserEventDailySaleItem picks the path: the store path passes on the store's result,
 * while the resource path asks the player first and pays only on acceptance. Refusals before that
 * point go through Decline, which logs the reason and tells the callback. The lambdas keep a
 * reference to the sale item, so it must outlive the open purchase or question.
 */
#include "core/assets/SpriteManager.h"
#include "core/localization/LocalizationManager.h"
#include "economy/resources/ResourceManager.h"
#include "liveops/sales/UserEventSalesConfig.h"
#include "rules/rewards/RewardHelper.h"
#include "session/SessionManager.h"
#include "session/analytics/AnalyticsHelper.h"
#include "shop/catalogue/ShopManager.h"
#include "shop/purchases/IAPManager.h"
#include "ui/dialogs/DialogHelper.h"

namespace landslide
{
namespace
{
constexpr const char* CONTEXT = "UserEventDailySale";

void TryRunPurchaseCallback(const ShopManager::SaleCallback& callback, bool success,
                            const UserEventSaleItemConfig& saleItem)
{
    if (callback)
        callback(success, saleItem);
}

bool Decline(const UserEventSaleItemConfig& saleItem, const ShopManager::SaleCallback& callback,
             std::string_view reason)
{
    Log::Warning("{}", reason);
    TryRunPurchaseCallback(callback, false, saleItem);
    // The fixed result lets a caller refuse, report and return in one statement.
    return false;
}

ConfirmDialog::Options Question(const UserEventSaleItemConfig& saleItem)
{
    const Replacements values{{"saleItemName", Localize("UserEventSaleItemName_" + saleItem.name)},
                              {"resourceType", LocalizationManager::instance().GetResourceName(saleItem.resourceType)},
                              {"resourceCost", saleItem.GetFormattedCost()}};
    return {.messageText = Localize("ConfirmMessage_PurchaseUserEventSaleItem", values),
            .acceptButtonIconSprite = SpriteManager::instance().GetResourceIcon(saleItem.resourceType),
            .acceptButtonText = saleItem.GetFormattedCost()};
}
}

bool ShopManager::TryPurchase_UserEventDailySaleItem(const UserEventSaleItemConfig& saleItem,
                                                     const SaleCallback& callback)
{
    if (saleItem.IsIAP())
        TryPurchaseIAP(saleItem, callback);
    else
        TryPurchaseWithResource(saleItem, callback);
    // Tells whether the item is of a kind that can be sold, not whether it was bought: one refused
    // for lack of resources still gives true. The outcome itself reaches the callback.
    return saleItem.IsIAP() || saleItem.IsSoldForResource();
}

bool ShopManager::TryPurchaseIAP(const UserEventSaleItemConfig& saleItem, const SaleCallback& callback)
{
    IAPManager& store = IAPManager::instance();
    // The callback is captured by copy because the report may run after this call has returned.
    const auto report = [&saleItem, callback](const IAPPurchase& purchase)
    { TryRunPurchaseCallback(callback, purchase.success, saleItem); };
    // True means that the store accepted the request; whether the purchase succeeded comes through
    // the report.
    if (saleItem.IsIAP() && store.GetBundleConfig(saleItem.iapBundleReference) &&
        store.Purchase(saleItem.iapBundleReference, CONTEXT, {this, report}))
        return true;
    return Decline(saleItem, callback, "Unable to purchase IAP.");
}

bool ShopManager::TryPurchaseWithResource(const UserEventSaleItemConfig& saleItem, const SaleCallback& callback)
{
    if (!saleItem.IsSoldForResource())
        return Decline(saleItem, callback, "Invalid purchase type");
    // Must precede the uses of *saleItem.resourceCost below, which need a cost to be there.
    if (!saleItem.TryGetResourceCost())
        return Decline(saleItem, callback, "Unable to purchase with resource. Invalid resource cost");
    // Checked before the question is shown, so the player is not asked to confirm a price they
    // cannot pay.
    if (!ResourceManager::instance().HasResourceAmount(saleItem.resourceType, *saleItem.resourceCost))
    {
        DisplayNotEnoughResources(saleItem.resourceType);
        return Decline(saleItem, callback, "Not enough resources");
    }
    ConfirmDialog::Options options = Question(saleItem);
    options.acceptButtonCallback = {
        this,
        [&saleItem, callback] { TryRunPurchaseCallback(callback, PurchaseUserEventSaleItem(saleItem), saleItem); }};
    // Cancelling and closing both count as a failed purchase, so the caller hears an answer
    // whichever way the question ends.
    options.cancelButtonCallback = options.closeButtonCallback = {
        this, [&saleItem, callback] { TryRunPurchaseCallback(callback, false, saleItem); }};
    // True says that the question was shown, not that anything has been paid. The payment waits
    // for the accept callback.
    return DialogHelper::DisplayFancyConfirm(options) ||
           Decline(saleItem, callback, "Unable to confirm resource purchase.");
}

// The balance may have changed while the question was open.
bool ShopManager::PurchaseUserEventSaleItem(const UserEventSaleItemConfig& saleItem)
{
    ResourceManager& resources = ResourceManager::instance();
    // Every check comes before the first change, so a failed one leaves the balance and the
    // rewards untouched. The cost is tested before the branch that dereferences it.
    if (saleItem.rewards.empty())
        Log::Warning("Unable to confirm resource purchase. Null rewards on item '{}'", saleItem.name);
    else if (!saleItem.TryGetResourceCost())
        Log::Warning("Unable to confirm resource purchase. Fail trying to get resource cost");
    else if (!resources.HasResourceAmount(saleItem.resourceType, *saleItem.resourceCost))
        Log::Warning("Not enough resources");
    else
    {
        EconomyAnalyticsEvent record("UserEventSale", RewardHelper::SummarizeRewards(saleItem.rewards),
                                     "UserEventSaleDialog");
        // The save comes after both the payment and the rewards; one placed between them could
        // store a user who has paid and received nothing.
        resources.ModifyResource(saleItem.resourceType, -*saleItem.resourceCost);
        RewardHelper::ApplyRewards(saleItem.rewards, 1, 0, true, CONTEXT);
        SessionManager::instance().SaveUserImmediately();
        AnalyticsHelper::TrackEvent(record);
        return true;
    }
    return false;
}
}
