#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace landslide
{
// Starts the game with no display on a folder of content, whose files replace the built-in ones of the same names as
// downloaded ones do, with nothing fetched, and reads what every event world names too. Gives the errors that this
// logs: what the game cannot read, or finds missing.
std::vector<std::string> CheckContent(const std::filesystem::path& folder);
}
