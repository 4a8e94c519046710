/*
 * Places views under parents, keeps the coloured notification dots of a button in a row, and works
 * out and animates the scroll that brings a list item into view. New children go through
 * AddChildAndDontMove, which checks the parts and passes on the parent's layer; AddChild then
 * settles the position. Dots have no record of their own: they are found by name under their
 * parent, so each call works from the scene as it stands.
 */
#include "ui/UIUtil.h"

#include "core/assets/AssetBundleManager.h"
#include "engine/time/Time.h"
#include "ui/dialogs/DialogManager.h"

namespace landslide::UIUtil
{
namespace
{
constexpr float DOT_SPACING = 60;
constexpr float SCROLL_SPEED = 3;
constexpr float SCROLL_SNAP = 0.001f;

bool IsPresent(const Widget& widget, std::string_view role)
{
    if (!widget)
        Log::Warning("{} is null", role);
    return bool(widget);
}

void TakeLayer(const Widget& parent, const Widget& child)
{
    // Inactive objects are included, so that a part switched on later is already in the parent's
    // layer.
    for (SceneObject* object : child->Subtree(Search::IncludeInactive))
        object->layer = parent->layer;
}

Widget CreateDot(const Widget& parent, DotColor color)
{
    // The template's name is both the end of the asset path, as in views/gui/RedDot, and the name
    // that FindDot searches for, so the two must stay the same.
    const std::string path = fmt::format("views/gui/{}", GetDotTemplateName(color));
    return AddChild(parent, {AssetBundleManager::Load(path, AssetKind::Template)});
}
}

Widget AttachChild(const Widget& parent, const Widget& child, bool worldPositionStays)
{
    if (!IsPresent(parent, "parent") || !IsPresent(child, "child"))
        return {};
    // Read before the change of parent, which could move the child on the stage.
    const Vector2 place = child.stagePosition();
    child->SetParent(parent.object());
    if (worldPositionStays)
        child.SetStagePosition(place);
    TakeLayer(parent, child);
    return child;
}

Widget AddChild(const Widget& parent, const Template& source, bool worldPositionStays, int xOffset, int yOffset)
{
    const Widget child = AddChildAndDontMove(parent, source);
    const Vector2 place{static_cast<float>(xOffset), static_cast<float>(yOffset)};
    // With worldPositionStays the offsets are a stage position, so 0, 0 means the stage's origin.
    // Without it, 0, 0 leaves the place that the template gave.
    if (worldPositionStays)
        child.SetStagePosition(place);
    else if (place != Vector2())
        child.SetOffset(place);
    return child;
}

Widget AddChildAndDontMove(const Widget& parent, const Template& source)
{
    if (!source)
        Log::Warning("The view template reference is null.");
    if (!source || !IsPresent(parent, "parent"))
        return {};
    const Widget child = Scene::Instantiate(source, parent.object());
    if (child)
        TakeLayer(parent, child);
    return child;
}

void DestroyChildren(const Widget& parent)
{
    if (!parent)
        return;
    for (SceneObject* child : parent->children())
    {
        child->SetActive(false);
        child->Destroy();
    }
}

bool DoesUIHaveFocus()
{
    const DialogManager* dialogs = DialogManager::existing();
    return dialogs && dialogs->HasActiveDialog();
}

std::string_view GetDotTemplateName(DotColor color)
{
    return color == DotColor::Yellow ? "YellowDot" : color == DotColor::Green ? "GreenDot" : "RedDot";
}

Widget FindDot(const Widget& parent, DotColor color)
{
    return IsPresent(parent, "parent") ? parent->Find(GetDotTemplateName(color)) : nullptr;
}

bool HasVisibleNotificationDot(const Widget& parent, DotColor color)
{
    return FindDot(parent, color).IsActiveInHierarchy();
}

Widget SetNotificationDotVisibility(const Widget& parent, bool visible, DotColor color)
{
    if (!IsPresent(parent, "parent"))
        return {};
    Widget dot = FindDot(parent, color);
    // A dot exists or it does not, so a request that matches the present state changes nothing and
    // skips the new layout.
    if (visible == bool(dot))
        return dot;
    if (visible)
        dot = CreateDot(parent, color);
    else
        dot->DestroyImmediate();
    RefreshDotPositions(parent);
    return dot;
}

void RefreshDotPositions(const Widget& parent)
{
    // Only active dots take a slot. Red, yellow and green stand at 0, -60 and -120; without
    // yellow, green moves up to -60.
    float x = 0;
    for (const DotColor color : {DotColor::Red, DotColor::Yellow, DotColor::Green})
        if (const Widget dot = FindDot(parent, color); dot.IsActive())
            dot.SetOffset({std::exchange(x, x - DOT_SPACING), dot.offset().y});
}

float GetTargetHighlightedGridItemPosition(const Widget& gridItemToHighlight, const Widget& gridItemLayout,
                                           const ScrollView& gridItemScrollRect)
{
    if (!gridItemToHighlight || !gridItemLayout || !gridItemScrollRect)
        return 0;
    // The sizes read below depend on a finished layout.
    gridItemLayout.LayOut();
    const float content = gridItemLayout.size().y;
    const float window = gridItemScrollRect.size().y;
    // Distance of the item below the content's top edge, with y measured from the content's
    // middle.
    const float depth = content / 2 - gridItemToHighlight.position().y;
    if (depth <= window / 2 || content <= window)
        return 1;
    // With content 1000, window 400 and an item at y 100, depth is 400 and the result is 1 - 200 /
    // 600, about 0.67. An item near the end would go below 0 and is clamped. The test above also
    // keeps the divisor above zero.
    return Clamp01(1 - (depth - window / 2) / (content - window));
}

// Starts fast, and slows as the distance that is left shrinks.
Task ScrollToPosition(float targetPos, ScrollView gridItemScrollRect)
{
    const float start = gridItemScrollRect.verticalPosition();
    for (float t = 0; std::abs(Lerp(start, targetPos, t) - targetPos) >= SCROLL_SNAP;)
    {
        gridItemScrollRect.SetVerticalPosition(Lerp(start, targetPos, t));
        // Each step takes a share of what is left: at 0.1 seconds a frame, t goes 0, 0.3, 0.51. It
        // nears 1 without a fixed end, so SCROLL_SNAP ends the loop and the last call sets the
        // exact target.
        t = Clamp01(t + Time::DeltaTime() * SCROLL_SPEED * (1 - t));
        co_await NextFrame();
    }
    gridItemScrollRect.SetVerticalPosition(targetPos);
}
}
