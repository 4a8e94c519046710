#pragma once

#include "engine/scene/Scene.h"

#include <vector>

namespace landslide
{
// The managers that were created on first use, so that a hard restart can tear them down.
class ServiceSingletons
{
public:
    static inline std::vector<Ref<Component>> instances;
    static inline bool destroyAll = false;

    // Spared managers stay alive, but leave the list too.
    static void DestroyAllInstances(bool immediate, const std::vector<const Component*>& exceptions = {});
};

// The base of every manager: one instance, adopted from the scene or created on first use.
template<class T>
class ServiceSingleton : public Component
{
public:
    static T& instance()
    {
        if (T* manager = existing())
            return *manager;
        T& manager = Scene::Create(TypeName<T>()).template AddComponent<T>();
        m_instance = &manager;
        ServiceSingletons::instances.emplace_back(&manager);
        return manager;
    }

    // Never creates one: for OnDestroy, and for whatever else may run during a tear-down.
    static T* existing()
    {
        if (!m_instance)
            m_instance = Scene::FindComponent<T>();
        return m_instance.get();
    }

    // Starts one of the manager's tasks on the manager itself: `co_await GameManager::Run(&GameManager::PreRestart)`.
    template<class Operation, class... Args>
    static TaskHandle Run(Operation operation, Args&&... args)
    {
        return instance().StartTask((instance().*operation)(std::forward<Args>(args)...));
    }

    // Marks the places where a manager changes its own state; nothing needs to know.
    void SetDirty() {}

private:
    static inline Ref<T> m_instance;
};
}
