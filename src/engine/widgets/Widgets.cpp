#include "engine/widgets/Widgets.h"

namespace landslide
{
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
