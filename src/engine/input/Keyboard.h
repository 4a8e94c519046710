#pragma once

#include "engine/widgets/Widgets.h"

#include <functional>

// Enter, Tab and the arrows, as a desktop player expects them: Tab moves a ring among the buttons of the window in
// front, Enter presses the button in the ring or else the window's default, and the arrows scroll the list that the
// ring is in, or else the window's first list.
namespace landslide::Keyboard
{
struct FrontWindow
{
    Widget view;
    // What Enter presses while no button is in the ring; none for a window with no answer of its own.
    Button defaultButton;
};

// Asked at every key; the game sets it once. Without it the keys do nothing.
inline std::function<FrontWindow()> frontWindow;

// The button in the ring, while it is still in the window in front and can be reached; else none.
Button Focused();

// For the main loop: whether the key was one of these. Held down, Tab and the arrows go on, but Enter answers once: a
// held Enter would otherwise press the same button, or each answer that follows, many times a second.
bool PressKey(std::string_view key, bool repeat = false);
// Keeps the ring on its button as the button moves, and puts it away when the button goes.
void Update();
// A press of the pointer puts the ring away.
void PointerPressed();
void Reset();
}
