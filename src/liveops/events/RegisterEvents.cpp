#include "liveops/events/RegisterEvents.h"

#include "engine/scene/Binder.h"
#include "liveops/events/UserEventManager.h"
#include "liveops/events/UserEventRewardsManager.h"
#include "liveops/events/views/UserEventDialogs.h"
#include "liveops/events/views/UserEventInfoButton.h"
#include "liveops/events/views/UserEventResourceDialog.h"
#include "liveops/events/views/UserEventRewardsGridItem.h"

namespace landslide
{
void RegisterEvents()
{
    RegisterManagers<UserEventManager, UserEventRewardsManager>();
    RegisterComponents<UserEventInfoButton, UserEventInfoNotificationDot, UserEventPromoDialog, UserEventInfoDialog>();
    RegisterComponents<UserEventRewardsGridItem, EpicPointsProgressGridItem>();
    RegisterComponents<UserEventResourceDialog, UserEventResourceGridItem>();
}
}
