/*
 * Lights the dot of the upgrades button by asking several sources in turn, starting with the
 * upgrades themselves. A purchase requests a new check.
 */
#include "progression/upgrades/views/AvailableUpgradeNotificationDot.h"

#include "politics/endorsements/EndorsementManager.h"
#include "progression/trophies/TrophyManager.h"
#include "progression/upgrades/UpgradeManager.h"

namespace landslide
{
void AvailableUpgradeNotificationDot::Awake()
{
    // The callback only sets a flag. The purchase is still under way at that moment, and the
    // influencer just bought leaves its list after the callbacks.
    UpgradeManager::instance().upgradePurchasedCallbacks.Add(this, [this](const auto&)
                                                             { m_forceProcessOnNextUpdate = true; });
}

bool AvailableUpgradeNotificationDot::ShouldShowRedDot()
{
    const UpgradeManager& upgrades = UpgradeManager::instance();
    if (!upgrades.initialized)
        return false;
    // An affordable influencer keeps the dot on even when already seen, whereas other upgrades
    // count only while they are missing from the last snapshot.
    if (upgrades.HasUnseenAffordableUpgrade() || upgrades.HasInfluencerAvailableToPurchase())
        return true;
    if (const EndorsementManager& endorsements = EndorsementManager::instance(); endorsements.IsReady())
        return endorsements.ShouldShowRedDotNotification();
    return TrophyManager::instance().initialized &&
           TrophyManager::instance().HasNewTrophies(TrophyType::SECRET_UPGRADE);
}
}
