#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

// What the content check makes of the files of a version: how the game gets them, and what it makes of each that no
// loader of a boot reads as a record.
namespace landslide::ContentCheckFiles
{
// A file of a version: its path in the source, and where the game unpacked it.
struct VersionFile
{
    std::string name;
    std::filesystem::path file;
};

// The bytes of the bundle of a folder of the source, as LayOut packs it. Refuses by name, unread, what no bundle can
// carry.
std::string PackFolder(const std::filesystem::path& folder, const std::filesystem::path& source);
// Makes each folder of the source a bundle, unpacked into the second folder by the game's own code, and gives them to
// be loaded in place of any downloaded version. Refuses by name, unread, what no bundle can carry.
std::vector<VersionFile> LayOut(const std::filesystem::path& source, const std::filesystem::path& unpacked);
// The game plays one file of those that its index files under one name, and the others never.
void RefuseTwoOfOneName(const std::vector<VersionFile>& files);
// Reads each file that a variant of an experiment names, as what it replaces. Gives the tables that variants name,
// from the stem of each file to the stem of the table that it replaces, to be checked as tables.
std::map<std::string, std::string> ReadVariants();
// The version's text and sprite tables replace the built-in ones whole, as every variant that names one does.
void CheckTables(const std::vector<VersionFile>& files, const std::map<std::string, std::string>& variantTables);
void CheckPicturesAndSounds(const std::vector<VersionFile>& files);
// A file that nothing in the game takes would be shipped and never read, as a misspelt name is; and so would one that
// the game takes only from its own install.
void RefuseUntaken(const std::vector<VersionFile>& files, const std::map<std::string, std::string>& variantTables);
}
