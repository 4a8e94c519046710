#pragma once

#include "core/config/ContentRanges.h"
#include "core/lifecycle/GameMode.h"
#include "engine/base/Signal.h"
#include "rules/prerequisites/Prerequisites.h"
#include "rules/rewards/RewardConfig.h"

namespace landslide
{
namespace UserEventSaleType
{
constexpr const char* DYNAMIC = "dynamic";
constexpr const char* TIER = "tier";
}

struct UserEventSaleItemConfig
{
    using PurchaseCallback = Callback<bool, const UserEventSaleItemConfig&>;

    bool IsSaleItemEligible() const;
    bool IsIapEligible() const;
    bool IsIAP() const { return purchaseType == "IAP"; }
    bool IsSoldForResource() const { return purchaseType == "Resource"; }
    std::string GetFormattedCost() const;
    std::optional<BigInteger> TryGetResourceCost() const;
    // The callback always hears how it ended.
    void Purchase(const PurchaseCallback& callback) const;

    std::string name;
    std::string purchaseType;
    std::string iapBundleReference;
    std::string resourceType;
    std::optional<BigInteger> resourceCost;
    // An item that is sold for real money gives its bundle's instead.
    Rewards rewards;
    Prerequisites prereqs;
};
BOOST_DESCRIBE_STRUCT(UserEventSaleItemConfig, (),
                      (name, purchaseType, iapBundleReference, resourceType, resourceCost, rewards, prereqs))
inline auto RangesOf(const UserEventSaleItemConfig*)
{
    return std::tuple{InRange(&UserEventSaleItemConfig::resourceCost, ContentRanges::OPTIONAL_AMOUNT),
                      MostEntries(&UserEventSaleItemConfig::rewards, 1000)};
}

enum class UserEventSaleState
{
    // Not for this player, or not yet looked at.
    Inactive,
    // Waiting for its start.
    Cooldown,
    Active,
    Complete,
    Expired,
    Purchasing,
};

// An offer that is open for a part of a live event, and how it stands.
struct UserEventSaleConfig
{
    struct Events
    {
        static inline Signal<> OnPurchaseSuccess;
        static inline Signal<const std::string&> OnSaleActive;
    };

    virtual ~UserEventSaleConfig() = default;

    virtual bool IsComplete() const = 0;
    virtual bool IsDailySaleEligibleToUse() const = 0;

    // Both are 0 outside the sale's own event.
    std::int64_t GetSaleStartTime() const { return AfterEventStart(startAt); }
    std::int64_t GetSaleExpireTime() const { return AfterEventStart(endAt); }
    bool CanExpire() const { return endAt > 0; }
    bool IsDailySaleOnCooldown() const;
    bool IsDailySaleExpired() const;
    const std::vector<UserEventSaleItemConfig>& TryGetSaleItems() const { return saleItems; }
    // The items whose own prerequisites pass.
    std::vector<const UserEventSaleItemConfig*> TryGetActiveSaleItems() const;
    bool IsItemPurchased(std::string_view itemName) const;
    int CountPurchased() const;

    // Moves to the state that the rules give, unless a purchase is under way.
    void Refresh();
    // Passes through Inactive to the state that the rules give.
    void SetInactive();
    void PurchaseSaleItem(std::string_view itemName);

    std::string name;
    std::string type;
    std::string userEventTemplateName;
    // Seconds from the start of the event.
    int startAt = 0;
    int endAt = 0;
    std::vector<UserEventSaleItemConfig> saleItems;
    Prerequisites prereqs;
    int priority = 0;

    UserEventSaleState state = UserEventSaleState::Inactive;
    Signal<> onStateEntered;

private:
    std::int64_t AfterEventStart(int seconds) const;
    UserEventSaleState NextState() const;
    void SetState(UserEventSaleState newState);
    void OnPurchaseAnswered(bool success, const UserEventSaleItemConfig& item);
};
BOOST_DESCRIBE_STRUCT(UserEventSaleConfig, (),
                      (name, type, userEventTemplateName, startAt, endAt, saleItems, prereqs, priority))
// A sale runs from its start to its end, in seconds of the event; its priority only sorts.
inline auto RangesOf(const UserEventSaleConfig*)
{
    return std::tuple{
        ContentRanges::FromZero(&UserEventSaleConfig::endAt), ContentRanges::AnyNumber(&UserEventSaleConfig::priority),
        ContentRanges::FromZero(&UserEventSaleConfig::startAt), MostEntries(&UserEventSaleConfig::saleItems, 100)};
}

// A ladder: each item is offered once the one before it has been bought.
struct UserEventTierSaleConfig : UserEventSaleConfig
{
    bool IsComplete() const override;
    bool IsDailySaleEligibleToUse() const override;
    // Tiers count from 1; 0 and null stand for none.
    int TryGetItemTier(std::string_view itemName) const;
    const UserEventSaleItemConfig* TryGetTierSaleItemOnTier(int tier) const;
};
BOOST_DESCRIBE_STRUCT(UserEventTierSaleConfig, (UserEventSaleConfig), ())

// Offers the first of its items that suits the player, and ends with one purchase.
struct UserEventDynamicSaleConfig : UserEventSaleConfig
{
    bool IsComplete() const override;
    bool IsDailySaleEligibleToUse() const override;
    const UserEventSaleItemConfig* TryGetActiveItem() const;
};
BOOST_DESCRIBE_STRUCT(UserEventDynamicSaleConfig, (UserEventSaleConfig), ())

struct UserEventSalesSystemConfig
{
    // By rising priority.
    std::vector<UserEventSaleConfig*> TryGetUserEventSales();
    std::vector<UserEventDynamicSaleConfig>& TryGetDynamicEventSales() { return dynamicSales; }
    std::vector<UserEventTierSaleConfig>& TryGetTierEventSales() { return tierSales; }
    // The names that the file lists as ended, whatever state the sales are in.
    const std::vector<std::string>& TryGetExpiredSales() const { return expiredSales; }
    // The one that starts soonest; null when all have started.
    const UserEventSaleConfig* TryGetNextAvaliableOffer();
    static bool IsSaleAlreadyActive(const UserEventSaleConfig& sale) { return !sale.IsDailySaleOnCooldown(); }

    Prerequisites prereqs;
    // Seconds between two openings of the dialog by itself, and between two looks at the sales.
    int popupTimer = 0;
    int refreshTime = 0;
    std::vector<UserEventDynamicSaleConfig> dynamicSales;
    std::vector<UserEventTierSaleConfig> tierSales;
    std::vector<std::string> expiredSales;
};
BOOST_DESCRIBE_STRUCT(UserEventSalesSystemConfig, (),
                      (prereqs, popupTimer, refreshTime, dynamicSales, tierSales, expiredSales))
// A period below zero would never pass.
inline auto RangesOf(const UserEventSalesSystemConfig*)
{
    return std::tuple{ContentRanges::FromZero(&UserEventSalesSystemConfig::popupTimer),
                      ContentRanges::FromZero(&UserEventSalesSystemConfig::refreshTime),
                      MostEntries(&UserEventSalesSystemConfig::dynamicSales, 100),
                      MostEntries(&UserEventSalesSystemConfig::expiredSales, 1000),
                      MostEntries(&UserEventSalesSystemConfig::tierSales, 100)};
}

struct UserEventSalesButtonConfig
{
    int levelToShow = 0;
    int levelToUnlock = 0;
    // Whose best level counts.
    GameMode gameMode = GameMode::None;
    Prerequisites prereqs;
};
BOOST_DESCRIBE_STRUCT(UserEventSalesButtonConfig, (), (levelToShow, levelToUnlock, gameMode, prereqs))
inline auto RangesOf(const UserEventSalesButtonConfig*)
{
    using ContentRanges::LEVEL;
    return std::tuple{InRange(&UserEventSalesButtonConfig::levelToShow, LEVEL),
                      InRange(&UserEventSalesButtonConfig::levelToUnlock, LEVEL)};
}
}
