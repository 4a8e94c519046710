#pragma once

#include <filesystem>
#include <map>
#include <string>

// What the content check makes of each file of a folder of content that no loader of a boot reads as a record.
namespace landslide::ContentFiles
{
// Reads each file that a variant of an experiment names, as what it replaces. Gives the tables that variants name,
// from the stem of each file to the stem of the table that it replaces, to be checked as tables.
std::map<std::string, std::string> ReadVariants();
// The version's text and sprite tables replace the built-in ones whole, as every variant that names one does.
void CheckTables(const std::filesystem::path& folder, const std::map<std::string, std::string>& variantTables);
void CheckPicturesAndSounds(const std::filesystem::path& folder);
// A file that nothing in the game takes would be shipped and never read, as a misspelt name is.
void RefuseUntaken(const std::filesystem::path& folder, const std::map<std::string, std::string>& variantTables);
}
