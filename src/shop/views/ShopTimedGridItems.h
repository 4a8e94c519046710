#pragma once

#include "shop/views/ShopGridItem.h"

namespace landslide
{
// Locked for a while after each purchase.
class ShopTimedGridItem : public ShopCountdownGridItem
{
public:
    void Refresh() override;
    void RefreshBuyButton() override;
    std::int64_t itemEnableTime() const;

private:
    void OnPurchased() override;
    std::string TimerKey() const { return "timed_shopItem_" + GetName() + "enable_time"; }
};

// On offer between two dates, and while its sale is on.
class ShopFixedDateGridItem : public ShopCountdownGridItem
{
public:
    void Refresh() override;
};

// The carousel's row, for an item of any kind.
class ShopFeaturedGridItem : public ShopCountdownGridItem
{
public:
    void Refresh() override;
};

// On offer on one day of a live event.
class ShopEventFixedDayGridItem : public ShopCountdownGridItem
{
public:
    void Populate(const ShopItemConfig& item, std::string origin, bool startTimer = false,
                  bool isFeaturedItem = false) override;
    void Refresh() override;
    void EnableItem() override;

private:
    std::int64_t EndTimeStamp() const;
};

// The same, at a price that falls with the pulls left in a box.
class ShopDynamicEventFixedDayGridItem : public ShopEventFixedDayGridItem
{
};

// Sells spells whose durations add up, and shows how long they still run.
class ShopStackeableAndTimedGridItem : public ShopCountdownGridItem
{
public:
    void Populate(const ShopItemConfig& item, std::string origin, bool startTimer = false,
                  bool isFeaturedItem = false) override;
    void Refresh() override;
    void RefreshBuyButton() override;
    void EnableItem() override { view().SetActive(shopItemConfig != nullptr); }
    void FromContractUpdate(const std::string& itemName);
    static bool CheckAllowedRewardType(const ShopItemConfig& item);
    static int GetTotalSpellRewardDuration(const RewardConfig& reward);
    int GetTotalRewardDuration() const;
    void UpdateRemainingTimeFlag();

private:
    void Awake() override;
    void OnPurchased() override { UpdateRemainingTimeFlag(); }
    std::string timerFlagName() const { return "timed_and_stackeable_shop_item_" + GetName(); }
};
}
