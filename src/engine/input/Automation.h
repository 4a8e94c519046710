#pragma once

#include "engine/widgets/Widget.h"

#include <filesystem>

// Operates the window as a player does, with real events; for tests and tools. Points are in stage units.
namespace landslide::Automation
{
void Press(Vector2 point);
// Drags while pressed, and otherwise only points, as a mouse hovers.
void Move(Vector2 point);
void Release(Vector2 point);
void Wheel(Vector2 point, int notches);
// A repeat is what a key held down sends after its first press.
void PressKey(std::string_view key, bool repeat = false);
void ReleaseKey(std::string_view key);
void Type(std::string_view text);

// It and all that it is in are switched on and drawn.
bool IsDrawn(const Widget& widget);

// What a press at the point would go to.
SceneObject* Receiver(Vector2 point);

// A press on its centre would go to it, to something in it, or to the button that it is on.
bool IsReachable(const Widget& widget);

// In pixels.
void ResizeWindow(int width, int height);
// Lays the window out and draws it once, as the screen would, even while it is not shown.
void Draw();
bool SaveScreenshot(const std::filesystem::path& file);
}
