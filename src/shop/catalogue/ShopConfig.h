#pragma once

#include "bignum/BigInteger.h"
#include "core/config/ContentRanges.h"
#include "rules/prerequisites/Prerequisites.h"
#include "rules/rewards/RewardConfig.h"

#include <optional>

namespace landslide
{
// The kind of row that shows an item. Each is also the name of the row's template.
enum class ShopGridItemType
{
    ShopGridItem,
    ShopTimedGridItem,
    ShopScalableGridItem,
    ShopEventFixedDayGridItem,
    ShopFixedDateGridItem,
    ShopDynamicEventFixedDayGridItem,
    ShopStackeableAndTimedGridItem,
    ShopFreeDailyItem,
};
BOOST_DESCRIBE_ENUM(ShopGridItemType, ShopGridItem, ShopTimedGridItem, ShopScalableGridItem, ShopEventFixedDayGridItem,
                    ShopFixedDateGridItem, ShopDynamicEventFixedDayGridItem, ShopStackeableAndTimedGridItem,
                    ShopFreeDailyItem)

enum class ShopItemPurchaseType
{
    None,
    IAP,
    Resource,
    OfferWall,
    SpellGroup,
    ContractGroup,
    UserEventSalesGroup,
    Free,
};
BOOST_DESCRIBE_ENUM(ShopItemPurchaseType, None, IAP, Resource, OfferWall, SpellGroup, ContractGroup,
                    UserEventSalesGroup, Free)

struct ShopSaleConfig
{
    Prerequisites prereqs;
    std::optional<BigInteger> saleCost;
};
BOOST_DESCRIBE_STRUCT(ShopSaleConfig, (), (prereqs, saleCost))
inline auto RangesOf(const ShopSaleConfig*)
{
    return std::tuple{InRange(&ShopSaleConfig::saleCost, ContentRanges::OPTIONAL_AMOUNT)};
}

struct ShopItemConfig
{
    static constexpr const char* NOTIFICATION_DOT_FLAG_PREFIX = "NotificationDot_";
    static constexpr const char* COOLDOWN_TIMER_PREFIX = "ItemCooldownTime_";

    BigInteger GetCurrentResourceCost() const;
    bool IsSaleActive() const;
    // Whether or not the sale is on.
    float GetSaleDiscountPercent() const;
    // 0 when there is none.
    std::int64_t GetStartTimeStamp() const;
    std::int64_t GetEndTimeStamp() const;
    bool IsFreeViaSpell() const { return isFreeViaSpell; }
    void SetFreeViaSpell(bool value) const { isFreeViaSpell = value; }

    // For the free daily item, whose state lives in the main game. The names are empty for any other.
    std::string GetNotificationDotFlagName() const;
    std::string GetCooldownTimerName() const;
    int GetRemainingCooldownTime() const;

    // For a scalable item: the reward on offer, and the purchases of this period.
    int GetScalableRewardSelected() const;
    void SetScalableRewardSelected(int index) const;
    const RewardConfig* GetSelectedReward() const;
    int GetItemCurrentBoughtAmount() const;
    void IncreaseBoughtAmount() const;
    void ResetBoughtAmount() const;
    BigInteger GetCurrentCostForScalableGridItem(int value) const;

    std::string name;
    ShopGridItemType type = ShopGridItemType::ShopGridItem;
    ShopItemPurchaseType purchaseType = ShopItemPurchaseType::None;
    std::string gachaBoxReference;
    Prerequisites prereqs;
    std::string resourceType;
    BigInteger resourceCost;
    std::string iapBundleName;
    std::string spellGroupName;
    Rewards rewards;
    // Other than 0, the item shows in the carousel and not in the list.
    int featureOrder = 0;
    bool isNew = false;
    // Stays on show once its rewards have reached their limits.
    bool alwaysVisible = false;
    bool isAlwaysActiveInCarousel = false;
    std::optional<ShopSaleConfig> saleOverride;
    bool showPopup = false;
    int interstitialCooldown = 0;
    int CountdownTimeForTimedItem = 0;
    // The event's first day is 1.
    int fixDayForEventItem = 0;
    int cooldownDuration = 0;

    mutable bool isFreeViaSpell = false;
};
BOOST_DESCRIBE_STRUCT(ShopItemConfig, (),
                      (name, type, purchaseType, gachaBoxReference, prereqs, resourceType, resourceCost, iapBundleName,
                       spellGroupName, rewards, featureOrder, isNew, alwaysVisible, isAlwaysActiveInCarousel,
                       saleOverride, showPopup, interstitialCooldown, CountdownTimeForTimedItem, fixDayForEventItem,
                       cooldownDuration))
inline auto RangesOf(const ShopItemConfig*)
{
    return std::tuple{ContentRanges::FromZero(&ShopItemConfig::CountdownTimeForTimedItem),
                      ContentRanges::FromZero(&ShopItemConfig::cooldownDuration),
                      ContentRanges::AnyNumber(&ShopItemConfig::featureOrder),
                      ContentRanges::FromZero(&ShopItemConfig::fixDayForEventItem),
                      ContentRanges::FromZero(&ShopItemConfig::interstitialCooldown),
                      InRange(&ShopItemConfig::resourceCost, ContentRanges::AMOUNT),
                      MostEntries(&ShopItemConfig::rewards, 1000)};
}

struct ShopConfig
{
    std::vector<ShopItemConfig> items;
};
BOOST_DESCRIBE_STRUCT(ShopConfig, (), (items))
inline auto RangesOf(const ShopConfig*)
{
    return std::tuple{MostEntries(&ShopConfig::items, 1000)};
}

struct ContractShopConfig
{
    std::string panelDescriptionKey;
    std::vector<ShopItemConfig> items;
};
BOOST_DESCRIBE_STRUCT(ContractShopConfig, (), (panelDescriptionKey, items))
inline auto RangesOf(const ContractShopConfig*)
{
    return std::tuple{MostEntries(&ContractShopConfig::items, 1000)};
}

struct ScalableBoxConfig
{
    // The name of the scalable item.
    std::string boxName;
    // Seconds for which one reward is on offer.
    int loopTime = 0;
};
BOOST_DESCRIBE_STRUCT(ScalableBoxConfig, (), (boxName, loopTime))
// A loop of no time would turn every frame.
inline auto RangesOf(const ScalableBoxConfig*)
{
    return std::tuple{ContentRanges::AboveZero(&ScalableBoxConfig::loopTime)};
}

struct ShopScalableBoxesConfig
{
    std::vector<ScalableBoxConfig> boxes;
};
BOOST_DESCRIBE_STRUCT(ShopScalableBoxesConfig, (), (boxes))
inline auto RangesOf(const ShopScalableBoxesConfig*)
{
    return std::tuple{MostEntries(&ShopScalableBoxesConfig::boxes, 100)};
}

struct CarouselConfig
{
    // The share of the whole strip that passes in a frame.
    float scrollSpeed = 0;
    int interactionDelay = 0;
    float scrollDelay = 0;
    int itemWidth = 0;
    std::vector<std::string> items;
};
BOOST_DESCRIBE_STRUCT(CarouselConfig, (), (scrollSpeed, interactionDelay, scrollDelay, itemWidth, items))
// A carousel with no width, or that scrolls at no speed, shows nothing.
inline auto RangesOf(const CarouselConfig*)
{
    return std::tuple{
        ContentRanges::FromZero(&CarouselConfig::interactionDelay),
        ContentRanges::AboveZero(&CarouselConfig::itemWidth), ContentRanges::FromZero(&CarouselConfig::scrollDelay),
        ContentRanges::AboveZero(&CarouselConfig::scrollSpeed), MostEntries(&CarouselConfig::items, 1000)};
}
}
