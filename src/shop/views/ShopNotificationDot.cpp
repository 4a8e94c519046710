/*
 * Decides whether the shop's dot shows by going through the active items until one has a
 * prerequisite timer still running or is a free daily box whose cooldown is over.
 */
#include "shop/views/ShopNotificationDot.h"

#include "core/config/DictParserUtil.h"
#include "rules/prerequisites/PrerequisiteHelper.h"
#include "session/user/UserManager.h"
#include "shop/catalogue/ShopManager.h"
#include "shop/views/ShopFreeDailyItem.h"

namespace landslide
{
namespace
{
bool IsRunningOut(const ShopItemConfig& item)
{
    const Prerequisites* prereqs = ShopManager::instance().GetShopItemPrereqs(item);
    // An item without prerequisites, or without a timer among them, does not count as running out.
    const Dictionary* timer = prereqs ? PrerequisiteHelper::GetExpirationTimerPrerequisite(*prereqs) : nullptr;
    return timer && UserManager::instance().GetTimer(DictParserUtil::ParseString(*timer)) > 0;
}
}

bool ShopNotificationDot::ShouldShowRedDot()
{
    const ShopManager& shop = ShopManager::instance();
    return shop.initialized &&
           std::ranges::any_of(shop.GetActiveShopItemConfigs(false), [](const ShopItemConfig* item)
                               { return IsRunningOut(*item) || CheckShopFreeItemNotificationDot(*item); });
}

bool ShopNotificationDot::CheckShopFreeItemNotificationDot(const ShopItemConfig& item)
{
    // The first-pull flag must be set as well; a remaining cooldown of 0 passes, 1 does not.
    return item.type == ShopGridItemType::ShopFreeDailyItem &&
           UserManager::instance().GetFlag(ShopFreeDailyItem::FIRST_PULL_FLAG) && item.GetRemainingCooldownTime() < 1;
}
}
