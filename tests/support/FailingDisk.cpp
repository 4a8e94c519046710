#include "support/FailingDisk.h"

#include <algorithm>
#include <cerrno>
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
int denial = 0;

// A file's own methods, but for its writes. Files of different kinds have different methods.
struct Refusing
{
    sqlite3_io_methods methods;
    const sqlite3_io_methods* writing;
};
std::list<Refusing> tables;

int Write(sqlite3_file* file, const void* data, int size, sqlite3_int64 offset)
{
    const auto* table = reinterpret_cast<const Refusing*>(file->pMethods);
    return refusal != SQLITE_OK ? refusal : table->writing->xWrite(file, data, size, offset);
}

const sqlite3_io_methods* RefusingFor(const sqlite3_io_methods* writing)
{
    auto table = std::ranges::find(tables, writing, &Refusing::writing);
    if (table == tables.end())
    {
        table = tables.insert(tables.end(), {*writing, writing});
        table->methods.xWrite = Write;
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

FailingDisk::FailingDisk(int error)
{
    if (!real)
    {
        real = sqlite3_vfs_find(nullptr);
        failing = *real;
        failing.zName = "failing";
        failing.xOpen = Open;
    }
    refusal = error;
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
}
