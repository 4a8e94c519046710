/*
 * Finds the fault window among the application's open windows, and reads, taps or photographs it.
 * Each call searches anew and keeps no pointer to a window that may have closed since. With none
 * open, the texts are empty, the tap does nothing and the screenshot gives false.
 */
#include "support/quick/FaultWindowProbe.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace landslide
{
namespace
{
constexpr const char* BUTTON = "okButton";

QQuickWindow* OpenFaultWindow()
{
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (auto* quick = qobject_cast<QQuickWindow*>(window);
            quick && quick->isVisible() && quick->findChild<QQuickItem*>(BUTTON))
            return quick;
    return nullptr;
}

// Goes depth first through the items as they are drawn, a parent before its children. The text
// type is matched by its class name and read as a property, which needs no private Qt header.
void CollectTexts(const QQuickItem& item, std::string& texts)
{
    if (item.inherits("QQuickText"))
        texts += item.property("text").toString().toStdString() + '\n';
    for (const QQuickItem* child : item.childItems())
        CollectTexts(*child, texts);
}

// Qt wants the buttons as they are after the event: the left one for a press, none for its
// release.
void SendMouse(QWindow& window, QEvent::Type type, QPointF point, Qt::MouseButtons held)
{
    QMouseEvent event(type, point, point, point, Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &event);
}
}

std::string FaultWindowProbe::Texts()
{
    std::string texts;
    if (const QQuickWindow* window = OpenFaultWindow())
        CollectTexts(*window->contentItem(), texts);
    return texts;
}

void FaultWindowProbe::TapButton()
{
    QQuickWindow* window = OpenFaultWindow();
    if (!window)
        return;
    const auto* button = window->findChild<QQuickItem*>(BUTTON);
    // From the button's own units to the window's: one of 100 by 40 is tapped at its point 50, 20.
    const QPointF centre = button->mapToScene({button->width() / 2, button->height() / 2});
    SendMouse(*window, QEvent::MouseButtonPress, centre, Qt::LeftButton);
    SendMouse(*window, QEvent::MouseButtonRelease, centre, Qt::NoButton);
}

bool FaultWindowProbe::SaveScreenshot(const std::filesystem::path& file)
{
    QQuickWindow* window = OpenFaultWindow();
    return window && window->grabWindow().save(QString::fromStdString(file));
}
}
