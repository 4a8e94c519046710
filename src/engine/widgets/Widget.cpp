/*
 * Turns calls on a handle into operations on the Qt Quick item behind its scene object. Methods
 * that touch the item resolve it through ItemOf and do nothing, or return a neutral value, when
 * there is none. Positions move between Qt's space, with its origin at the top left and y down,
 * the parent's, measured from its centre with y up, and the stage's, which Stage::Current()
 * converts to and from the window. Template properties and functions are looked up by name at run
 * time through Qt's meta-object system, and their values cross as Json and QVariant.
 */
#include "engine/widgets/Widget.h"

#include "engine/quick/Stage.h"
#include "engine/quick/Variants.h"
#include "engine/quick/Visual.h"

namespace landslide
{
namespace
{
QQuickItem* ItemOf(const Widget& widget)
{
    return widget && widget->visual() ? widget->visual()->item() : nullptr;
}

// From the centre of its parent to where the template's layout puts its own.
Vector2 RestPosition(const QQuickItem& item)
{
    // An item 20 by 10 at (30, 40) in a parent 100 by 100 has its centre at (40, 45), which gives
    // (-10, 5). The item must have a parent, and its own x and y must leave the offset out, since
    // position() adds that afterwards.
    const QPointF centre = item.position() + QPointF(item.width(), item.height()) / 2;
    const QSizeF room = item.parentItem()->size();
    return {static_cast<float>(centre.x() - room.width() / 2), static_cast<float>(room.height() / 2 - centre.y())};
}

QMetaProperty PropertyOf(const Widget& widget, const char* name)
{
    // An absent widget is expected and stays silent, while a missing property on a present one is
    // logged. Both give an invalid property, which the caller must test for.
    if (!ItemOf(widget))
        return {};
    const QMetaProperty property = widget->visual()->Property(name);
    if (!property.isValid())
        Log::Error("{} has no property {}.", widget->name(), name);
    return property;
}

QMetaMethod FunctionOf(const QQuickItem& item, const char* name, std::size_t argumentCount)
{
    const QMetaObject& type = *item.metaObject();
    // Qt numbers inherited methods first, so searching from the end lets a template's own function
    // win over a base type's with the same name and argument count.
    for (int i = type.methodCount() - 1; i >= 0; --i)
        if (type.method(i).name() == name && type.method(i).parameterCount() == static_cast<int>(argumentCount))
            return type.method(i);
    return {};
}

// A parameter with no declared type takes the variant itself.
void* Storage(QVariant& value, QMetaType type)
{
    if (type == QMetaType::fromType<QVariant>())
        return &value;
    if (type.id() == QMetaType::Void)
        return nullptr;
    // The return slot arrives invalid, and this gives it a default value of the right type for the
    // call to write into. The pointer returned leads into `value`, which must not move or change
    // type before the call is over.
    value.convert(type);
    return value.data();
}
}

bool Widget::IsActive() const
{
    return m_object && m_object->IsActiveSelf();
}

bool Widget::IsActiveInHierarchy() const
{
    return m_object && m_object->IsActiveInHierarchy();
}

void Widget::SetActive(bool active) const
{
    if (m_object)
        m_object->SetActive(active);
}

void Widget::Destroy() const
{
    if (m_object)
        m_object->Destroy();
}

float Widget::alpha() const
{
    const QQuickItem* item = ItemOf(*this);
    return item ? static_cast<float>(item->opacity()) : 1;
}

void Widget::SetAlpha(float alpha) const
{
    if (QQuickItem* item = ItemOf(*this))
        item->setOpacity(alpha);
}

void Widget::SetBlocksInput(bool blocks) const
{
    // Qt gives no pointer events to a disabled item or its descendants, so false lets a tap
    // through to what lies behind.
    if (QQuickItem* item = ItemOf(*this))
        item->setEnabled(blocks);
}

void Widget::SetDrawn(bool drawn) const
{
    if (ItemOf(*this))
        m_object->visual()->SetDrawn(drawn);
}

Color Widget::color() const
{
    return Get<Color>("color");
}

void Widget::SetColor(Color color) const
{
    Set("color", color);
}

Vector2 Widget::scale() const
{
    return ItemOf(*this) ? m_object->visual()->scale() : Vector2{1, 1};
}

void Widget::SetScale(float scale) const
{
    SetScale({scale, scale});
}

void Widget::SetScale(Vector2 scale) const
{
    // Place takes offset and scale together, so this setter and SetOffset each pass on the current
    // value of the other.
    if (ItemOf(*this))
        m_object->visual()->Place(offset(), scale);
}

float Widget::rotation() const
{
    const QQuickItem* item = ItemOf(*this);
    // Qt counts positive angles clockwise, hence the change of sign here and in SetRotation.
    return item ? static_cast<float>(-item->rotation()) : 0;
}

void Widget::SetRotation(float degrees) const
{
    if (QQuickItem* item = ItemOf(*this))
        item->setRotation(-degrees);
}

Vector2 Widget::size() const
{
    const QQuickItem* item = ItemOf(*this);
    return item ? Vector2{static_cast<float>(item->width()), static_cast<float>(item->height())} : Vector2();
}

void Widget::SetSize(Vector2 size) const
{
    if (QQuickItem* item = ItemOf(*this))
        item->setSize({size.x, size.y});
}

Vector2 Widget::offset() const
{
    return ItemOf(*this) ? m_object->visual()->offset() : Vector2();
}

void Widget::SetOffset(Vector2 offset) const
{
    if (ItemOf(*this))
        m_object->visual()->Place(offset, scale());
}

Vector2 Widget::position() const
{
    const QQuickItem* item = ItemOf(*this);
    return item ? RestPosition(*item) + offset() : Vector2();
}

void Widget::SetPosition(Vector2 position) const
{
    if (const QQuickItem* item = ItemOf(*this))
        SetOffset(position - RestPosition(*item));
}

Vector2 Widget::stagePosition() const
{
    const QQuickItem* item = ItemOf(*this);
    return item ? Stage::Current().FromWindow(item->mapToScene({item->width() / 2, item->height() / 2})) : Vector2();
}

Vector2 Widget::StagePositionOf(Vector2 point) const
{
    const QQuickItem* item = ItemOf(*this);
    // The point has y up and the item y down: (0, 10) on an item 40 high lies 20 - 10 = 10 below
    // its top edge.
    return item ? Stage::Current().FromWindow(
                      item->mapToScene({item->width() / 2 + point.x, item->height() / 2 - point.y}))
                : Vector2();
}

void Widget::SetStagePosition(Vector2 position) const
{
    const QQuickItem* item = ItemOf(*this);
    if (!item)
        return;
    const QQuickItem& parent = *item->parentItem();
    const QPointF point = parent.mapFromScene(Stage::Current().ToWindow(position));
    // Mapping into the parent has undone the turns and scales above this item; what remains is to
    // go from the parent's top left with y down to its centre with y up.
    SetPosition(
        {static_cast<float>(point.x() - parent.width() / 2), static_cast<float>(parent.height() / 2 - point.y())});
}

bool Widget::ContainsStagePoint(Vector2 point) const
{
    const QQuickItem* item = ItemOf(*this);
    // The point is brought into the item's own space, so the test holds for a turned or scaled
    // item too.
    return item && item->contains(item->mapFromScene(Stage::Current().ToWindow(point)));
}

bool Widget::IsInView() const
{
    const Placement at = placement();
    // A window 800 high accepts anything that overlaps the span from -200 to 1000. A hidden or
    // absent widget has an all-zero placement, and QRectF::intersects is false for a rectangle
    // without size.
    const float margin = at.windowHeight / 4;
    return QRectF(at.x, at.y, at.width, at.height)
        .intersects(QRectF(0, -margin, at.windowWidth, at.windowHeight + 2 * margin));
}

Widget::Placement Widget::placement() const
{
    const QQuickItem* item = ItemOf(*this);
    if (!item || !item->isVisible() || !item->window())
        return {};
    // For a turned item this is the upright box around it, which can be larger than the item.
    const QRectF rect = item->mapRectToScene(item->boundingRect());
    const QSizeF window = item->window()->contentItem()->size();
    const auto f = [](qreal value) { return static_cast<float>(value); };
    return {f(rect.x()), f(rect.y()), f(rect.width()), f(rect.height()), f(window.width()), f(window.height())};
}

void Widget::LayOut() const
{
    if (ItemOf(*this))
        Stage::Current().LayOut();
}

Json Widget::Call(const char* function, const JsonArray& arguments) const
{
    QQuickItem* item = ItemOf(*this);
    if (!item)
        return nullptr;
    const QMetaMethod method = FunctionOf(*item, function, arguments.size());
    if (!method.isValid())
    {
        Log::Error("{} has no function {} of {} arguments.", m_object->name(), function, arguments.size());
        return nullptr;
    }

    // Sized once, because `frame` keeps pointers into the elements and growth would move them.
    // Slot 0 is for the return value, and argument i goes into slot i + 1, the order Qt's metacall
    // expects.
    std::vector<QVariant> values(arguments.size() + 1);
    std::vector<void*> frame{Storage(values[0], method.returnMetaType())};
    for (int i = 0; i < method.parameterCount(); ++i)
        frame.push_back(Storage(values[i + 1] = ToVariant(arguments[i]), method.parameterMetaType(i)));
    QMetaObject::metacall(item, QMetaObject::InvokeMetaMethod, method.methodIndex(), frame.data());
    return ToJson(values[0]);
}

Signal<>& Widget::Event(std::string_view name) const
{
    // A reference has to be returned even without an object, so absent widgets share this signal.
    // It is cleared at each call so that handlers connected to it do not pile up.
    static Signal<> unheard;
    unheard.Clear();
    return m_object ? m_object->Event(name) : unheard;
}

bool Widget::IsKind(std::string_view kind) const
{
    // The empty kind is that of a plain Widget and fits any object that exists, even one without a
    // visual.
    if (!m_object || kind.empty())
        return bool(m_object);
    const std::string_view own = m_object->visual() ? std::string_view(m_object->visual()->kind()) : "";
    // No single item kind stands behind this name; it covers the four that the player operates.
    if (kind == "Selectable")
        return own == "Button" || own == "Toggle" || own == "Slider" || own == "TextField";
    return own == kind;
}

void Widget::SetProperty(const char* name, const Json& value) const
{
    const QMetaProperty property = PropertyOf(*this, name);
    if (!property.isValid())
        return;
    // The property's declared type decides, not the value: a QColor has to be built from a Color,
    // and the rest take the general conversion.
    const bool isColor = property.typeId() == QMetaType::QColor;
    if (!property.write(ItemOf(*this), isColor ? ToQColor(FromJson<Color>(value)) : ToVariant(value)))
        Log::Error("Property {} of {} cannot be set to {}.", name, m_object->name(), FormatJson(value));
}

Json Widget::GetProperty(const char* name) const
{
    const QMetaProperty property = PropertyOf(*this, name);
    // The null Json is what makes Get return T{} for an absent widget or an unknown name.
    return property.isValid() ? ToJson(property.read(ItemOf(*this))) : Json();
}
}
