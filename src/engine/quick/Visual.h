#pragma once

#include "engine/base/Math.h"

#include <QMetaProperty>
#include <QPointer>
#include <QQuickItem>

#include <string>
#include <vector>

namespace landslide
{
class Placement;
class SceneObject;

// The Qt Quick item under a scene object.
class Visual
{
public:
    // A template's root owns its item; the other items go with their root.
    Visual(QQuickItem& item, bool owning);
    ~Visual();

    static SceneObject* ObjectOf(const QQuickItem* item);
    // The item's own object, else that of its nearest ancestor that has one.
    static SceneObject* ObjectAround(const QQuickItem* item);
    // The item in which the object's new children go.
    static QQuickItem& ContainerOf(const SceneObject* object);

    QQuickItem* item() const { return m_item; }
    const std::string& kind() const { return m_kind; }

    // Says whether the template has the item switched on.
    bool Adopt(SceneObject& object);
    void RefreshVisible();
    void SetDrawn(bool drawn);
    void MoveUnder(const SceneObject* parent);
    void Restack(const std::vector<SceneObject*>& siblings);

    // Invalid when the item has none of that name.
    QMetaProperty Property(const char* name);

    Vector2 offset() const;
    Vector2 scale() const;
    void Place(Vector2 offset, Vector2 scale);

private:
    QPointer<QQuickItem> m_item;
    const QQuickItem* m_key;
    bool m_owning;
    bool m_drawn = true;
    std::string m_kind;
    SceneObject* m_object = nullptr;
    Placement* m_placement = nullptr;
    std::vector<QMetaProperty> m_properties;
};
}
