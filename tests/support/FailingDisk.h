#pragma once

#include <cerrno>
#include <cstdint>
#include <sys/resource.h>

namespace landslide
{
// While one lives, every database file that is opened finds its writes refused with the SQLite error given, as a full
// or failing disk refuses them, and the system's error set to the one given. The shared memory of a journal is refused
// too, with the I/O error that SQLite gives when the system cannot grow it. Healing lets the files that are open write
// again.
class FailingDisk
{
public:
    explicit FailingDisk(int error, int systemError = EIO);
    ~FailingDisk();
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;

    void Heal();
    // Files are then not opened at all, as when the system refuses with that error.
    void RefuseOpening(int systemError);
};

// While one lives, no file of the process grows past the bytes given, as on a full disk: a write past them fails, with
// EFBIG where a full disk gives ENOSPC. The signal that the system sends with the refusal is ignored meanwhile.
class FullDisk
{
public:
    explicit FullDisk(std::uintmax_t room);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit m_before{};
    void (*m_signal)(int) = nullptr;
};
}
