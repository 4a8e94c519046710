#include "support/NetworkLocks.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace landslide
{
namespace
{
bool onANetwork = false;
}

NetworkLocks::NetworkLocks()
{
    onANetwork = true;
}

NetworkLocks::~NetworkLocks()
{
    onANetwork = false;
}
}

// Stands in for the C library's, which only passes the call on to the kernel.
extern "C" int flock(int descriptor, int operation) noexcept
{
    if (landslide::onANetwork && (operation & LOCK_EX) != 0 && (fcntl(descriptor, F_GETFL) & O_ACCMODE) == O_RDONLY)
    {
        errno = EBADF;
        return -1;
    }
    return static_cast<int>(syscall(SYS_flock, descriptor, operation));
}
