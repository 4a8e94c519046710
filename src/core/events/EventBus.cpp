/*
 * Keeps one signal for each event name and runs it when that name is dispatched.
 */
#include "core/events/EventBus.h"

namespace landslide
{
EventBus& EventBus::instance()
{
    static EventBus bus;
    return bus;
}

void EventBus::AddListener(std::string_view eventName, EventCallback callback)
{
    // The first listener creates the signal; a callback already present is not added twice.
    if (Signal<>& listeners = m_map[eventName]; !listeners.Contains(callback))
        listeners.Add(std::move(callback));
}

void EventBus::RemoveListener(std::string_view eventName, const EventCallback& callback)
{
    if (Signal<>* listeners = m_map.Find(eventName))
        listeners->Remove(callback);
}

void EventBus::DispatchEvent(std::string_view eventName) const
{
    // Dispatching a name without listeners does nothing and adds no entry.
    if (const Signal<>* listeners = m_map.Find(eventName))
        (*listeners)();
}
}
