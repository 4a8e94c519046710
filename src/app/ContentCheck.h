#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace landslide
{
// Starts the game with no display on a version laid out as it is packed, each folder of it a bundle, which the game
// unpacks and loads as a downloaded version, with nothing fetched; and reads what every event world names too. Gives
// the errors that this logs, each once: what the game cannot read, or finds missing. Every file that a version may
// carry is found and read as the game finds and reads it: each record in the main game, in every event world and in
// every variant of an experiment that names it, the text and sprite tables, templates, pictures and sounds. Two files
// that one name finds, a file that nothing takes and one that the game takes only from its install are refused by
// name.
std::vector<std::string> CheckContent(const std::filesystem::path& folder);
// Writes the bundle of each folder of the source into the second folder, under the folder's name, as the check packs
// it: the one writer of the format that the game reads. Gives the errors, and then writes nothing.
std::vector<std::string> PackContent(const std::filesystem::path& source, const std::filesystem::path& into);
}
