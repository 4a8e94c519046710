/*
 * Lights the dot for the candidate's own reasons first and for live events second; a manager that
 * is not yet initialized gives no reason.
 */
#include "politics/candidate/views/CandidateNotificationDot.h"

#include "liveops/events/UserEventManager.h"
#include "politics/candidate/CandidateManager.h"

namespace landslide
{
bool CandidateNotificationDot::ShouldShowRedDot()
{
    const CandidateManager& candidate = CandidateManager::instance();
    if (candidate.initialized && (!candidate.HasStarted() || candidate.CanElect()))
        return true;
    return UserEventManager::instance().initialized && UserEventManager::instance().ShowRedDot();
}
}
