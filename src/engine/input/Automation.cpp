/*
 * Drives the stage by sending Qt events to its window. Input goes through Send, which lays the
 * stage out before delivery, so that an event meets the items where they now stand. Points arrive
 * in stage units and are turned into window positions first. Receiver and IsReachable put the
 * question the other way round: they find what a press would hit without sending one.
 */
#include "engine/input/Automation.h"

#include "engine/quick/Stage.h"
#include "engine/quick/Visual.h"
#include "engine/time/Time.h"

#include <QGuiApplication>

namespace landslide::Automation
{
namespace
{
// A move between a press and its release drags; any other move only points.
bool pressed = false;

void Send(QInputEvent&& event)
{
    Stage& stage = Stage::Current();
    stage.LayOut();
    // Seconds become the milliseconds that Qt's timestamps count in.
    event.setTimestamp(static_cast<quint64>(Time::RealTime() * 1000));
    QCoreApplication::sendEvent(&stage.window(), &event);
}

// `changed` is the button that caused the event and `held` is what is down after it: a press has
// the left button in both, a release in `changed` alone, and a move has no changed button.
void SendMouse(QEvent::Type type, Vector2 point, Qt::MouseButton changed, Qt::MouseButtons held)
{
    const QPointF position = Stage::Current().ToWindow(point);
    Send(QMouseEvent(type, position, position, position, changed, held, Qt::NoModifier));
}

int KeyCode(std::string_view key)
{
    static const StringMap<int> MODIFIERS{{"Shift", Qt::Key_Shift}, {"Control", Qt::Key_Control}, {"Alt", Qt::Key_Alt}};
    // A modifier's name alone is no key sequence to Qt, so those three come from the table and the
    // rest, such as "F1", are parsed.
    return MODIFIERS.ValueOr(key, QKeySequence(QString::fromUtf8(key))[0].key());
}

// A label's links would take a press, but no label has any.
bool TakesPresses(const QQuickItem& item)
{
    return item.acceptedMouseButtons().testFlag(Qt::LeftButton) && !item.inherits("QQuickText");
}
}

void Press(Vector2 point)
{
    // A window that was never shown has no focus to hand to a text field.
    QFocusEvent focus(QEvent::FocusIn);
    QCoreApplication::sendEvent(&Stage::Current().window(), &focus);
    pressed = true;
    SendMouse(QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton);
}

void Move(Vector2 point)
{
    SendMouse(QEvent::MouseMove, point, Qt::NoButton, pressed ? Qt::LeftButton : Qt::NoButton);
}

void Release(Vector2 point)
{
    pressed = false;
    SendMouse(QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton);
}

void Wheel(Vector2 point, int notches)
{
    const QPointF position = Stage::Current().ToWindow(point);
    // A notch is 120 in Qt's units, so -2 notches send -240, a turn towards the user.
    Send(QWheelEvent(position, position, {}, {0, notches * QWheelEvent::DefaultDeltasPerStep}, Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false));
}

void PressKey(std::string_view key, bool repeat)
{
    Send(QKeyEvent(QEvent::KeyPress, KeyCode(key), Qt::NoModifier, QString(), repeat));
}

void ReleaseKey(std::string_view key)
{
    Send(QKeyEvent(QEvent::KeyRelease, KeyCode(key), Qt::NoModifier));
}

void Type(std::string_view text)
{
    // The whole text rides on one press and release of an unknown key, as a text field inserts the
    // text that the press carries and needs no key code for it.
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        Send(QKeyEvent(type, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8(text)));
}

bool IsDrawn(const Widget& widget)
{
    const QQuickItem* item = widget && widget->visual() ? widget->visual()->item() : nullptr;
    return item && item->isVisible();
}

SceneObject* Receiver(Vector2 point)
{
    Stage& stage = Stage::Current();
    stage.LayOut();
    return Visual::ObjectAround(stage.ItemAt(stage.ToWindow(point), TakesPresses));
}

bool IsReachable(const Widget& widget)
{
    widget.LayOut();
    SceneObject* receiver = IsDrawn(widget) ? Receiver(widget.stagePosition()) : nullptr;
    // The last case lets a button's label count as reachable, since the button around it takes the
    // press. A Selectable inside a button does not pass that way: it, or something in it, has to
    // be hit.
    return receiver &&
           (receiver == widget.object() || receiver->IsDescendantOf(*widget.object()) ||
            (widget->IsDescendantOf(*receiver) && Widget(receiver).IsKind("Button") && !widget.IsKind("Selectable")));
}

void ResizeWindow(int width, int height)
{
    Stage::Current().Resize({width, height});
}

// Grabbing lays the window out and raises what a frame on screen raises before it is drawn, shown or not.
void Draw()
{
    Stage::Current().window().grabWindow();
}

bool SaveScreenshot(const std::filesystem::path& file)
{
    // The image format follows from the file's suffix; false means that the image could not be
    // written.
    return Stage::Current().window().grabWindow().save(QString::fromStdString(file));
}
}
