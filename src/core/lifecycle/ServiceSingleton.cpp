/*
 * Destroys the objects of the managers listed in ServiceSingletons, sparing the exceptions unless
 * destroyAll is set.
 */
#include "core/lifecycle/ServiceSingleton.h"

#include <algorithm>

namespace landslide
{
void ServiceSingletons::DestroyAllInstances(bool immediate, const std::vector<const Component*>& exceptions)
{
    // The list is emptied before the loop, so a manager created during the tear-down lands in the
    // fresh list and doesn't disturb the iteration.
    for (const Ref<Component>& manager : std::exchange(instances, {}))
    {
        if (!manager || (!destroyAll && std::ranges::count(exceptions, manager.get()) > 0))
            continue;
        if (immediate)
            manager->object().DestroyImmediate();
        else
            manager->object().Destroy();
    }
}
}
