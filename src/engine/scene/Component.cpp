/*
 * Takes a component from waking to destruction and runs its delayed calls as tasks. RefreshRunning
 * combines its own flags with the object's activity and calls OnEnable or OnDisable when the
 * result changes. Start and the updates are left to the scene, in whose lists the component enters
 * itself.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scene.h"
#include "engine/widgets/Widget.h"

namespace landslide
{
namespace
{
Task Repeat(float delay, std::optional<float> period, std::function<void()> action)
{
    co_await Seconds(delay);
    Guarded(action);
    while (period)
    {
        co_await Seconds(*period);
        Guarded(action);
    }
}
}

Widget Component::view() const
{
    return m_object;
}

void Component::SetEnabled(bool enabled)
{
    m_enabled = enabled;
    RefreshRunning();
}

void Component::Destroy()
{
    Scene::Current().m_doomedComponents.emplace_back(this);
}

void Component::DestroyImmediate()
{
    if (std::exchange(m_dying, true))
        return;
    // With m_dying set this comes out as not running, so OnDisable precedes OnDestroy.
    RefreshRunning();
    if (m_awake)
        Guarded([this] { OnDestroy(); });
    MarkDestroyed();

    auto& siblings = m_object->m_components;
    const auto owner = std::ranges::find(siblings, this, &std::unique_ptr<Component>::get);
    // The scene keeps the memory until FreeDestroyed, so a component can destroy itself from its
    // own method.
    Scene::Current().m_destroyed.push_back(std::move(*owner));
    siblings.erase(owner);
}

TaskHandle Component::Invoke(float delay, std::function<void()> action)
{
    return StartTask(Repeat(delay, std::nullopt, std::move(action)));
}

TaskHandle Component::InvokeRepeating(float delay, float period, std::function<void()> action)
{
    return StartTask(Repeat(delay, period, std::move(action)));
}

void Component::Wake()
{
    if (m_dying)
        return;
    Scene& scene = Scene::Current();
    scene.m_updating.emplace_back(this);
    scene.m_lateUpdating.emplace_back(this);
    Guarded([this] { Awake(); });
    // Set after Awake, so that SetEnabled inside Awake does not bring OnEnable forward.
    m_awake = true;
    RefreshRunning();
}

void Component::RefreshRunning()
{
    const bool running = m_awake && m_enabled && !m_dying && m_object->IsActiveInHierarchy();
    // The new state is stored before the callback, so a nested call compares against it.
    if (std::exchange(m_running, running) == running)
        return;
    if (running && !m_started)
        Scene::Current().m_starting.emplace_back(this);
    Guarded([&] { running ? OnEnable() : OnDisable(); });
}
}
