/*
 * Shows one reward of a shop item at a time and swaps it for another whenever the stored expiry
 * time has passed. Refresh drives this: it compares the timer with the clock, lets OnTimeExpire
 * draw a reward and move the expiry, and then updates the countdown and the buy button. The timer
 * and the draw history both live in UserManager under the item's name, so the grid item itself
 * holds only the box config and the flag that pauses the swapping.
 */
#include "shop/scalable/ShopScalableGridItem.h"

#include "core/assets/SpriteManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/time/TimeManager.h"
#include "engine/time/Random.h"
#include "session/user/UserManager.h"
#include "shop/catalogue/ShopManager.h"

#include <numeric>

namespace landslide
{
namespace
{
const ScalableBoxConfig* UsableBoxOf(const ShopItemConfig& item)
{
    const ScalableBoxConfig* box = ShopManager::instance().GetScalableBoxConfig(item.name);
    // The period later serves as a divisor and the draw needs at least one reward, so a zero
    // period or an empty list rules the box out here.
    if (box && box->loopTime > 0 && !item.rewards.empty())
        return box;
    Log::Warning("Error getting scalable box config");
    return nullptr;
}

// One that is used up, or was made for another list of rewards, starts afresh.
ScalableRotationModel RotationOf(const ShopItemConfig& item)
{
    ScalableRotationModel rotation = UserManager::instance().GetScalableRotationModel(item.name);
    // Only the counts are compared: a list with the same number of other rewards carries on with
    // the old indices.
    if (rotation.open.empty() || rotation.open.size() + rotation.close.size() != item.rewards.size())
    {
        rotation = {std::vector<int>(item.rewards.size()), {}};
        std::iota(rotation.open.begin(), rotation.open.end(), 0);
    }
    return rotation;
}
}

void ShopScalableGridItem::Awake()
{
    ShopGridItem::Awake();
    OnRewardApplied.Add(this, &ShopScalableGridItem::EnableUpdateTimer);
}

void ShopScalableGridItem::Populate(const ShopItemConfig& item, std::string origin, bool startTimer,
                                    bool isFeaturedItem)
{
    // Set before the base call, because EnableItem shows the item only while there is a config.
    boxConfig = UsableBoxOf(item);
    if (boxConfig)
        ShopGridItem::Populate(item, std::move(origin), startTimer, isFeaturedItem);
    else
        DisableItem();
}

std::int64_t ShopScalableGridItem::GetItemExpireTime() const
{
    UserManager& users = UserManager::instance();
    // An item seen for the first time thus expires as soon as the clock moves on, and that expiry
    // draws its first reward.
    if (users.GetTimer(TimerKey()) == 0)
        users.SetTimer(TimerKey(), ServerTime());
    return users.GetTimer(TimerKey());
}

int ShopScalableGridItem::GetTimeLeft() const
{
    return TimeHelper::GetTimeRemainingUntilEvent(GetItemExpireTime());
}

// After a long absence the new period is a shortened one.
void ShopScalableGridItem::SetItemExpireTime()
{
    const std::int64_t left = GetTimeLeft();
    const int period = boxConfig->loopTime;
    // The time left is negative once the expiry has passed. With a period of 100, being 30 late
    // gives the next expiry in 70, which keeps the rhythm, and being 250 late gives 250 % 100 =
    // 50.
    UserManager::instance().SetTimer(
        TimerKey(), SaturatedTimeSum(ServerTime(), std::abs(left) > period ? std::abs(left) % period : left + period));
}

int ShopScalableGridItem::CalculateNewReward()
{
    ScalableRotationModel rotation = RotationOf(*shopItemConfig);
    const auto drawn = rotation.open.begin() + Random::Range(0, static_cast<int>(rotation.open.size()));
    // The index is copied before the erase, which invalidates the iterator. With open {0, 1, 2},
    // drawing 1 leaves open {0, 2} and close {1}.
    const int index = rotation.close.emplace_back(*drawn);
    rotation.open.erase(drawn);
    UserManager::instance().SetScalableRotationModel(GetName(), std::move(rotation));
    SetItemExpireTime();
    return index;
}

void ShopScalableGridItem::OnTimeExpire()
{
    // The selection comes first, since the icon, title and description below are all read from the
    // selected reward.
    SetScalableRewardSelected(CalculateNewReward());
    shopItemConfig->ResetBoughtAmount();
    PopulateBackgroundAndIcon();
    PopulateTitleAndDesc();
}

void ShopScalableGridItem::Refresh()
{
    if (!boxConfig)
        return;
    if (m_updateTimer)
    {
        if (GetTimeLeft() < 0)
            OnTimeExpire();
        ShowTimer(true, GetItemExpireTime());
    }
    RefreshBuyButton();
}

void ShopScalableGridItem::OnClick()
{
    // Cleared before the base handles the click, so that a Refresh in between cannot draw another
    // reward. EnableUpdateTimer sets it again.
    m_updateTimer = false;
    ShopGridItem::OnClick();
}

std::string ShopScalableGridItem::GetIconSpriteName() const
{
    return SpriteManager::instance().GetSpriteName("item_icon_" + RewardName());
}

void ShopScalableGridItem::PopulateTitleAndDesc()
{
    titleLabel.SetText(Localize("ShopItemName_" + RewardName()));
    ShowDescription("ShopItemDescription_" + RewardName(), {*shopItemConfig->GetSelectedReward()});
}
}
