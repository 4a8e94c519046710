/*
 * Declares the builder that turns a template into a running view, in private steps that share
 * their results through the member containers.
 */
#pragma once

#include "engine/resources/Assets.h"
#include "engine/scene/SceneObject.h"

#include <list>
#include <unordered_map>

class QQuickItem;

namespace landslide
{
class Driver;

// Makes one copy of a view template: its items, their scene objects, and the components that drive them.
class ViewBuilder
{
public:
    explicit ViewBuilder(const Template& source);
    // Defined where Binding is complete, as destroying the list requires.
    ~ViewBuilder();

    // Null if the parent is no longer alive or no item could be created.
    SceneObject* Build(SceneObject* parent);

private:
    class Binding;

    QQuickItem* CreateItems(SceneObject* parent);
    void PlanBindings(const std::vector<Driver*>& drivers);
    SceneObject* CreateObjects(QQuickItem& item, SceneObject* parent, bool isRoot);
    std::string NameOf(const QQuickItem& item) const;
    void AttachComponents(const QQuickItem& item, SceneObject& object);
    void ConnectHandler(SceneObject& object) const;
    void Report(std::string_view problem) const;

    const Template& m_source;
    // Build adds to these containers without clearing them, so a builder serves for one copy.
    std::list<Binding> m_bindings;
    std::unordered_map<const QQuickItem*, std::string> m_partNames;
    std::vector<SceneObject*> m_objects;
    std::vector<Component*> m_components;
};
}
