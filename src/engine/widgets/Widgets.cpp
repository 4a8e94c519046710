/*
 * Holds the kit handles' methods that need a calculation, a layout pass or more than one property,
 * all built on Widget's access by name.
 */
#include "engine/widgets/Widgets.h"

#include <QtCore/qnamespace.h>

namespace landslide
{
Label::Letters Label::letters() const
{
    const Vector2 room = size();
    const Vector2 text{std::min(Get<float>("contentWidth"), room.x), std::min(Get<float>("contentHeight"), room.y)};
    const int alignment = Get<int>("horizontalAlignment");
    const float slack = room.x - text.x;
    // Text 80 wide in a label 200 wide leaves a slack of 120: aligned right, its centre is at 120
    // + 40 - 100 = 60, and centred at 0.
    const float left = alignment & Qt::AlignRight ? slack : alignment & Qt::AlignHCenter ? slack / 2 : 0;
    return {{left + text.x / 2 - room.x / 2, 0}, text};
}

Sprite Image::sprite() const
{
    const auto file = Get<std::string>("file");
    return file.empty() ? Sprite() : Sprite{Asset::FromFile(file)};
}

void ScrollView::SetVerticalPosition(float position) const
{
    LayOut();
    Call("moveVertically", {position});
}

void ScrollView::SetHorizontalPosition(float position) const
{
    LayOut();
    Call("moveHorizontally", {position});
}

void ScrollView::ScrollTo(const Widget& child) const
{
    // Without this, the positions below could be those from before the children were arranged. An
    // absent child gives a distance of zero.
    LayOut();
    const Vector2 distance = child ? child.stagePosition() - stagePosition() : Vector2();
    Call("moveBy", {distance.x, -distance.y});
}

void Layout::SetCellSize(Vector2 size) const
{
    Set("cellWidth", size.x);
    Set("cellHeight", size.y);
}
}
