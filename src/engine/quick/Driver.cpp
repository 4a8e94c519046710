/*
 * Collects the drivers that an action creates, reads the fields that a template declares on them,
 * and passes calls by name to their handlers. CreatedBy and classBegin work together through one
 * list pointer, which is null until an action runs.
 */
#include "engine/quick/Driver.h"

#include "engine/quick/Variants.h"

#include <QPointer>
#include <QQmlListReference>

namespace landslide
{
namespace
{
// Belongs to the innermost CreatedBy under way; drivers created in a nested one stay out of the
// outer list.
std::vector<QPointer<Driver>>* created = nullptr;

QVariant Plain(const QVariant& value)
{
    const QQmlListReference list(value);
    if (!list.isValid())
        return Unwrapped(value);
    QVariantList elements;
    for (qsizetype i = 0; i < list.count(); ++i)
        elements.append(QVariant::fromValue(list.at(i)));
    return elements;
}
}

std::vector<Driver*> Driver::CreatedBy(const std::function<void()>& action)
{
    std::vector<QPointer<Driver>> all;
    auto* outer = std::exchange(created, &all);
    action();
    created = outer;
    // A driver destroyed during the action has left a null pointer.
    std::erase(all, nullptr);
    return {all.begin(), all.end()};
}

StringMap<QVariant> Driver::Fields() const
{
    StringMap<QVariant> fields;
    // Starts past the properties of Driver itself and of QObject, which leaves those that the
    // template declares.
    for (int i = staticMetaObject.propertyCount(); i < metaObject()->propertyCount(); ++i)
        fields[metaObject()->property(i).name()] = Plain(metaObject()->property(i).read(this));
    return fields;
}

void Driver::call(const QString& handler, const QVariant& argument)
{
    if (const auto* callback = handlers.Find(handler.toStdString()))
        Guarded([&] { (*callback)(ToJson(argument)); });
    else
        Log::Error("{} has no handler {}.", type.toStdString(), handler.toStdString());
}

// The parent is still the item that encloses it in the text; a default property may move it afterwards.
void Driver::classBegin()
{
    m_item = qobject_cast<QQuickItem*>(parent());
    if (created)
        created->emplace_back(this);
}
}
