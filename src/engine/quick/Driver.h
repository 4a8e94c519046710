#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/base/Signal.h"
#include "engine/json/Json.h"

#include <QQmlParserStatus>
#include <QQuickItem>

namespace landslide
{
// In a template: names the component on the item that it is written in, and declares that component's fields.
class Driver : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(QString tag MEMBER tag)
    Q_PROPERTY(QStringList absent MEMBER absent)

public:
    // The drivers that the action creates, a base template's before those of the template that extends it.
    static std::vector<Driver*> CreatedBy(const std::function<void()>& action);

    QQuickItem* item() const { return m_item; }
    StringMap<QVariant> Fields() const;

    Q_INVOKABLE void call(const QString& handler, const QVariant& argument = {});

    QString type;
    QString tag;
    QStringList absent;
    StringMap<Callback<const Json&>> handlers;

private:
    void classBegin() override;
    void componentComplete() override {}

    QQuickItem* m_item = nullptr;
};
}
