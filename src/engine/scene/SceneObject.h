#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace landslide
{
class Visual;

enum class Search
{
    ActiveOnly,
    IncludeInactive,
};

// A node of the scene. Every item of a view template that has a name, a driver or a widget kind, or that is handed to
// a driver as a part, is one; the items between them are only layout.
class SceneObject final : public Trackable
{
public:
    ~SceneObject() override;

    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    std::string tag;
    int layer = 0;

    bool IsActiveSelf() const { return m_active; }
    bool IsActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    SceneObject* parent() const { return m_parent; }
    // A copy, so that the walk may destroy or move what it visits.
    std::vector<SceneObject*> children() const { return m_children; }
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    SceneObject* GetChild(int index) const;
    // A child by name, or a descendant by a path of names joined with "/".
    SceneObject* Find(std::string_view path) const;
    SceneObject* FindDescendant(std::string_view name) const;
    bool IsDescendantOf(const SceneObject& ancestor) const;

    // Makes this the parent's last child, keeping its local layout.
    void SetParent(SceneObject* parent);
    // Among the siblings not yet destroyed, so that a list filled again in the frame it was emptied counts from 0.
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // At the end of the frame, or at once. Either way the memory lasts until the end of the frame.
    void Destroy();
    void DestroyImmediate();

    // Holds while the object has no parent.
    void KeepAcrossScenes() { m_kept = true; }

    // Runs the component's Awake before it returns.
    template<class T, class... Args>
    T& AddComponent(Args&&... args)
    {
        return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    Component& AddComponent(std::unique_ptr<Component> component);
    std::vector<Component*> components() const;

    // T may also be an interface.
    template<class T>
    T* GetComponent() const
    {
        for (const auto& component : m_components)
            if (auto* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }

    // These three look at the object itself first.
    template<class T>
    std::vector<T*> GetComponentsInChildren(Search search = Search::ActiveOnly)
    {
        std::vector<T*> matches;
        for (const SceneObject* object : Subtree(search))
            for (const auto& component : object->m_components)
                if (auto* match = dynamic_cast<T*>(component.get()))
                    matches.push_back(match);
        return matches;
    }

    template<class T>
    T* GetComponentInChildren(Search search = Search::ActiveOnly)
    {
        if (T* own = GetComponent<T>())
            return own;
        for (SceneObject* child : m_children)
            if (child->m_active || search == Search::IncludeInactive)
                if (T* match = child->GetComponentInChildren<T>(search))
                    return match;
        return nullptr;
    }

    template<class T>
    T* GetComponentInParent() const
    {
        T* own = GetComponent<T>();
        return own || !m_parent ? own : m_parent->GetComponentInParent<T>();
    }

    // The object and its descendants, depth first. ActiveOnly leaves out the branches that are switched off.
    std::vector<SceneObject*> Subtree(Search search = Search::ActiveOnly);

    // What the object's item reports by name, such as "clicked".
    Signal<>& Event(std::string_view name) { return m_events[name]; }

    // For the engine: the item that the object stands on; none for a manager's object.
    Visual* visual() const { return m_visual.get(); }

private:
    friend class Component;
    friend class Scene;
    friend class ViewBuilder;

    SceneObject(std::string name, std::unique_ptr<Visual> visual);

    Component& Attach(std::unique_ptr<Component> component);
    void Link(SceneObject* parent);
    void Unlink();
    std::vector<SceneObject*>& Siblings() const;
    void RefreshActive();
    void CollectSubtree(Search search, std::vector<SceneObject*>& objects);

    std::string m_name;
    std::unique_ptr<Visual> m_visual;
    SceneObject* m_parent = nullptr;
    std::vector<SceneObject*> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    StringMap<Signal<>> m_events;
    bool m_active = true;
    bool m_activeInHierarchy = true;
    bool m_kept = false;
    bool m_dying = false;
    bool m_doomed = false;
};
}
