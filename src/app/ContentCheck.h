#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace landslide
{
// Starts the game with no display on a folder of content, whose files replace the built-in ones of the same names as
// downloaded ones do, with nothing fetched, and reads what every event world names too. Gives the errors that this
// logs, each once: what the game cannot read, or finds missing. Every file that a version may carry is read as the game
// reads it: each record in the main game, in every event world and in every variant of an experiment that names it,
// the text and sprite tables, templates, pictures and sounds. A file that nothing takes is refused by name.
std::vector<std::string> CheckContent(const std::filesystem::path& folder);
}
