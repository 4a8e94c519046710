#pragma once

#include <filesystem>

namespace landslide
{
// A new folder that goes, with all that is in it, when this does.
class TemporaryFolder
{
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};
}
