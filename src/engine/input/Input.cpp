/*
 * Turns reports of the pointer and the keys into gesture signals and into state that can be asked
 * for during a frame. A press raises touchDown; enough travel makes it a swipe, and enough time
 * without one makes it a long tap, which a later swipe ends. The release ends whichever is running
 * before it raises touchReleased. One State holds it all, so a single pointer is followed at a
 * time. BeginFrame starts the long taps, and EndFrame forgets what went down in the frame.
 */
#include "engine/input/Input.h"

#include "engine/time/Time.h"

#include <set>

namespace landslide::Input
{
namespace
{
constexpr float SWIPE_THRESHOLD = 30;
constexpr double LONG_TAP_SECONDS = 0.5;

struct State
{
    Gesture gesture;
    std::optional<Vector2> mouse;
    bool down = false;
    bool wentDown = false;
    bool swiping = false;
    bool longTapping = false;
    double downAt = 0;
    std::set<std::string, std::less<>> keysDown;
    std::set<std::string, std::less<>> keysWentDown;
};

State state;

SwipeDirection DirectionOf(Vector2 travel)
{
    // A tie counts as vertical: travel of (5, 5) is Up, and (-40, 10) is Left.
    if (std::abs(travel.x) > std::abs(travel.y))
        return travel.x < 0 ? SwipeDirection::Left : SwipeDirection::Right;
    return travel.y < 0 ? SwipeDirection::Down : SwipeDirection::Up;
}

void EndLongTap()
{
    if (std::exchange(state.longTapping, false))
        longTapEnded(state.gesture);
}
}

bool PointerWentDown()
{
    return state.wentDown;
}

bool IsPointerDown()
{
    return state.down;
}

Vector2 PointerPosition()
{
    return state.gesture.position;
}

std::optional<Vector2> MousePosition()
{
    return state.mouse;
}

bool KeyWentDown(std::string_view key)
{
    return state.keysWentDown.contains(key);
}

bool IsKeyDown(std::string_view key)
{
    return state.keysDown.contains(key);
}

void PressPointer(Vector2 position, SceneObject* target)
{
    // A second press while one is down is ignored, and the first keeps its start and target.
    if (std::exchange(state.down, true))
        return;
    state.gesture = {.start = position, .position = position, .target = target};
    state.wentDown = true;
    state.downAt = Time::RealTime();
    touchDown(state.gesture);
}

void MovePointer(Vector2 position)
{
    Gesture& gesture = state.gesture;
    if (position == gesture.position)
        return;
    gesture.delta = position - std::exchange(gesture.position, position);
    gesture.length = (position - gesture.start).Length();
    // The position follows even with nothing down. Once swiping, a return to within the threshold
    // still raises swiped.
    if (!state.down || (!state.swiping && gesture.length < SWIPE_THRESHOLD))
        return;

    gesture.direction = DirectionOf(position - gesture.start);
    EndLongTap();
    if (!std::exchange(state.swiping, true))
        swipeStarted(gesture);
    swiped(gesture);
}

void ReleasePointer(Vector2 position)
{
    // The release point counts as a last move, so a flick with no move reported in between is
    // still a swipe.
    MovePointer(position);
    if (!std::exchange(state.down, false))
        return;
    EndLongTap();
    if (std::exchange(state.swiping, false))
        swipeEnded(state.gesture);
    touchReleased(state.gesture);
}

void MoveMouse(std::optional<Vector2> position)
{
    state.mouse = position;
}

void PressKey(const std::string& key)
{
    state.keysDown.insert(key);
    state.keysWentDown.insert(key);
    if (key == "Escape")
        backPressed();
}

void ReleaseKey(const std::string& key)
{
    state.keysDown.erase(key);
}

void BeginFrame()
{
    const bool heldStill = state.down && !state.swiping && Time::RealTime() - state.downAt >= LONG_TAP_SECONDS;
    if (heldStill && !std::exchange(state.longTapping, true))
        longTapStarted(state.gesture);
}

void EndFrame()
{
    // Cleared here and not on release, so a tap that begins and ends within one frame is still
    // seen.
    state.wentDown = false;
    state.keysWentDown.clear();
}

void Reset()
{
    // Gestures under way are dropped without their ending signals.
    state = {};
}
}
