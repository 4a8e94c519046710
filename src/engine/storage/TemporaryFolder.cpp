#include "engine/storage/TemporaryFolder.h"

#include <unistd.h>

namespace landslide
{
TemporaryFolder::TemporaryFolder()
{
    // Memory is quicker than a disk for the hundreds of saves that a test or the bot writes.
    const std::filesystem::path parent =
        access("/dev/shm", W_OK) == 0 ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::string pattern = parent / "landslide-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a folder in " + parent.string());
    m_path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code leftBehind;
    std::filesystem::remove_all(m_path, leftBehind);
}
}
