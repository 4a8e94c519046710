/*
 * Goes from the schedule to its template by template name, then from the template's own name to
 * the event icon.
 */
#include "progression/trophies/views/EventTab.h"

#include "core/assets/SpriteManager.h"
#include "liveops/events/UserEventManager.h"

namespace landslide
{
void ShowEventIcon(Image& icon, const UserEventScheduleConfig* schedule)
{
    if (const auto* world = schedule ? UserEventManager::instance().GetTemplateConfig(schedule->templateName) : nullptr)
        icon.SetSprite(SpriteManager::instance().GetEventIcon(world->name));
}
}
