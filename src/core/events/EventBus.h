#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/base/Signal.h"

namespace landslide
{
using EventCallback = Callback<>;

namespace StandardEventKeys
{
constexpr std::string_view GAME_INITIALIZED = "Standard.GAME_INITIALIZED";
}

// The few moments that unrelated features react to. It outlives a hard restart; the listeners that die in one drop out.
class EventBus
{
public:
    static EventBus& instance();

    void AddListener(std::string_view eventName, EventCallback callback);
    void RemoveListener(std::string_view eventName, const EventCallback& callback);
    void DispatchEvent(std::string_view eventName) const;

private:
    StringMap<Signal<>> m_map;
};
}
