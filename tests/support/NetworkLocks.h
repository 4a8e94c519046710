#pragma once

namespace landslide
{
// While one lives, locks are taken as a network file system takes them, as byte ranges of a file: an exclusive lock
// needs a descriptor open for writing, so that a folder cannot be locked itself.
class NetworkLocks
{
public:
    NetworkLocks();
    ~NetworkLocks();
    NetworkLocks(const NetworkLocks&) = delete;
    NetworkLocks& operator=(const NetworkLocks&) = delete;
};
}
