/*
 * Hooks retirement into the game at startup: its manager, the prestige effects and reward, and the
 * dialog and notification dot that scenes can bind to.
 */
#include "progression/retirement/RegisterRetirement.h"

#include "engine/scene/Binder.h"
#include "progression/retirement/PrestigeEffects.h"
#include "progression/retirement/RetirementManager.h"
#include "progression/retirement/views/RetireButtonNotificationDot.h"
#include "progression/retirement/views/RetirementDialog.h"

namespace landslide
{
void RegisterRetirement()
{
    RegisterManager<RetirementManager>();
    RegisterPrestigeRules();
    RegisterComponents<RetirementDialog, RetireButtonNotificationDot>();
}
}
