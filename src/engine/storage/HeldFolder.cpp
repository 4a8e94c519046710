#include "engine/storage/HeldFolder.h"

#include "engine/base/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace landslide
{
namespace
{
bool IsSameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The kernel resolves its own link to an open file through the file, not through the name that it had. Without that
// link, as where /proc is not mounted, the name is all there is.
std::filesystem::path PathThrough(int descriptor, const std::filesystem::path& name)
{
    const std::filesystem::path link = "/proc/self/fd/" + std::to_string(descriptor);
    struct stat held{};
    struct stat linked{};
    return fstat(descriptor, &held) == 0 && stat(link.c_str(), &linked) == 0 && IsSameFile(held, linked) ? link : name;
}
}

HeldFolder::HeldFolder(const std::filesystem::path& folder)
    : m_descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    if (m_descriptor < 0)
        throw std::system_error(errno, std::generic_category(), "cannot open " + Log::Escaped(folder.string()));
    m_path = PathThrough(m_descriptor, std::filesystem::absolute(folder));
}

HeldFolder::~HeldFolder()
{
    close(m_descriptor);
}

// The kernel's link reaches a deleted folder too, which then has no link left; a name reaches none.
bool IsNamed(const std::filesystem::path& folder)
{
    struct stat found{};
    return stat(folder.c_str(), &found) == 0 && found.st_nlink > 0;
}
}
