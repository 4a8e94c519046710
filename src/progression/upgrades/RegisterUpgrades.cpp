/*
 * Makes the upgrade feature known to the engine in one call: its manager, the dialog with both
 * kinds of row, the process that looks for unlocked upgrades, and the notification dot.
 */
#include "progression/upgrades/RegisterUpgrades.h"

#include "engine/scene/Binder.h"
#include "progression/upgrades/UpgradeManager.h"
#include "progression/upgrades/UpgradeNotificationProcess.h"
#include "progression/upgrades/views/AvailableUpgradeNotificationDot.h"
#include "progression/upgrades/views/UpgradeGridItem.h"
#include "progression/upgrades/views/UpgradesDialog.h"

namespace landslide
{
void RegisterUpgrades()
{
    RegisterManager<UpgradeManager>();
    RegisterComponents<UpgradesDialog, UpgradeGridItem, InfluencerUpgradeGridItem>();
    RegisterComponents<UpgradeNotificationProcess, AvailableUpgradeNotificationDot>();
}
}
