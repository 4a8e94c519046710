#pragma once

#include "engine/base/TypeName.h"
#include "engine/tasks/Task.h"

namespace landslide
{
class Binder;
class SceneObject;
class Widget;

// A behaviour on a scene object. The scene owns it; everybody else holds a Ref.
class Component : public Trackable
{
public:
    SceneObject& object() const { return *m_object; }

    // The object as a widget, to show, place or animate it.
    Widget view() const;

    const std::string& GetTypeName() const { return TypeName(typeid(*this)); }

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return m_running; }

    // Removes this component alone, at the end of the frame or at once.
    void Destroy();
    void DestroyImmediate();

    // A task runs whether or not the object is active, and dies with the component.
    TaskHandle StartTask(Task task) { return Tasks::Start(*this, std::move(task)); }
    void StopAllTasks() { Tasks::StopAll(*this); }

    // In game time.
    TaskHandle Invoke(float delay, std::function<void()> action);
    TaskHandle InvokeRepeating(float delay, float period, std::function<void()> action);

protected:
    // Takes parts, values and handlers from the view template, before Awake. An override calls its base.
    virtual void Bind(Binder&) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    // Before the first frame in which the component is active.
    virtual void Start() {}
    virtual void OnDisable() {}
    // Work on destruction goes here, never in a destructor.
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Scene;
    friend class SceneObject;
    friend class ViewBuilder;

    // Reaching these defaults takes the component off the frame's list.
    virtual void Update() { m_updates = false; }
    virtual void LateUpdate() { m_lateUpdates = false; }

    void Wake();
    void RefreshRunning();

    SceneObject* m_object = nullptr;
    bool m_enabled = true;
    bool m_awake = false;
    bool m_running = false;
    bool m_started = false;
    bool m_dying = false;
    bool m_updates = true;
    bool m_lateUpdates = true;
};
}
