#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/storage/HeldFolder.h"

#include <filesystem>
#include <memory>
#include <span>
#include <vector>

// What the programs share before the engine starts.
namespace landslide
{
// Ends the program with one line on the standard error stream.
class StartupError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Reads "--name value", "--name=value" and "--flag"; a flag maps to the empty text.
StringMap<std::string> ParseOptions(std::span<char*> arguments, const std::vector<std::string_view>& valued,
                                    const std::vector<std::string_view>& flags);

// Creates the data folder, and keeps a second copy of the game out of it for as long as it lives. The game writes
// below path(), so that it writes only in the folder that it locked, wherever that has been moved.
class DataFolderLock
{
public:
    static constexpr const char* LOCK_FILE = "folder.lock";

    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    const std::filesystem::path& path() const { return m_folder->path(); }

private:
    // Gives the system's refusal, or 0.
    int LockFile();

    std::unique_ptr<HeldFolder> m_folder;
    int m_file = -1;
};

std::filesystem::path DefaultDataFolder();

// Connects to the display, or ends the program when there is none.
void OpenDisplay();
}
