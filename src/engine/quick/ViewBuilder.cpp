/*
 * Builds a running view from a template. Build creates the items, groups their drivers into one
 * binding per component, and makes scene objects with components attached; then it binds fields,
 * connects click handlers and wakes the components. The stages pass their results on through
 * m_bindings, m_partNames, m_objects and m_components, so their order matters. Problems in a
 * template are logged under its name, and building goes on unless there is no root item.
 */
#include "engine/quick/ViewBuilder.h"

#include "engine/quick/Driver.h"
#include "engine/quick/Stage.h"
#include "engine/quick/Variants.h"
#include "engine/quick/Visual.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"

#include <QQmlComponent>

#include <set>

namespace landslide
{
namespace
{
// An item without the property gives an empty string, which callers take as not set.
std::string TextProperty(const QQuickItem& item, const char* name)
{
    return item.property(name).toString().toStdString();
}

QVariantList Elements(const QVariant& field)
{
    // A single value counts as a list of one, so a field can be given one part or several in the
    // same way.
    const bool isList = field.typeId() == QMetaType::QVariantList || field.typeId() == QMetaType::QStringList;
    return isList ? field.toList() : QVariantList{field};
}

// QML keeps capital first letters for types.
std::string FieldKey(std::string_view name)
{
    // Component code may ask for "Title" while the template declares "title"; only the first
    // letter changes.
    return Strings::ToLower(name.substr(0, 1)).append(name.substr(1));
}
}

// One component, and the fields that its drivers declare.
class ViewBuilder::Binding : public Binder
{
public:
    Binding(const ViewBuilder& builder, Driver& driver)
        : item(driver.item()), type(driver.type.toStdString()), m_builder(builder)
    {
    }

    void Include(Driver& driver)
    {
        drivers.push_back(&driver);
        // When several drivers of one component set the same field, the last one included wins.
        for (const auto& [name, value] : driver.Fields())
            fields[name] = value;
    }

    void Bind()
    {
        Guarded([this] { target->Bind(*this); });
        // Take notes each name that the component asks for during Bind, so whatever is left over
        // is a field that the component does not know.
        for (const auto& [name, value] : fields)
            if (!m_taken.contains(name))
                Report("has no field", name);
        // Bind fills the handlers through AddHandler, so they can be handed to the drivers only
        // afterwards.
        for (Driver* driver : drivers)
            driver->handlers = handlers;
    }

    const QQuickItem* item;
    std::string type;
    std::vector<Driver*> drivers;
    StringMap<QVariant> fields;
    StringMap<Callback<const Json&>> handlers;
    Component* target = nullptr;

private:
    Component& component() const override { return *target; }

    std::vector<Slot> TakeSlots(std::string_view name, bool required) override
    {
        const QVariant* field = Take(name);
        // A missing part is reported only if it is required and no driver lists it as absent. The
        // result is an empty list in either case.
        if (!field && required && !IsMarkedAbsent(name))
            Report("is not given its part", name);

        std::vector<Slot> slots;
        for (const QVariant& element : field ? Elements(*field) : QVariantList())
            slots.push_back({Visual::ObjectOf(element.value<QQuickItem*>()), element.toString().toStdString()});
        return slots;
    }

    void TakeValue(std::string_view name, void* value, void (*read)(const Json&, void*)) override
    {
        // A field that no driver gives leaves the value as it was.
        if (const QVariant* field = Take(name))
            detail::ReadField({{name, ToJson(*field)}}, name, value, read);
    }

    void AddHandler(std::string_view name, Callback<const Json&> handler) override
    {
        handlers[name] = std::move(handler);
    }

    void ReportMismatch(std::string_view name) override { Report("cannot use what it is given as", name); }

    // The name is marked as taken even if there is no such field; the result is then null.
    const QVariant* Take(std::string_view name) { return fields.Find(*m_taken.insert(FieldKey(name)).first); }

    bool IsMarkedAbsent(std::string_view name) const
    {
        const auto marks = [&](const Driver* driver)
        { return driver->absent.contains(QString::fromUtf8(name), Qt::CaseInsensitive); };
        return std::ranges::any_of(drivers, marks);
    }

    void Report(std::string_view problem, std::string_view name) const
    {
        m_builder.Report(fmt::format("{} {} {}", type, problem, name));
    }

    const ViewBuilder& m_builder;
    std::set<std::string> m_taken;
};

ViewBuilder::ViewBuilder(const Template& source) : m_source(source) {}

ViewBuilder::~ViewBuilder() = default;

SceneObject* ViewBuilder::Build(SceneObject* parent)
{
    if (parent && !parent->IsAlive())
        return nullptr;
    QQuickItem* item = nullptr;
    const std::vector<Driver*> drivers = Driver::CreatedBy([&] { item = CreateItems(parent); });
    if (!item)
        return nullptr;

    PlanBindings(drivers);
    const Ref<SceneObject> root = CreateObjects(*item, parent, true);
    // The root may hang under an inactive parent that has no item to hide it, so its visibility is
    // worked out here.
    root->visual()->RefreshVisible();
    // Every component is attached before the first one is bound, because a field can refer to an
    // object anywhere in the view.
    for (Binding& binding : m_bindings)
        if (binding.target)
            binding.Bind();
    // Handlers are known only after Bind, so the clicks are connected in a pass of their own.
    for (SceneObject* object : m_objects)
        ConnectHandler(*object);
    // Components wake last, when their fields are filled and the handlers are connected.
    for (Component* component : m_components)
        component->Wake();
    return root.get();
}

QQuickItem* ViewBuilder::CreateItems(SceneObject* parent)
{
    if (!m_source)
    {
        Log::Error("There is no view template to instantiate.");
        return nullptr;
    }
    QQmlComponent& component = Stage::Current().Compile(m_source.file);
    QObject* created = component.isReady() ? component.beginCreate(qmlContext(&Stage::Current().root())) : nullptr;
    auto* item = qobject_cast<QQuickItem*>(created);
    // The parent is set between beginCreate and completeCreate, so bindings and completion
    // handlers already find the item in its place.
    if (item)
        item->setParentItem(&Visual::ContainerOf(parent));
    // Whatever beginCreate has made must be completed, even if it is no item and is deleted below.
    if (created)
        component.completeCreate();
    if (item)
        return item;
    Report(created ? "its root is no item" : component.errorString().toStdString());
    delete created;
    return nullptr;
}

void ViewBuilder::PlanBindings(const std::vector<Driver*>& drivers)
{
    // All typed drivers get a binding first, since a driver without a type may come before the one
    // whose component it adds to.
    for (Driver* driver : drivers)
        if (!driver->type.isEmpty())
            m_bindings.emplace_back(*this, *driver);

    // Each driver joins the first binding that fits its item and type; one without a type joins
    // the first of its item. Two drivers of type "Button" on one item make two bindings, but both
    // join the first, and the second stays empty and is removed.
    for (Driver* driver : drivers)
    {
        const auto serves = [&](const Binding& binding)
        {
            return binding.item == driver->item() &&
                   (driver->type.isEmpty() || binding.type == driver->type.toStdString());
        };
        if (const auto binding = std::ranges::find_if(m_bindings, serves); binding != m_bindings.end())
            binding->Include(*driver);
    }
    // A type that a template and its base both name is one component.
    m_bindings.remove_if([](const Binding& binding) { return binding.drivers.empty(); });

    for (const Binding& binding : m_bindings)
        for (const auto& [name, field] : binding.fields)
            for (const QVariant& element : Elements(field))
                if (const auto* part = element.value<QQuickItem*>(); part && part != binding.item)
                    m_partNames.emplace(part, name);
}

SceneObject* ViewBuilder::CreateObjects(QQuickItem& item, SceneObject* parent, bool isRoot)
{
    // The root is named after its template, up to any "@": "Dialog@Wide" gives "Dialog". Without
    // an "@" the whole name is kept.
    if (std::string name = isRoot ? m_source.name.substr(0, m_source.name.find('@')) : NameOf(item); !name.empty())
    {
        parent = &Scene::Current().Adopt(std::move(name), std::make_unique<Visual>(item, isRoot), parent);
        m_objects.push_back(parent);
        AttachComponents(item, *parent);
    }
    // An item without a name makes no object, so its children go under the nearest named item
    // around it.
    for (QQuickItem* child : item.childItems())
        CreateObjects(*child, parent, false);
    return parent;
}

// Empty for an item that is only layout.
std::string ViewBuilder::NameOf(const QQuickItem& item) const
{
    // The first source that gives a name wins: an item that serves as the field "title" and has a
    // component of type "Label" is called "title".
    if (!item.objectName().isEmpty())
        return item.objectName().toStdString();
    if (const auto part = m_partNames.find(&item); part != m_partNames.end())
        return part->second;
    if (const auto binding = std::ranges::find(m_bindings, &item, &Binding::item); binding != m_bindings.end())
        return binding->type;
    // A handler or a widget is enough to earn an object; ConnectHandler would not see the item
    // otherwise.
    const std::string handler = TextProperty(item, "handler");
    return handler.empty() ? TextProperty(item, "widget") : handler;
}

void ViewBuilder::AttachComponents(const QQuickItem& item, SceneObject& object)
{
    for (Binding& binding : m_bindings)
    {
        if (binding.item != &item)
            continue;
        for (const Driver* driver : binding.drivers)
            if (!driver->tag.isEmpty())
                object.tag = driver->tag.toStdString();
        // An unregistered type leaves the target null, and both binding and the search for
        // handlers skip such a binding.
        if (const auto* factory = Registry<ComponentFactory>::Find(binding.type))
            binding.target = m_components.emplace_back(&object.Attach(factory->create()));
        else
            Report("no component is registered as " + binding.type);
    }
}

void ViewBuilder::ConnectHandler(SceneObject& object) const
{
    const QQuickItem* item = object.visual()->item();
    const std::string name = TextProperty(*item, "handler");
    if (name.empty())
        return;
    // The search goes outward from the object itself, so the nearest component with a handler of
    // that name gets the click.
    for (const SceneObject* around = &object; around; around = around->parent())
        for (const Binding& binding : m_bindings)
            if (binding.target && &binding.target->object() == around && binding.handlers.contains(name))
            {
                // The handler is copied because the bindings go away with the builder. The
                // argument is read at each click, so the handler gets its current value.
                const auto handle = [item, handler = binding.handlers.at(name)]
                { handler(ToJson(item->property("argument"))); };
                return object.Event("clicked").Add(&object, handle);
            }
    Report("no component has the handler " + name);
}

void ViewBuilder::Report(std::string_view problem) const
{
    Log::Error("View template {}: {}.", m_source.name, problem);
}
}
