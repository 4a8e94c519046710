/*
 * Takes away a process's right to write to a folder, by changing its user or by a read-only mount.
 * Both functions alter the process for good, and give false once a system call has failed.
 */
#include "support/Nobody.h"

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace landslide
{
bool BecomeNobody(const std::filesystem::path& folder)
{
    constexpr uid_t NOBODY = 65534;
    if (geteuid() != 0)
        return true;
    bool given = chown(folder.parent_path().c_str(), NOBODY, NOBODY) == 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        given = given && chown(entry.path().c_str(), NOBODY, NOBODY) == 0;
    // The user changes last, since setuid gives up the rights that chown and setgid need.
    return given && chown(folder.c_str(), NOBODY, NOBODY) == 0 && setgid(NOBODY) == 0 && setuid(NOBODY) == 0;
}

// Anybody may mount in a user namespace of their own, where the system allows those.
bool MountReadOnly(const std::filesystem::path& folder)
{
    if (geteuid() != 0 && unshare(CLONE_NEWUSER) != 0)
        return false;
    // Private propagation comes first, so that the mounts stay in this namespace. A bind mount
    // takes its read-only flag from the remount that follows it.
    return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
           mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}
}
