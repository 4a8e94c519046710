/*
 * Links scene objects to their Qt Quick items: it finds the object of an item, and sets the item's
 * parent, visibility, stacking and placement. A map shared by all Visuals leads from an item to
 * its Visual; the constructor adds the entry and the destructor removes it. Adopt must set the
 * object before lookups or visibility changes use it. Items can disappear first, so many methods
 * check for that.
 */
#include "engine/quick/Visual.h"

#include "engine/quick/QuickInternals.h"
#include "engine/quick/Stage.h"
#include "engine/scene/SceneObject.h"

#include <QMatrix4x4>

namespace landslide
{
// Moves and scales an item on top of its template's layout, so that no anchor or binding is disturbed.
class Placement : public QQuickTransform
{
public:
    explicit Placement(QQuickItem& item) : QQuickTransform(&item), m_item(item)
    {
        appendToItem(&item);
        // The transform origin depends on the item's size, so a resize has to apply the matrix
        // again.
        connect(&item, &QQuickItem::widthChanged, this, &Placement::update);
        connect(&item, &QQuickItem::heightChanged, this, &Placement::update);
    }

    void Set(Vector2 newOffset, Vector2 newScale)
    {
        if (offset == newOffset && scale == newScale)
            return;
        offset = newOffset;
        scale = newScale;
        update();
    }

    void applyTo(QMatrix4x4* matrix) const override
    {
        // A point is taken relative to the origin, scaled, and moved back with the offset, whose y
        // points up while the item's points down. With origin (50, 20), offset (10, 5) and scale
        // 2, the point (60, 20) lands on (80, 15).
        const QVector3D origin(m_item.transformOriginPoint());
        matrix->translate(origin + QVector3D(offset.x, -offset.y, 0));
        matrix->scale(scale.x, scale.y);
        matrix->translate(-origin);
    }

    Vector2 offset;
    Vector2 scale{1, 1};

private:
    QQuickItem& m_item;
};

namespace
{
std::unordered_map<const QQuickItem*, const Visual*> visuals;
}

Visual::Visual(QQuickItem& item, bool owning)
    : m_item(&item), m_key(&item), m_owning(owning), m_kind(item.property("widget").toString().toStdString())
{
    visuals[m_key] = this;
}

Visual::~Visual()
{
    // A later Visual for the same item may have replaced the entry, which must then stay. The key
    // is used because m_item may be null by now.
    if (const auto entry = visuals.find(m_key); entry != visuals.end() && entry->second == this)
        visuals.erase(entry);
    if (m_owning)
        delete m_item;
}

SceneObject* Visual::ObjectOf(const QQuickItem* item)
{
    const auto entry = visuals.find(item);
    const Visual* visual = entry == visuals.end() ? nullptr : entry->second;
    return visual && visual->m_item && visual->m_object->IsAlive() ? visual->m_object : nullptr;
}

SceneObject* Visual::ObjectAround(const QQuickItem* item)
{
    for (; item; item = item->parentItem())
        if (SceneObject* object = ObjectOf(item))
            return object;
    return nullptr;
}

QQuickItem& Visual::ContainerOf(const SceneObject* object)
{
    if (!object)
        return Stage::Current().root();
    QQuickItem* item = object->visual() ? object->visual()->item() : nullptr;
    // An object without an item passes its children on to the container of its parent, and in the
    // end to the stage's root.
    if (!item)
        return ContainerOf(object->parent());
    // An item with a contentItem takes children in there rather than directly.
    auto* content = item->property("contentItem").value<QQuickItem*>();
    return content ? *content : *item;
}

bool Visual::Adopt(SceneObject& object)
{
    m_object = &object;
    return QuickInternals::IsVisibleItself(*m_item);
}

void Visual::RefreshVisible()
{
    // A parent with no item cannot hide this one by itself.
    const SceneObject* parent = m_object->parent();
    // Qt hides child items along with their parent item, so the whole hierarchy is asked only
    // where the parent has no item.
    const bool active = parent && !parent->visual() ? parent->IsActiveInHierarchy() : true;
    if (m_item)
        m_item->setVisible(m_drawn && active && m_object->IsActiveSelf());
}

void Visual::SetDrawn(bool drawn)
{
    if (std::exchange(m_drawn, drawn) != drawn)
        RefreshVisible();
}

void Visual::MoveUnder(const SceneObject* parent)
{
    if (!m_item)
        return;
    QQuickItem& container = ContainerOf(parent);
    m_item->setParentItem(&container);
    // Setting the same parent again does not change the order, so the item is moved to the top
    // explicitly. It cannot be stacked after itself, hence the test.
    if (QQuickItem* last = container.childItems().last(); last != m_item)
        m_item->stackAfter(last);
    container.polish();
    RefreshVisible();
}

void Visual::Restack(const std::vector<SceneObject*>& siblings)
{
    if (!m_item)
        return;
    bool passed = false;
    // The item goes after each sibling that precedes it, then before the first that follows. For
    // A, this, B, C it is put after A and before B, and C is not touched. Siblings in another
    // container are skipped, as stacking needs a common parent item.
    for (const SceneObject* sibling : siblings)
    {
        QQuickItem* other = sibling->visual() ? sibling->visual()->item() : nullptr;
        if (sibling == m_object)
            passed = true;
        else if (other && other->parentItem() == m_item->parentItem())
        {
            passed ? m_item->stackBefore(other) : m_item->stackAfter(other);
            if (passed)
                break;
        }
    }
    m_item->parentItem()->polish();
}

QMetaProperty Visual::Property(const char* name)
{
    for (const QMetaProperty& property : m_properties)
        if (std::strcmp(property.name(), name) == 0)
            return property;
    const QMetaObject* type = m_item->metaObject();
    const int index = type->indexOfProperty(name);
    // Found properties are kept for the next call; an unknown name gives an invalid property and
    // is looked up anew each time.
    return index < 0 ? QMetaProperty() : m_properties.emplace_back(type->property(index));
}

Vector2 Visual::offset() const
{
    return m_placement ? m_placement->offset : Vector2();
}

Vector2 Visual::scale() const
{
    return m_placement ? m_placement->scale : Vector2{1, 1};
}

void Visual::Place(Vector2 offset, Vector2 scale)
{
    // The transform is created at the first placement and belongs to the item. Until then offset()
    // and scale() report no change.
    if (!m_placement)
        m_placement = new Placement(*m_item);
    m_placement->Set(offset, scale);
}
}
