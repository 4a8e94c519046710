/*
 * Shows the retire button's dot when the bank is worth it, but not before RetirementManager is
 * initialized. A payout of the bank forces a fresh check on the next update.
 */
#include "progression/retirement/views/RetireButtonNotificationDot.h"

#include "progression/retirement/RetirementManager.h"

namespace landslide
{
bool RetireButtonNotificationDot::ShouldShowRedDot()
{
    return RetirementManager::instance().initialized && RetirementManager::instance().ShowRetireRedDot();
}

void RetireButtonNotificationDot::Awake()
{
    UINotificationDot::Awake();
    RetirementManager::instance().bankedPrestigeAppliedCallbacks.Add(this,
                                                                     [this] { m_forceProcessOnNextUpdate = true; });
}
}
