/*
 * Works out what a shop item costs at the moment, when it is on offer and what the user has saved
 * about it. The selected reward, the bought amount and the cooldown live in UserManager under keys
 * built from the item's name, so a renamed item no longer finds its saved state. The price of a
 * scalable item joins two of these: the selected reward gives the base cost and the bought amount
 * multiplies it.
 */
#include "shop/catalogue/ShopConfig.h"

#include "bignum/BigIntegerUtil.h"
#include "core/time/TimeManager.h"
#include "liveops/events/ModeConfig.h"
#include "rules/prerequisites/PrerequisiteHelper.h"
#include "session/user/UserManager.h"
#include "shop/boxes/GachaBoxManager.h"
#include "shop/catalogue/OfferWindow.h"

namespace landslide
{
namespace
{
std::string SelectedTag(const ShopItemConfig& item)
{
    return fmt::format("scalable_shopItem_{}_reward_selected", item.name);
}

std::string BoughtCounter(const ShopItemConfig& item)
{
    return fmt::format("scalable_item_{}_bought_amount", item.name);
}

// The offer pays its resource once for each pull left, and resourceCost is how much of it one unit buys.
BigInteger PriceByPullsLeft(const ShopItemConfig& item)
{
    const auto reward = std::ranges::find(item.rewards, RewardType::Resource, &RewardConfig::type);
    const auto each = reward == item.rewards.end() ? std::nullopt : reward->Amount("resourceAmount");
    // A resourceCost of 0 would divide by zero. With a reward of 50, 30 pulls left and a
    // resourceCost of 100, the price is 50 * 30 / 100 = 15; dividing first would lose the fraction
    // of 50 / 100.
    if (each && item.resourceCost > 0)
        return *each * GachaBoxManager::instance().GetPullsLeft(item.gachaBoxReference) / item.resourceCost;
    Log::Error("Cant get the base value from {}", item.name);
    return 0;
}
}

std::shared_ptr<ShopConfig> UserEventTemplateConfig::GetShopConfig() const
{
    return GetConfig<ShopConfig>(shop);
}

std::shared_ptr<ShopScalableBoxesConfig> UserEventTemplateConfig::GetScalableBoxesConfig() const
{
    return GetConfig<ShopScalableBoxesConfig>(scalableBoxes);
}

std::shared_ptr<ContractShopConfig> UserEventTemplateConfig::GetContractShopConfig() const
{
    return GetConfig<ContractShopConfig>(contractShop);
}

BigInteger ShopItemConfig::GetCurrentResourceCost() const
{
    // The order decides which rule wins. Prices by pulls left or by scale are settled before the
    // free flag and the sale are looked at, so neither changes them. A scalable item whose
    // selected reward has no readable baseCost falls through to the flat price.
    if (type == ShopGridItemType::ShopDynamicEventFixedDayGridItem)
        return PriceByPullsLeft(*this);
    if (const RewardConfig* offer = type == ShopGridItemType::ShopScalableGridItem ? GetSelectedReward() : nullptr)
        if (const auto baseCost = Strings::Parse<int>(offer->Text("baseCost")))
            return GetCurrentCostForScalableGridItem(*baseCost);
    if (isFreeViaSpell)
        return 0;
    return IsSaleActive() ? saleOverride->saleCost.value_or(0) : resourceCost;
}

bool ShopItemConfig::IsSaleActive() const
{
    return saleOverride && PrerequisiteHelper::CheckPrerequisites(saleOverride->prereqs);
}

float ShopItemConfig::GetSaleDiscountPercent() const
{
    // A sale at the same price or a higher one shows no discount. For 200 cut to 150, the
    // percentage is taken of 50 out of 200.
    if (!saleOverride || !saleOverride->saleCost || resourceCost <= *saleOverride->saleCost)
        return 0;
    return BigIntegerUtil::CalculatePercent(resourceCost - *saleOverride->saleCost, resourceCost, 2);
}

std::int64_t ShopItemConfig::GetStartTimeStamp() const
{
    return OfferWindow::Start(prereqs);
}

std::int64_t ShopItemConfig::GetEndTimeStamp() const
{
    return OfferWindow::End(prereqs);
}

std::string ShopItemConfig::GetNotificationDotFlagName() const
{
    return type == ShopGridItemType::ShopFreeDailyItem ? NOTIFICATION_DOT_FLAG_PREFIX + name : "";
}

std::string ShopItemConfig::GetCooldownTimerName() const
{
    return type == ShopGridItemType::ShopFreeDailyItem ? COOLDOWN_TIMER_PREFIX + name : "";
}

int ShopItemConfig::GetRemainingCooldownTime() const
{
    return TimeHelper::GetTimeRemainingUntilEvent(
        UserManager::instance().GetTimer(GetCooldownTimerName(), 0, GameMode::Default));
}

int ShopItemConfig::GetScalableRewardSelected() const
{
    // A saved tag that is not a number counts as 0, the same as one never set.
    return Strings::Parse<int>(UserManager::instance().GetTag(SelectedTag(*this), "0")).value_or(0);
}

void ShopItemConfig::SetScalableRewardSelected(int index) const
{
    UserManager::instance().SetTag(SelectedTag(*this), std::to_string(index));
}

// A content update may have shortened the list since the index was saved.
const RewardConfig* ShopItemConfig::GetSelectedReward() const
{
    // A negative index becomes a huge unsigned one, so one comparison covers both ends: with three
    // rewards, a saved 5 or -1 gives the first.
    const auto index = static_cast<std::size_t>(GetScalableRewardSelected());
    return rewards.empty() ? nullptr : &rewards[index < rewards.size() ? index : 0];
}

int ShopItemConfig::GetItemCurrentBoughtAmount() const
{
    return UserManager::instance().GetCounter(BoughtCounter(*this));
}

void ShopItemConfig::IncreaseBoughtAmount() const
{
    // Saturating keeps the counter from wrapping to a negative number, which would turn the
    // scalable price negative too.
    UserManager::instance().SetCounter(BoughtCounter(*this), SaturatedSum(GetItemCurrentBoughtAmount(), 1));
}

void ShopItemConfig::ResetBoughtAmount() const
{
    UserManager::instance().SetCounter(BoughtCounter(*this), 0);
}

BigInteger ShopItemConfig::GetCurrentCostForScalableGridItem(int value) const
{
    // The first unit costs the value itself and each purchase adds it once more: with a value of
    // 100 and two bought, 100 * 3 = 300.
    return BigInteger(value) * SaturatedSum(GetItemCurrentBoughtAmount(), 1);
}
}
