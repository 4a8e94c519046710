#include "liveops/RegisterLiveOps.h"

#include "engine/scene/Binder.h"
#include "liveops/ads/RegisterAds.h"
#include "liveops/announcements/ImportantAnnouncementManager.h"
#include "liveops/events/RegisterEvents.h"
#include "liveops/events/UserEventManager.h"
#include "liveops/experiments/ExperimentManager.h"
#include "liveops/inbox/InboxManager.h"
#include "liveops/inbox/views/InboxDialog.h"
#include "liveops/news/GameNewsManager.h"
#include "liveops/news/views/GameNewsDialog.h"
#include "liveops/notifications/NotificationManager.h"

namespace landslide
{
void RegisterLiveOps()
{
    RegisterEvents();
    RegisterAds();
    RegisterManagers<ExperimentManager, NotificationManager, ImportantAnnouncementManager>();
    RegisterManagers<InboxManager, GameNewsManager>();
    RegisterComponents<InboxDialog, InboxGridItem, InboxButtonNotificationDot>();
    RegisterComponents<GameNewsDialog, GameNewsGridItem, GameNewsButtonNotificationDot>();
}
}
