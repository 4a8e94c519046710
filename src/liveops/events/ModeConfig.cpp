/*
 * Finds the template of the event being played, or null when none is activated.
 */
#include "liveops/events/ModeConfig.h"

namespace landslide
{
const UserEventTemplateConfig* ActiveEventTemplate()
{
    const UserEventManager& events = UserEventManager::instance();
    return GameManager::InEvent() && events.HasActivatedEvent() ? events.activatedTemplate : nullptr;
}
}
