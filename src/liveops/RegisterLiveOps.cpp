/*
 * Registers the configurations, managers and components of the live operations in one call. Events
 * and ads have registration functions of their own, which are called from here, though the
 * configurations of both are registered in this function.
 */
#include "liveops/RegisterLiveOps.h"

#include "core/config/ConfigManager.h"
#include "engine/scene/Binder.h"
#include "liveops/ads/AdsConfig.h"
#include "liveops/ads/RegisterAds.h"
#include "liveops/announcements/ImportantAnnouncementManager.h"
#include "liveops/events/RegisterEvents.h"
#include "liveops/events/UserEventManager.h"
#include "liveops/events/UserEventsConfig.h"
#include "liveops/experiments/ExperimentManager.h"
#include "liveops/experiments/ExperimentsConfig.h"
#include "liveops/inbox/InboxManager.h"
#include "liveops/inbox/views/InboxDialog.h"
#include "liveops/news/GameNewsManager.h"
#include "liveops/news/views/GameNewsDialog.h"
#include "liveops/notifications/NotificationManager.h"
#include "liveops/sales/UserEventSalesConfig.h"

namespace landslide
{
void RegisterLiveOps()
{
    // The second argument follows no single spelling: "userEventSales", "usereventsalesbutton" and
    // "user_events" all occur. It cannot be derived from the type name, so copy it exactly when
    // changing a line.
    RegisterConfig<UserEventSalesSystemConfig>("config", "userEventSales");
    RegisterConfig<UserEventSalesButtonConfig>("config", "usereventsalesbutton");
    RegisterConfig<NotificationsConfig>("config", "notifications");
    RegisterConfig<UserEventsConfig>("config", "user_events");
    RegisterConfig<GameNewsConfig>("config", "game_news");
    RegisterConfig<ExperimentsConfig>("config", "experiments");
    RegisterConfig<ImportantAnnouncementSystemConfig>("config", "importantannouncement");
    RegisterConfig<AdsConfig>("config", "ads");
    RegisterEvents();
    RegisterAds();
    RegisterManagers<ExperimentManager, NotificationManager, ImportantAnnouncementManager>();
    RegisterManagers<InboxManager, GameNewsManager>();
    // A dialog is registered together with its grid item and its button's dot; a new component of
    // the inbox belongs in this list.
    RegisterComponents<InboxDialog, InboxGridItem, InboxButtonNotificationDot>();
    RegisterComponents<GameNewsDialog, GameNewsGridItem, GameNewsButtonNotificationDot>();
}
}
