#pragma once

#include "engine/widgets/Widgets.h"

namespace landslide
{
// In the order in which they stand on a button, from the right.
enum class DotColor
{
    Red,
    Yellow,
    Green,
};

namespace UIUtil
{
// Each of these gives an absent widget, with a warning, when the parent, child or template is missing.
Widget AttachChild(const Widget& parent, const Widget& child, bool worldPositionStays = false);
Widget AddChild(const Widget& parent, const Template& source, bool worldPositionStays = false, int xOffset = 0,
                int yOffset = 0);
Widget AddChildAndDontMove(const Widget& parent, const Template& source);

template<class T>
T* AddChildComponent(const Widget& parent, const Template& source, bool worldPositionStays = false)
{
    return source ? AddChild(parent, source, worldPositionStays).GetComponent<T>() : nullptr;
}

// At the end of the frame; they are hidden at once, so that a list can be refilled in the same frame.
void DestroyChildren(const Widget& parent);

bool DoesUIHaveFocus();

std::string_view GetDotTemplateName(DotColor color);
Widget FindDot(const Widget& parent, DotColor color = DotColor::Red);
bool HasVisibleNotificationDot(const Widget& parent, DotColor color = DotColor::Red);
// The dot sits on the parent's top right corner.
Widget SetNotificationDotVisibility(const Widget& parent, bool visible, DotColor color = DotColor::Red);
void RefreshDotPositions(const Widget& parent);

// The vertical position, from 1 at the top to 0, that brings the item to the middle.
float GetTargetHighlightedGridItemPosition(const Widget& gridItemToHighlight, const Widget& gridItemLayout,
                                           const ScrollView& gridItemScrollRect);
Task ScrollToPosition(float targetPos, ScrollView gridItemScrollRect);
}
}
