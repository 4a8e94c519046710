/*
 * Keeps one button in focus and draws a ring around it. PressKey sorts a key into moving the
 * focus, pressing or scrolling, and each of these asks afresh which window is in front. A focused
 * button that is outside that window or out of reach counts as none. Update then drops such a
 * focus, or else scrolls the button into view and lays the ring over it, so it has to run as the
 * window changes. The ring is built at its first use.
 */
#include "engine/input/Keyboard.h"

#include "engine/input/Automation.h"
#include "engine/quick/Stage.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace landslide::Keyboard
{
namespace
{
// A quarter of the list's height a press: far enough to get on, near enough to keep the place.
constexpr float SCROLL_SHARE = 0.25f;
// Stage units between a button and its ring.
constexpr qreal MARGIN = 10;

// May still name a button that has left the window in front; Focused checks it before it is used.
Button focused;
QQuickItem* ring = nullptr;

FrontWindow Front()
{
    return frontWindow ? frontWindow() : FrontWindow();
}

// On top of everything on the stage.
QQuickItem& Ring()
{
    if (ring)
        return *ring;
    QQuickItem& root = Stage::Current().root();
    QQmlComponent component(qmlEngine(&root));
    // The inner rectangle reaches 6 units beyond the gold one with a border of 6, so the ink fills
    // exactly the strip around the gold.
    component.setData(R"(import QtQuick
        import Landslide
        Rectangle { color: "transparent"; border.width: 10; border.color: Theme.gold; radius: 24; z: 1000000; visible: false
            Rectangle { anchors.fill: parent; anchors.margins: -6; color: "transparent"; border.width: 6; border.color: Theme.ink; radius: 30 } })",
                      QUrl());
    ring = qobject_cast<QQuickItem*>(component.create(qmlContext(&root)));
    // Both parents are needed: the first deletes the ring with the root, the second has it drawn
    // there and placed in the root's coordinates.
    ring->setParent(&root);
    ring->setParentItem(&root);
    // The ring goes with the stage; a new stage builds a new one.
    QObject::connect(ring, &QObject::destroyed, [] { ring = nullptr; });
    return *ring;
}

void HideRing()
{
    if (ring)
        ring->setVisible(false);
}

bool InFront(const Button& button, const Widget& window)
{
    // The button may itself be the window. IsReachable comes last, as it lays out the stage and
    // runs a hit test.
    return button && window && (button->IsDescendantOf(*window.object()) || button.object() == window.object()) &&
           button.IsActiveInHierarchy() && Automation::IsReachable(button);
}

// The window's buttons that a tap could reach now, in the order that the window lists them.
std::vector<Button> Choices(const Widget& window)
{
    std::vector<Button> choices;
    for (const Button& button : window.FindAll<Button>())
        if (button.IsInView() && Automation::IsReachable(button))
            choices.push_back(button);
    return choices;
}

ScrollView ListAround(const Widget& widget)
{
    // The climb starts at the widget itself, so a list is its own answer, and of nested lists the
    // innermost wins.
    for (SceneObject* object = widget ? widget.object() : nullptr; object; object = object->parent())
        if (const ScrollView list = Widget(object).As<ScrollView>())
            return list;
    return {};
}

bool CanScroll(const ScrollView& list, bool vertical)
{
    // A list whose content fits has a range of 0 and is passed over, so that the key can go to
    // another list.
    return list && list.IsInView() &&
           (vertical ? list.Get<float>("rangeY") > 0 && list.Get<bool>("vertical")
                     : list.Get<float>("rangeX") > 0 && list.Get<bool>("horizontal"));
}

// The first press starts on the window's default answer, where it has one.
void MoveFocus(int step)
{
    const FrontWindow front = Front();
    const std::vector<Button> choices = Choices(front.view);
    if (choices.empty())
        return;
    const Button from = Focused();
    // The default answer is taken only if it is among the choices; one out of view or covered
    // leaves the start to the step's direction.
    if (!from && std::ranges::find(choices, front.defaultButton) != choices.end())
    {
        focused = front.defaultButton;
        return Update();
    }
    const auto at = std::ranges::find(choices, from);
    const int count = static_cast<int>(choices.size());
    // With no focus among the choices, a step forward starts at the first and a step back at the
    // last. Otherwise it wraps: of 4 choices, -1 from index 0 gives (0 - 1 + 4) % 4 = 3, where the
    // added count keeps the remainder from going negative.
    const int index = at == choices.end() ? (step > 0 ? 0 : count - 1)
                                          : (static_cast<int>(at - choices.begin()) + step + count) % count;
    focused = choices[static_cast<std::size_t>(index)];
    Update();
}

void Press(const Button& button)
{
    if (button)
        button.Call("press");
}

void Accept()
{
    const FrontWindow front = Front();
    if (const Button button = Focused())
        Press(button);
    else if (InFront(front.defaultButton, front.view))
        Press(front.defaultButton);
}

// The list that the ring is in, or else the window's first that can move that way.
void Scroll(bool vertical, float direction)
{
    ScrollView list = ListAround(Focused());
    if (!CanScroll(list, vertical))
    {
        list = {};
        for (const ScrollView& candidate : Front().view.FindAll<ScrollView>())
            if (CanScroll(candidate, vertical) && Automation::IsDrawn(candidate))
            {
                list = candidate;
                break;
            }
    }
    if (!list)
        return;
    // The direction gives the sign: in a list 800 high, Down moves by 200 and Up by -200.
    const float distance = list.Get<float>(vertical ? "height" : "width") * SCROLL_SHARE * direction;
    list.Call("moveBy", vertical ? JsonArray{0, distance} : JsonArray{distance, 0});
}
}

Button Focused()
{
    return InFront(focused, Front().view) ? focused : Button();
}

bool PressKey(std::string_view key, bool repeat)
{
    if (key == "Tab" || key == "Backtab")
        MoveFocus(key == "Tab" ? 1 : -1);
    else if (key == "Return" || key == "Enter")
    {
        // A repeated Enter does nothing but still returns true, so the caller does not take it for
        // an unhandled key.
        if (!repeat)
            Accept();
    }
    else if (key == "Up" || key == "Down")
        Scroll(true, key == "Down" ? 1 : -1);
    else if (key == "Left" || key == "Right")
        Scroll(false, key == "Right" ? 1 : -1);
    else
        return false;
    return true;
}

void Update()
{
    // With no focus there is no need to ask for the front window or to build the ring.
    if (!focused)
        return HideRing();
    const Button button = Focused();
    if (!button)
    {
        focused = {};
        return HideRing();
    }
    // Scrolling moves the button, so this comes before its placement is read.
    if (!button.IsInView())
        ListAround(button).ScrollTo(button);
    const Widget::Placement at = button.placement();
    QQuickItem& shown = Ring();
    QQuickItem& root = *shown.parentItem();
    // The placement is in scene units but the ring lies inside the scaled root: at a scale of 0.5,
    // a width of 100 becomes 200, and the margins make it 220.
    const QRectF around = QRectF(root.mapFromScene({at.x, at.y}), QSizeF(at.width, at.height) / root.scale())
                              .adjusted(-MARGIN, -MARGIN, MARGIN, MARGIN);
    shown.setPosition(around.topLeft());
    shown.setSize(around.size());
    shown.setVisible(true);
}

void PointerPressed()
{
    focused = {};
    HideRing();
}

void Reset()
{
    focused = {};
    HideRing();
}
}
