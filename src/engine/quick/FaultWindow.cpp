/*
 * Builds a small window from QML text held in the source, shows one message in it and can block
 * the caller until it is gone. The constructor compiles the text with an engine of its own and
 * shows the window; Wait then runs a local event loop that ends when the window turns invisible.
 * The OK button, Return and Escape merely close the window, so they all end the wait through that
 * one visibility change.
 */
#include "engine/quick/FaultWindow.h"

#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

namespace landslide
{
namespace
{
// Plain Qt Quick and the game's colours: the kit's parts need a stage, which does not exist yet.
constexpr const char* VIEW = R"(
import QtQuick
import QtQuick.Window

Window {
    id: window

    property string message

    width: 560
    height: Math.max(240, heading.height + text.height + button.height + 96)
    minimumWidth: 360
    minimumHeight: 200
    title: "Landslide"
    color: "#fff4dc"

    Text {
        id: heading

        x: 24
        y: 24
        width: window.width - 48
        text: "Landslide cannot start"
        color: "#1b2140"
        font.pixelSize: 22
        font.bold: true
    }

    Text {
        id: text

        x: 24
        y: heading.y + heading.height + 16
        width: window.width - 48
        text: window.message.charAt(0).toUpperCase() + window.message.slice(1)
        textFormat: Text.PlainText
        // A path has no spaces to break at.
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        color: "#1b2140"
        font.pixelSize: 16
    }

    Rectangle {
        id: button

        objectName: "okButton"
        x: window.width - width - 24
        y: window.height - height - 24
        width: 120
        height: 44
        radius: 10
        color: area.pressed ? "#3d4c82" : "#2f6fd6"
        border.color: "#1b2140"
        border.width: 2

        Text {
            anchors.centerIn: parent
            text: "OK"
            color: "#ffffff"
            font.pixelSize: 18
            font.bold: true
        }

        MouseArea {
            id: area

            anchors.fill: parent
            onClicked: window.close()
        }
    }

    Item {
        focus: true
        Keys.onReturnPressed: window.close()
        Keys.onEscapePressed: window.close()
    }
}
)";
}

FaultWindow::FaultWindow(const std::string& message) : m_qml(std::make_unique<QQmlEngine>())
{
    // Needed only to create the window. The engine has to outlive the window, so it is the member
    // declared first and destroyed last.
    QQmlComponent component(m_qml.get());
    component.setData(VIEW, QUrl());
    // The message is set before the bindings are first evaluated. The cast gives null when
    // creation failed.
    m_window.reset(qobject_cast<QQuickWindow*>(
        component.createWithInitialProperties({{"message", QString::fromStdString(message)}})));
    if (!m_window)
        throw std::runtime_error(component.errorString().toStdString());
    m_window->show();
    m_window->requestActivate();
}

// Defined here because the header only declares the two classes, and the unique pointers need them
// complete to delete them.
FaultWindow::~FaultWindow() = default;

void FaultWindow::Wait()
{
    QEventLoop loop;
    // With the loop as context, the connection ends when the loop goes out of scope.
    QObject::connect(m_window.get(), &QWindow::visibleChanged, &loop,
                     [&loop](bool visible)
                     {
                         if (!visible)
                             loop.quit();
                     });
    // A window closed before this call sends no further change, and the loop would then never end.
    if (IsOpen())
        loop.exec();
}

bool FaultWindow::IsOpen() const
{
    return m_window->isVisible();
}
}
