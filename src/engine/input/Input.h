#pragma once

#include "engine/base/Math.h"
#include "engine/scene/SceneObject.h"

#include <optional>

namespace landslide
{
enum class SwipeDirection
{
    None,
    Left,
    Right,
    Up,
    Down,
};

// One finger or the mouse, from going down until now. In stage units from the stage's centre, y up.
struct Gesture
{
    Vector2 start;
    Vector2 position;
    // Since the previous notice.
    Vector2 delta;
    SwipeDirection direction = SwipeDirection::None;
    float length = 0;
    // The topmost object where the gesture began.
    Ref<SceneObject> target;
};

// The gestures are seen everywhere, whatever widget also answers them.
namespace Input
{
inline Signal<const Gesture&> touchDown;
inline Signal<const Gesture&> touchReleased;
// A drag is a swipe: raised again and again once the finger has left the spot where it went down.
inline Signal<const Gesture&> swipeStarted;
inline Signal<const Gesture&> swiped;
inline Signal<const Gesture&> swipeEnded;
inline Signal<const Gesture&> longTapStarted;
inline Signal<const Gesture&> longTapEnded;

// Escape.
inline Signal<> backPressed;

bool PointerWentDown();
bool IsPointerDown();
Vector2 PointerPosition();
// Where a mouse is over the window, held or not, whatever is drawn there; none for a finger or a mouse gone outside.
std::optional<Vector2> MousePosition();

// Keys go by name: "A", "1", "F1", "Escape", "Space", "Left", "Shift", "Control", "Alt".
bool KeyWentDown(std::string_view key);
bool IsKeyDown(std::string_view key);

// For the window and the main loop.
void PressPointer(Vector2 position, SceneObject* target);
void MovePointer(Vector2 position);
void ReleasePointer(Vector2 position);
void MoveMouse(std::optional<Vector2> position);
void PressKey(const std::string& key);
void ReleaseKey(const std::string& key);
void BeginFrame();
void EndFrame();
void Reset();
}
}
