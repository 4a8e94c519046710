#pragma once

namespace landslide
{
// While one lives, every database file that is opened finds its writes refused with the SQLite error given, as a full
// or failing disk refuses them. Healing lets the files that are open write again.
class FailingDisk
{
public:
    explicit FailingDisk(int error);
    ~FailingDisk();
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;

    void Heal();
    // Files are then not opened at all, as when the system refuses with that error.
    void RefuseOpening(int systemError);
};
}
