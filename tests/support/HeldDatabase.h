#pragma once

#include <filesystem>
#include <memory>
#include <sqlite3.h>
#include <stdexcept>

namespace landslide
{
// Another program holding a database: for writing, as a command in the middle of a transaction does, or wholly, so that
// nothing else may even read it. The hold ends with the object.
class HeldDatabase
{
public:
    explicit HeldDatabase(const std::filesystem::path& file, bool wholly = false)
    {
        sqlite3* connection = nullptr;
        const int opened = sqlite3_open(file.c_str(), &connection);
        m_connection.reset(connection);
        const char* hold = wholly
                               ? "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; SELECT count(*) FROM sqlite_master"
                               : "BEGIN IMMEDIATE";
        if (opened != SQLITE_OK || sqlite3_exec(connection, hold, nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(connection));
    }

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection{nullptr, sqlite3_close};
};
}
