#pragma once

#include <filesystem>

namespace landslide
{
// A folder opened once. A name below path() reaches it through the descriptor, wherever the folder has been moved or
// renamed since, and never a folder made later under its old name.
class HeldFolder
{
public:
    // Throws std::system_error when the folder cannot be opened.
    explicit HeldFolder(const std::filesystem::path& folder);
    ~HeldFolder();
    HeldFolder(const HeldFolder&) = delete;
    HeldFolder& operator=(const HeldFolder&) = delete;

    int descriptor() const { return m_descriptor; }
    const std::filesystem::path& path() const { return m_path; }

private:
    int m_descriptor;
    std::filesystem::path m_path;
};

// Whether the folder that a path of a held folder reaches still has a name. One deleted while it is held has none, and
// whatever is written below it is lost with it.
bool IsNamed(const std::filesystem::path& folder);
}
