/*
 * Works out which state a sale is in from server time, prerequisites and the player's purchase
 * record. Refresh takes the state that NextState gives, and SetState stores and announces it.
 * PurchaseSaleItem parks the sale in Purchasing, which Refresh leaves alone, until the shop's
 * answer comes back through OnPurchaseAnswered and SetInactive. The tier and dynamic sales supply
 * their own rules for being complete and eligible.
 */
#include "liveops/sales/UserEventSalesConfig.h"

#include "core/time/TimeManager.h"
#include "engine/base/Math.h"
#include "liveops/events/UserEventManager.h"
#include "liveops/sales/UserEventSalesManager.h"
#include "rules/prerequisites/PrerequisiteHelper.h"
#include "session/SessionManager.h"
#include "session/user/UserManager.h"
#include "shop/catalogue/ShopManager.h"
#include "shop/purchases/IAPManager.h"

namespace landslide
{
namespace
{
using enum UserEventSaleState;

// A record of the wrong type is warned about but still returned, so callers have to look at the
// type again themselves.
const UserEventSaleModel* RecordOf(const UserEventSaleConfig& sale, std::string_view expectedType)
{
    const UserEventSaleModel* record = UserManager::instance().TryGetUserEventSale(sale.name);
    if (!record)
        Log::Warning("Fail trying to update sale model");
    else if (record->type != expectedType)
        Log::Warning("Invalid sale type");
    return record;
}
}

bool UserEventSaleItemConfig::IsSaleItemEligible() const
{
    return PrerequisiteHelper::CheckPrerequisites(prereqs);
}

bool UserEventSaleItemConfig::IsIapEligible() const
{
    const IAPBundleConfig* bundle =
        iapBundleReference.empty() ? nullptr : IAPManager::instance().GetBundleConfig(iapBundleReference);
    if (!bundle)
        Log::Warning("{}", iapBundleReference.empty() ? "Invalid iap bundle reference. Null or empty iap name"
                                                      : "Unable to che iap prereqs. Null iap bundle");
    // A missing bundle is only logged above; the answer still comes from this call.
    return IAPManager::instance().IsBundleActive(bundle);
}

std::string UserEventSaleItemConfig::GetFormattedCost() const
{
    if (IsIAP())
        return IAPManager::instance().GetFormattedProductPrice(iapBundleReference);
    return IsSoldForResource() ? resourceCost.value_or(0).ToString() : "Error";
}

std::optional<BigInteger> UserEventSaleItemConfig::TryGetResourceCost() const
{
    if (!resourceCost)
        Log::Warning("Unable to get resrouce cost. Null cost value");
    return resourceCost;
}

void UserEventSaleItemConfig::Purchase(const PurchaseCallback& callback) const
{
    if (!ShopManager::instance().TryPurchase_UserEventDailySaleItem(*this, callback))
        Log::Warning("FAIL PURCHASE");
}

std::int64_t UserEventSaleConfig::AfterEventStart(int seconds) const
{
    const UserEventScheduleConfig* schedule = UserEventManager::instance().activatedSchedule;
    // A start at 1000000 and 3600 seconds give 1003600. The 0 given outside the event lies before
    // any server time, so such a sale is never on cooldown, and one that can expire counts as
    // expired.
    return schedule && schedule->templateName == userEventTemplateName
               ? SaturatedTimeSum(schedule->GetStartTimestamp(), seconds)
               : 0;
}

bool UserEventSaleConfig::IsDailySaleOnCooldown() const
{
    return ServerTime() < GetSaleStartTime();
}

bool UserEventSaleConfig::IsDailySaleExpired() const
{
    // Without CanExpire, an endAt of 0 would mean the event's own start and end the sale at once.
    // The comparison is strict, so the sale is still open in its last second.
    return CanExpire() && GetSaleExpireTime() < ServerTime();
}

std::vector<const UserEventSaleItemConfig*> UserEventSaleConfig::TryGetActiveSaleItems() const
{
    std::vector<const UserEventSaleItemConfig*> active;
    for (const UserEventSaleItemConfig& item : saleItems)
        if (item.IsSaleItemEligible())
            active.push_back(&item);
    return active;
}

bool UserEventSaleConfig::IsItemPurchased(std::string_view itemName) const
{
    UserEventSaleModel* record = UserManager::instance().TryGetUserEventSale(name);
    const UserEventSaleItemModel* entry = record ? record->TryGetSaleItemModel(itemName) : nullptr;
    // A missing record or entry reads as not purchased, without a warning.
    return entry && entry->purchased;
}

int UserEventSaleConfig::CountPurchased() const
{
    const UserEventSaleModel* record = UserManager::instance().TryGetUserEventSale(name);
    return record ? static_cast<int>(std::ranges::count(record->saleItems, true, &UserEventSaleItemModel::purchased))
                  : 0;
}

// A sale that is bought out or over stays so for as long as that holds, whatever else does.
UserEventSaleState UserEventSaleConfig::NextState() const
{
    // Tested first, so lost eligibility overrides even a completed or expired sale.
    if (!IsDailySaleEligibleToUse())
        return Inactive;
    // Comes before the cooldown test, so a bought-out sale stays Complete even if its start moves
    // into the future. Judged from Inactive, the same sale would be on Cooldown.
    if ((state == Complete && IsComplete()) || (state == Expired && IsDailySaleExpired()))
        return state;
    if (IsDailySaleOnCooldown())
        return Cooldown;
    if (IsComplete())
        return Complete;
    return IsDailySaleExpired() ? Expired : Active;
}

void UserEventSaleConfig::Refresh()
{
    // An unchanged state is not entered again, so listeners hear nothing.
    if (const UserEventSaleState next = state == Purchasing ? state : NextState(); next != state)
        SetState(next);
}

void UserEventSaleConfig::SetInactive()
{
    // Leaving the old state first switches off the rule in NextState that keeps Complete and
    // Expired, and frees a sale from Purchasing. Listeners are also told when the sale ends up
    // where it was, as in Active, Inactive, Active.
    SetState(Inactive);
    Refresh();
}

void UserEventSaleConfig::SetState(UserEventSaleState newState)
{
    // Stored before the signal, because the rows read the state while they redraw.
    state = newState;
    onStateEntered();
    if (newState == Active)
        Events::OnSaleActive(name);
}

void UserEventSaleConfig::PurchaseSaleItem(std::string_view itemName)
{
    const auto item = std::ranges::find(saleItems, itemName, &UserEventSaleItemConfig::name);
    if (item == saleItems.end())
        return Log::Warning("Unable to purchase this sale. {}",
                            itemName.empty() ? "Null sale item" : "Fail trying to get this item to buy");
    // Has to precede the purchase: if the answer came before Purchase returned, setting this
    // afterwards would overwrite the state it led to. The callback keeps a bare this, so the sale
    // must outlive the purchase.
    SetState(Purchasing);
    item->Purchase({&UserEventSalesManager::instance(), [this](bool success, const UserEventSaleItemConfig& bought)
                    { OnPurchaseAnswered(success, bought); }});
}

void UserEventSaleConfig::OnPurchaseAnswered(bool success, const UserEventSaleItemConfig& item)
{
    if (success)
    {
        // Recorded before SetInactive, which counts purchases again: buying the last rung then
        // leads straight to Complete. After a failure the record is untouched and the rules
        // usually give Active again.
        UserManager::instance().TrySetUserEventItemAsPurchased(name, item.name);
        SessionManager::instance().SaveUser();
        Events::OnPurchaseSuccess();
    }
    SetInactive();
}

bool UserEventTierSaleConfig::IsComplete() const
{
    const UserEventSaleModel* record = RecordOf(*this, UserEventSaleType::TIER);
    // The count is held against the items in the record, not those in the config: 2 of 3 bought is
    // not complete, 3 of 3 is.
    return record && (record->type != UserEventSaleType::TIER || CountPurchased() == std::ssize(record->saleItems));
}

bool UserEventTierSaleConfig::IsDailySaleEligibleToUse() const
{
    // One item that fails its prerequisites takes the whole ladder away.
    return PrerequisiteHelper::CheckPrerequisites(prereqs) &&
           std::ranges::all_of(saleItems, &UserEventSaleItemConfig::IsSaleItemEligible);
}

int UserEventTierSaleConfig::TryGetItemTier(std::string_view itemName) const
{
    const auto item = std::ranges::find(saleItems, itemName, &UserEventSaleItemConfig::name);
    // The third item gives 3, an unknown name 0.
    return item == saleItems.end() ? 0 : static_cast<int>(item - saleItems.begin()) + 1;
}

const UserEventSaleItemConfig* UserEventTierSaleConfig::TryGetTierSaleItemOnTier(int tier) const
{
    // Checked before the cast, as tier 0 would otherwise turn into a huge index.
    if (tier >= 1 && tier <= std::ssize(saleItems))
        return &saleItems[static_cast<std::size_t>(tier - 1)];
    Log::Warning("Unable to get sale item on tier {}", tier);
    return nullptr;
}

bool UserEventDynamicSaleConfig::IsComplete() const
{
    const UserEventSaleModel* record = RecordOf(*this, UserEventSaleType::DYNAMIC);
    return record && record->type == UserEventSaleType::DYNAMIC && CountPurchased() > 0;
}

bool UserEventDynamicSaleConfig::IsDailySaleEligibleToUse() const
{
    return PrerequisiteHelper::CheckPrerequisites(prereqs) && TryGetActiveItem();
}

const UserEventSaleItemConfig* UserEventDynamicSaleConfig::TryGetActiveItem() const
{
    // The order in the config decides. Items sold for real money also need an active bundle;
    // others skip that check and its warnings.
    for (const UserEventSaleItemConfig& item : saleItems)
        if (item.IsSaleItemEligible() && (!item.IsIAP() || item.IsIapEligible()))
            return &item;
    return nullptr;
}

std::vector<UserEventSaleConfig*> UserEventSalesSystemConfig::TryGetUserEventSales()
{
    std::vector<UserEventSaleConfig*> sales;
    for (UserEventSaleConfig& sale : TryGetDynamicEventSales())
        sales.push_back(&sale);
    for (UserEventSaleConfig& sale : TryGetTierEventSales())
        sales.push_back(&sale);
    // This sort is not stable, so sales of equal priority have no promised order.
    std::ranges::sort(sales, {}, &UserEventSaleConfig::priority);
    return sales;
}

const UserEventSaleConfig* UserEventSalesSystemConfig::TryGetNextAvaliableOffer()
{
    const UserEventSaleConfig* next = nullptr;
    // Sales outside their event start at 0 and so count as already active. On equal starts the
    // strict comparison keeps the one that sorts first.
    for (const UserEventSaleConfig* sale : TryGetUserEventSales())
        if (!IsSaleAlreadyActive(*sale) && (!next || sale->GetSaleStartTime() < next->GetSaleStartTime()))
            next = sale;
    return next;
}
}
