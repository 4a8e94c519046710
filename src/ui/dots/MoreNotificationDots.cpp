/*
 * Decides whether the dots of the More screen and its publisher button light up, by asking the
 * managers behind them. Each manager is asked only once it is initialized, and until then counts
 * as having nothing to show.
 */
#include "ui/dots/MoreNotificationDots.h"

#include "items/ItemManager.h"
#include "liveops/inbox/InboxManager.h"
#include "liveops/news/GameNewsManager.h"
#include "progression/ascension/AscensionManager.h"
#include "progression/retirement/RetirementManager.h"
#include "session/publisher/BrimwellManager.h"

namespace landslide
{
namespace
{
bool HasNewItems()
{
    ItemManager& items = ItemManager::instance();
    return items.initialized && items.IsAnyItemMarkedNew({ItemType::Simple, ItemType::EventBadge});
}

bool HasLoginBonus()
{
    BrimwellManager& publisher = BrimwellManager::instance();
    return publisher.initialized && publisher.ShouldShowLoginBonusRedDot();
}
}

bool BrimwellButtonNotificationDot::ShouldShowRedDot()
{
    return HasLoginBonus();
}

bool MoreNotificationDot::ShouldShowRedDot()
{
    // One source is enough to light the dot. The |= operator does not stop at the first true, so
    // the later managers are still asked when new items have already settled the answer.
    bool wanted = HasNewItems();
    wanted |= InboxManager::instance().initialized && InboxManager::instance().HasUnclaimedInboxItems();
    wanted |= RetirementManager::instance().initialized && RetirementManager::instance().ShowRetireRedDot();
    wanted |= AscensionManager::instance().initialized && AscensionManager::instance().CanAscend();
    wanted |= HasLoginBonus();
    wanted |= GameNewsManager::instance().initialized && GameNewsManager::instance().HasUnseenNews();
    return wanted;
}
}
