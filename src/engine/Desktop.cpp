/*
 * Hands links to the desktop's default handler and sends notifications over the D-Bus session bus,
 * each after its own check.
 */
#include "engine/Desktop.h"

#include "engine/time/Time.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

namespace landslide
{
void Desktop::OpenUrl(const std::string& url)
{
    const QUrl address(QString::fromStdString(url));
    if (!Time::IsManual() && (address.scheme() == "https" || address.scheme() == "http"))
        QDesktopServices::openUrl(address);
}

void Desktop::ShowNotification(const std::string& title, const std::string& message)
{
    if (Time::IsManual() || QGuiApplication::applicationState() == Qt::ApplicationActive)
        return;
    constexpr const char* SERVICE = "org.freedesktop.Notifications";
    constexpr int DEFAULT_TIMEOUT = -1;
    const QString heading = QString::fromStdString(title);
    QDBusMessage call = QDBusMessage::createMethodCall(SERVICE, "/org/freedesktop/Notifications", SERVICE, "Notify");
    // The order and types follow the Notify call: the 0U, unsigned as the signature demands,
    // replaces no earlier notification. The body is escaped because notification servers may read
    // it as markup.
    call.setArguments({heading, 0U, QString(), heading, QString::fromStdString(message).toHtmlEscaped(), QStringList(),
                       QVariantMap(), DEFAULT_TIMEOUT});
    // Sent without waiting for a reply, so the frame is not held up.
    QDBusConnection::sessionBus().send(call);
}
}
