/*
 * Works out when rows with a time limit can be bought, whether they show, and what their countdown
 * reads. Refresh drives each row: the buy button first, then visibility where it depends on time,
 * then the timer. Two kinds of row store their end time in ShopManager under a key made from the
 * item's name, so a purchase writes what the next Refresh reads. The others derive it from the
 * item's dates or the event's schedule.
 */
#include "shop/views/ShopTimedGridItems.h"

#include "core/localization/LocalizationManager.h"
#include "core/time/TimeManager.h"
#include "core/time/TimeUtil.h"
#include "items/spells/SpellManager.h"
#include "liveops/events/UserEventManager.h"
#include "shop/catalogue/ShopManager.h"
#include "shop/contractshop/ContractGroupPurchaseGridItem.h"

namespace landslide
{
namespace
{
bool IsNowBetween(std::int64_t start, std::int64_t end)
{
    // Both ends are left out: between 100 and 200, second 101 counts but 100 and 200 do not.
    return start < ServerTime() && ServerTime() < end;
}

bool IsWithinDates(const ShopItemConfig& item)
{
    return IsNowBetween(item.GetStartTimeStamp(), item.GetEndTimeStamp());
}
}

std::int64_t ShopTimedGridItem::itemEnableTime() const
{
    return ShopManager::instance().GetShopItemCountdownTimer(TimerKey());
}

void ShopTimedGridItem::Refresh()
{
    RefreshBuyButton();
    ShowTimer(ServerTime() < itemEnableTime(), itemEnableTime());
}

void ShopTimedGridItem::RefreshBuyButton()
{
    ShopGridItem::RefreshBuyButton();
    // The lock comes after the base has set the button, so that the base cannot switch it back on.
    // It is skipped while a tutorial controls the button.
    if (!blockPurchaseButtonRefresh && ServerTime() < itemEnableTime())
        EnableButton(false);
}

void ShopTimedGridItem::OnPurchased()
{
    // Counts from now: a purchase at 1000 with a countdown of 600 locks the row until 1600.
    ShopManager::instance().SetShopItemCountdownTimer(
        TimerKey(), SaturatedTimeSum(ServerTime(), shopItemConfig->CountdownTimeForTimedItem));
}

void ShopFixedDateGridItem::Refresh()
{
    RefreshBuyButton();
    const bool running = IsWithinDates(*shopItemConfig);
    // An active sale keeps the row up outside its dates, but without the countdown, which follows
    // the dates alone.
    if (!running && !shopItemConfig->IsSaleActive())
        DisableItem();
    ShowTimer(running, shopItemConfig->GetEndTimeStamp());
}

void ShopFeaturedGridItem::Refresh()
{
    RefreshBuyButton();
    const bool timed = shopItemConfig->type == ShopGridItemType::ShopFixedDateGridItem;
    // Items of other kinds have no dates checked here and stay up without a timer. A sale does not
    // keep a fixed-date item in the carousel.
    if (timed && !IsWithinDates(*shopItemConfig))
        DisableItem();
    ShowTimer(timed, timed ? shopItemConfig->GetEndTimeStamp() : 0);
}

void ShopEventFixedDayGridItem::Populate(const ShopItemConfig& item, std::string origin, bool startTimer,
                                         bool isFeaturedItem)
{
    ShopGridItem::Populate(item, std::move(origin), startTimer, isFeaturedItem);
    if (!GameManager::InEvent())
        Log::Warning("Invalid Game Mode to run this Shop Item ({}).", item.name);
}

std::int64_t ShopEventFixedDayGridItem::EndTimeStamp() const
{
    const UserEventScheduleConfig* schedule = UserEventManager::instance().activatedSchedule;
    // Day 3 ends three days after the event starts, so Refresh offers it between two and three
    // days in. Without a schedule the end is 0, which lies in the past and hides the row.
    return schedule ? SaturatedTimeSum(schedule->GetStartTimestamp(),
                                       SaturatedProduct(shopItemConfig->fixDayForEventItem, TimeUtil::SECONDS_PER_DAY))
                    : 0;
}

void ShopEventFixedDayGridItem::Refresh()
{
    RefreshBuyButton();
    const std::int64_t end = EndTimeStamp();
    if (IsNowBetween(end - TimeUtil::SECONDS_PER_DAY, end) && ShopManager::instance().IsShopItemActive(*shopItemConfig))
        EnableItem();
    else
        DisableItem();
    // Asks the view, not the test above, because EnableItem leaves the row hidden outside an
    // event.
    ShowTimer(IsEnable(), end);
}

void ShopEventFixedDayGridItem::EnableItem()
{
    view().SetActive(GameManager::InEvent());
}

void ShopStackeableAndTimedGridItem::Awake()
{
    ShopGridItem::Awake();
    ContractGroupPurchaseGridItem::onContractItemBought.Add(this, &ShopStackeableAndTimedGridItem::FromContractUpdate);
}

bool ShopStackeableAndTimedGridItem::CheckAllowedRewardType(const ShopItemConfig& item)
{
    // Two spells among three rewards give 2 against 3, and the item is refused. An empty list
    // passes.
    return std::ranges::count(item.rewards, RewardType::Spell, &RewardConfig::type) == std::ssize(item.rewards);
}

void ShopStackeableAndTimedGridItem::Populate(const ShopItemConfig& item, std::string origin, bool startTimer,
                                              bool isFeaturedItem)
{
    if (!CheckAllowedRewardType(item))
        return Log::Error("ShopStackeableAndTimedGridItem doesn't allow {} type of reward", EnumName(item.type));
    ShopGridItem::Populate(item, std::move(origin), startTimer, isFeaturedItem);
}

int ShopStackeableAndTimedGridItem::GetTotalSpellRewardDuration(const RewardConfig& reward)
{
    const std::string name = reward.Text("name");
    if (name.empty())
        Log::Error("Spell name not found");
    const SpellConfig* spell = SpellManager::instance().GetSpellConfig(name);
    return spell ? spell->duration : 0;
}

int ShopStackeableAndTimedGridItem::GetTotalRewardDuration() const
{
    int total = 0;
    if (shopItemConfig)
        for (const RewardConfig& reward : shopItemConfig->rewards)
            total = SaturatedSum(total, GetTotalSpellRewardDuration(reward));
    return total;
}

void ShopStackeableAndTimedGridItem::UpdateRemainingTimeFlag()
{
    if (!shopItemConfig)
        return Log::Info("Itsn't populated in update remaining time flag");
    ShopManager& shop = ShopManager::instance();
    // Time still running is extended: with an end at 1500, now 1000 and 300 bought, the new end is
    // 1800. Had it ended at 900, the new end would be 1300.
    const std::int64_t from = std::max(shop.GetShopItemCountdownTimer(timerFlagName()), ServerTime());
    shop.SetShopItemCountdownTimer(timerFlagName(), SaturatedTimeSum(from, GetTotalRewardDuration()));
}

void ShopStackeableAndTimedGridItem::Refresh()
{
    if (!shopItemConfig)
        return;
    RefreshBuyButton();
    const std::int64_t end = ShopManager::instance().GetShopItemCountdownTimer(timerFlagName());
    ShowTimer(ServerTime() < end, end);
}

void ShopStackeableAndTimedGridItem::RefreshBuyButton()
{
    ShopGridItem::RefreshBuyButton();
    if (buyButton.IsInteractable() || blockPurchaseButtonRefresh)
        return;
    buyCostIcon.SetActive(false);
    buyCostLabel.SetText(Localize("investment_max_short"));
}

void ShopStackeableAndTimedGridItem::FromContractUpdate(const std::string& itemName)
{
    if (itemName != GetName())
        return;
    // The time must be stored before Refresh, which reads it back for the timer.
    UpdateRemainingTimeFlag();
    Refresh();
}
}
