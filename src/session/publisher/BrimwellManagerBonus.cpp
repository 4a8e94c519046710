/*
 * Grants the login bonus item and decides when to point the player at it. The item's presence in
 * the inventory is the only record that it was granted, so both decisions go through
 * HasLoginBonusItem.
 */
#include "session/publisher/BrimwellManager.h"

#include "core/time/TimeManager.h"
#include "items/ItemManager.h"
#include "session/SessionManager.h"
#include "session/platform/PlatformUtil.h"
#include "tutorials/TutorialManager.h"

namespace landslide
{
std::string BrimwellManager::GetLoginBonusItemName() const
{
    if (!initialized)
        Log::Warning("{} is not initialized yet.", GetTypeName());
    return initialized ? config->loginBonusItemName : "";
}

bool BrimwellManager::HasLoginBonusItem() const
{
    const std::string item = GetLoginBonusItemName();
    return !item.empty() && ItemManager::instance().HasItem(item);
}

bool BrimwellManager::TryGrantLoginBonusItem()
{
    ItemManager& items = ItemManager::instance();
    // Asking for the item here makes repeated calls harmless: the second finds it and returns
    // false.
    if (!initialized || !items.initialized || isGuest || GetLoginBonusItemName().empty() || HasLoginBonusItem())
        return false;
    items.AddItem(GetLoginBonusItemName(), 1);
    // Before the game is ready the item is added without an immediate save.
    if (GameManager::IsReady())
        SessionManager::instance().SaveUserImmediately();
    return true;
}

bool BrimwellManager::ShouldShowLoginBonusRedDot() const
{
    if (!GameManager::IsReady() || PlatformUtil::isWeb() || GetLoginBonusItemName().empty() || HasLoginBonusItem())
        return false;
    const int period = config->loginBonusRedDotPostCreatedAtPeriod;
    const int age = TimeHelper::GetTimeElapsedSinceEvent(TimeManager::instance().GetGlobalCreatedAtTime());
    // With a period of 86400, an age of 90000 shows the dot until the tutorial is finished, and an
    // age of 80000 does not.
    return period > 0 && age >= period && !TutorialManager::instance().IsTutorialFinished("ftue_brimwell");
}
}
