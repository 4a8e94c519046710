#pragma once

#include "engine/resources/Assets.h"
#include "engine/scene/SceneObject.h"

#include <unordered_map>

namespace landslide
{
// Owns every scene object and runs their components' callbacks.
class Scene
{
public:
    Scene();
    ~Scene();

    static Scene& Current();

    // An object with nothing to draw.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

    // A copy of the template, named after it; without a parent it stands on the stage. Its components have been
    // bound and woken. An empty or broken template logs an error and gives none.
    static SceneObject* Instantiate(const Template& source, SceneObject* parent = nullptr);

    template<class T>
    static T* Instantiate(const Template& source, SceneObject* parent = nullptr)
    {
        const SceneObject* object = Instantiate(source, parent);
        return object ? object->GetComponent<T>() : nullptr;
    }

    static std::vector<SceneObject*> Roots();
    static std::vector<SceneObject*> Objects(Search search = Search::ActiveOnly);

    // The first active one.
    static SceneObject* FindByName(std::string_view name);
    static SceneObject* FindByTag(std::string_view tag);

    template<class T>
    static T* FindComponent(Search search = Search::ActiveOnly)
    {
        for (SceneObject* root : Current().m_roots)
            if (root->IsActiveSelf() || search == Search::IncludeInactive)
                if (T* match = root->GetComponentInChildren<T>(search))
                    return match;
        return nullptr;
    }

    template<class T>
    static std::vector<T*> FindComponents(Search search = Search::ActiveOnly)
    {
        std::vector<T*> matches;
        for (const SceneObject* object : Objects(search))
            if (T* match = object->GetComponent<T>())
                matches.push_back(match);
        return matches;
    }

    // At the end of the frame, destroys all that is not kept across scenes and builds the first scene again.
    static void Reload();
    static Signal<>& Loaded() { return Current().m_loaded; }

    // For the main loop.
    void Load(std::function<void()> build);
    void Update();
    void LateUpdate();
    void EndFrame();
    void NotifyPause(bool paused);
    void NotifyQuit();

private:
    friend class Component;
    friend class SceneObject;
    friend class ViewBuilder;

    SceneObject& Adopt(std::string name, std::unique_ptr<Visual> visual, SceneObject* parent);
    void StartNewComponents();
    void DestroyDoomed();
    void FreeDestroyed();
    std::vector<Ref<Component>> RunningComponents() const;

    std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> m_objects;
    std::vector<SceneObject*> m_roots;
    std::vector<Ref<Component>> m_starting;
    std::vector<Ref<Component>> m_updating;
    std::vector<Ref<Component>> m_lateUpdating;
    std::vector<Ref<SceneObject>> m_doomedObjects;
    std::vector<Ref<Component>> m_doomedComponents;
    std::vector<std::unique_ptr<Trackable>> m_destroyed;
    std::function<void()> m_build;
    Signal<> m_loaded;
    bool m_reloadWanted = false;
};
}
