#pragma once

#include <string>

// How the game reads a picture, and the content check with it: from a file of a bounded size, to a bounded size, and
// from that file alone.
namespace landslide::Pictures
{
// The longest side that a picture is drawn at, or read at.
constexpr int LARGEST_SIDE = 4096;

// Why the picture cannot be drawn as the game draws it, or nothing.
std::string WhyUnreadable(const std::string& file);
// How many documents the game has opened of the drawing, as each costs a parse, and at how many sizes and looks it has
// drawn a picture.
int TimesOpened(const std::string& file);
int TimesDrawn(const std::string& file);
}
