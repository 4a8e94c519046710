/*
 * Decides when the two endorsement dots light up. Both need an initialized manager and at least
 * one point in total, and only then ask the manager their own question.
 */
#include "politics/endorsements/views/EndorsementDots.h"

#include "politics/endorsements/EndorsementManager.h"

namespace landslide
{
namespace
{
bool HasEarnedPoints()
{
    const EndorsementManager& endorsements = EndorsementManager::instance();
    return endorsements.initialized && endorsements.totalPoints >= 1;
}
}

// Asks about the feature as a whole, not about one endorsement.
bool EndorsementButtonNotificationDot::ShouldShowRedDot()
{
    return HasEarnedPoints() && EndorsementManager::instance().ShouldShowRedDotNotification();
}

bool EndorsementShowHideButtonNotificationDot::ShouldShowRedDot()
{
    // The null check comes first, since a dot has no endorsement until its row is populated.
    return config && HasEarnedPoints() && EndorsementManager::instance().CanSkillUpEndorsement(*config);
}
}
