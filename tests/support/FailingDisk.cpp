#include "support/FailingDisk.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <list>
#include <sqlite3.h>

namespace landslide
{
namespace
{
// Files opened through it outlive the disk, so all of this lives as long as the process.
sqlite3_vfs* real = nullptr;
sqlite3_vfs failing{};
int refusal = SQLITE_OK;
int systemRefusal = 0;
int denial = 0;

// A file's own methods, but for its writes. Files of different kinds have different methods.
struct Refusing
{
    sqlite3_io_methods methods;
    const sqlite3_io_methods* writing;
};
std::list<Refusing> tables;

const Refusing& TableOf(sqlite3_file* file)
{
    return *reinterpret_cast<const Refusing*>(file->pMethods);
}

int Refuse(int error)
{
    errno = systemRefusal;
    return error;
}

int Write(sqlite3_file* file, const void* data, int size, sqlite3_int64 offset)
{
    return refusal != SQLITE_OK ? Refuse(refusal) : TableOf(file).writing->xWrite(file, data, size, offset);
}

// Memory that is there already is mapped; only growing it is refused.
int MapShared(sqlite3_file* file, int page, int size, int extend, void volatile** memory)
{
    const sqlite3_io_methods& methods = *TableOf(file).writing;
    if (refusal == SQLITE_OK)
        return methods.xShmMap(file, page, size, extend, memory);
    const int status = methods.xShmMap(file, page, size, 0, memory);
    return status != SQLITE_OK || *memory || !extend ? status : Refuse(SQLITE_IOERR_SHMSIZE);
}

const sqlite3_io_methods* RefusingFor(const sqlite3_io_methods* writing)
{
    auto table = std::ranges::find(tables, writing, &Refusing::writing);
    if (table == tables.end())
    {
        table = tables.insert(tables.end(), {*writing, writing});
        table->methods.xWrite = Write;
        if (writing->iVersion >= 2 && writing->xShmMap)
            table->methods.xShmMap = MapShared;
    }
    return &table->methods;
}

// The file is the real one; only its table of methods is ours.
int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags)
{
    if (denial != 0)
    {
        file->pMethods = nullptr;
        errno = denial;
        return SQLITE_CANTOPEN;
    }
    const int status = real->xOpen(real, name, file, flags, outFlags);
    if (status == SQLITE_OK && file->pMethods)
        file->pMethods = RefusingFor(file->pMethods);
    return status;
}
}

FailingDisk::FailingDisk(int error, int systemError)
{
    if (!real)
    {
        real = sqlite3_vfs_find(nullptr);
        failing = *real;
        failing.zName = "failing";
        failing.xOpen = Open;
    }
    refusal = error;
    systemRefusal = systemError;
    sqlite3_vfs_register(&failing, 1);
}

FailingDisk::~FailingDisk()
{
    Heal();
    sqlite3_vfs_register(real, 1);
}

void FailingDisk::Heal()
{
    refusal = SQLITE_OK;
    denial = 0;
}

void FailingDisk::RefuseOpening(int systemError)
{
    denial = systemError;
}

FullDisk::FullDisk(std::uintmax_t room) : m_signal(std::signal(SIGXFSZ, SIG_IGN))
{
    getrlimit(RLIMIT_FSIZE, &m_before);
    rlimit limit = m_before;
    limit.rlim_cur = static_cast<rlim_t>(room);
    setrlimit(RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk()
{
    setrlimit(RLIMIT_FSIZE, &m_before);
    std::signal(SIGXFSZ, m_signal);
}
}
