#pragma once

#include <string>

namespace landslide::Pictures
{
// Why the picture cannot be drawn as the game draws it, or nothing.
std::string WhyUnreadable(const std::string& file);
}
