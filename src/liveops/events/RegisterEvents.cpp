/*
 * Names in one place the managers and view components of the events, sales and offers features,
 * handing them over as template argument lists. A manager or view listed here needs its header
 * included above, since the lists name the types themselves.
 */
#include "liveops/events/RegisterEvents.h"

#include "economy/speedboost/views/TimeWarpPackButton.h"
#include "engine/scene/Binder.h"
#include "liveops/events/UserEventManager.h"
#include "liveops/events/UserEventRewardsManager.h"
#include "liveops/events/views/UserEventDialogs.h"
#include "liveops/events/views/UserEventInfoButton.h"
#include "liveops/events/views/UserEventResourceDialog.h"
#include "liveops/events/views/UserEventRewardsGridItem.h"
#include "liveops/offers/views/OfferPopupDialog.h"
#include "liveops/sales/UserEventSalesManager.h"
#include "liveops/sales/views/UserEventSaleGridItems.h"
#include "liveops/sales/views/UserEventSalesDialog.h"

namespace landslide
{
void RegisterEvents()
{
    RegisterManagers<UserEventManager, UserEventRewardsManager, UserEventSalesManager>();
    RegisterComponents<UserEventInfoButton, UserEventInfoNotificationDot, UserEventPromoDialog, UserEventInfoDialog>();
    RegisterComponents<UserEventRewardsGridItem, EpicPointsProgressGridItem>();
    RegisterComponents<UserEventResourceDialog, UserEventResourceGridItem>();
    RegisterComponents<UserEventSalesDialog, UserEventSalesButton, UserEventSalesNotificationDot>();
    RegisterComponents<UserEventDynamicSaleGridItem, UserEventTierSaleGridItem, UserEventTierSaleItemGridItem>();
    RegisterComponents<OfferPopupDialog, OfferPopupGridItemIAP, OfferPopupGridItemShop>();
    // These two come from the speed boost code under economy, not from liveops, yet they are
    // registered with the event views. A search for their registration ends here.
    RegisterComponents<TimeWarpPackPanel, TimeWarpPackButton>();
}
}
