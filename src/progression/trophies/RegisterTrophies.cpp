/*
 * Registers the trophy manager first and then the components of its screens: the trophies dialog,
 * the epic badges dialog with its button and grid items, and the notification dots. Components are
 * grouped by screen, and a new one has to be added to such a list to be registered here.
 */
#include "progression/trophies/RegisterTrophies.h"

#include "engine/scene/Binder.h"
#include "progression/trophies/TrophyManager.h"
#include "progression/trophies/views/EpicBadgesDialog.h"
#include "progression/trophies/views/EpicBadgesGridItems.h"
#include "progression/trophies/views/TrophiesDialog.h"
#include "progression/trophies/views/TrophiesGridItem.h"
#include "progression/trophies/views/TrophyNotificationDots.h"

namespace landslide
{
void RegisterTrophies()
{
    RegisterManager<TrophyManager>();
    RegisterComponents<TrophiesDialog, TrophiesGridItem>();
    RegisterComponents<EpicBadgesButton, EpicBadgesDialog, EpicBadgesMilestoneGridItem, EpicBadgesProgressGridItem>();
    RegisterComponents<TrophiesButtonNotificationDot, SecretUpgradeButtonNotificationDot,
                       EventAchievementsButtonNotificationDot, EpicBadgesNotificationDot>();
}
}
