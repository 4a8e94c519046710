/*
 * Makes the endorsement manager, the effects, the dialog with its two kinds of rows, and the two
 * notification dots known to the engine in one call.
 */
#include "politics/endorsements/RegisterEndorsements.h"

#include "engine/scene/Binder.h"
#include "politics/endorsements/EndorsementEffect.h"
#include "politics/endorsements/EndorsementManager.h"
#include "politics/endorsements/views/EndorsementDialog.h"
#include "politics/endorsements/views/EndorsementDots.h"
#include "politics/endorsements/views/EndorsementGridItem.h"
#include "politics/endorsements/views/EndorsementSkillGridItem.h"

namespace landslide
{
void RegisterEndorsements()
{
    RegisterManager<EndorsementManager>();
    RegisterEndorsementEffects();
    RegisterComponents<EndorsementDialog, EndorsementGridItem, EndorsementSkillGridItem>();
    RegisterComponents<EndorsementButtonNotificationDot, EndorsementShowHideButtonNotificationDot>();
}
}
