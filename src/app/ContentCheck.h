#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace landslide
{
// Starts the game with no display on a folder of content, whose files replace the built-in ones of the same names as
// downloaded ones do, with nothing fetched, and reads what every event world names too. Gives the errors that this
// logs: what the game cannot read, or finds missing. Every file that the loaders take is read, each in the main game
// and in every event world that names it; filesRead, when given, gets them as "directory/key".
std::vector<std::string> CheckContent(const std::filesystem::path& folder,
                                      std::vector<std::string>* filesRead = nullptr);
}
