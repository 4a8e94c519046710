#include "services/Database.h"

#include "engine/time/Time.h"

#include <algorithm>
#include <cerrno>
#include <sqlite3.h>
#include <sys/statvfs.h>

namespace landslide
{
namespace
{
using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

// A few saves' worth: SQLite's default of a thousand pages lets the journal take some megabytes, room that a small disk
// needs for the saves themselves.
constexpr int JOURNAL_PAGES = 16;

// The journal is folded back into the file and truncated, not reused, so that it takes room only as it grows: a disk
// that fills refuses the next write, not some writes and not others. A fold that cannot run now, as another process
// reads the file or the disk is full, is tried again after the next write.
int FoldJournal(void*, sqlite3* connection, const char* database, int pages)
{
    if (pages >= JOURNAL_PAGES)
        sqlite3_wal_checkpoint_v2(connection, database, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    return SQLITE_OK;
}

// SQLite names a refusal by the call that failed, such as opening the file or growing the memory beside its journal;
// only the system's error says whether the disk was full or could only be read. A file that the game may not open is
// whole, but one that is no file, such as a folder, is not.
DatabaseError::Cause CauseOfSystemError(int systemError, DatabaseError::Cause otherwise)
{
    using enum DatabaseError::Cause;
    switch (systemError)
    {
    case ENOSPC:
    case EDQUOT:
        return Full;
    case EROFS:
        return ReadOnly;
    case EACCES:
    case EPERM:
        return Denied;
    default:
        return otherwise;
    }
}

// Where the file system is mounted read-only, SQLite finds no journal beside the file, and cannot make one: it says only
// that the journal is missing.
bool OnReadOnlyFileSystem(sqlite3* connection)
{
    const char* file = sqlite3_db_filename(connection, "main");
    struct statvfs system{};
    return file && *file && statvfs(file, &system) == 0 && (system.f_flag & ST_RDONLY) != 0;
}

DatabaseError::Cause CauseOf(sqlite3* connection, int status)
{
    using enum DatabaseError::Cause;
    switch (status & 0xff)
    {
    case SQLITE_CANTOPEN:
        return CauseOfSystemError(sqlite3_system_errno(connection),
                                  OnReadOnlyFileSystem(connection) ? ReadOnly : Damaged);
    case SQLITE_IOERR:
        return CauseOfSystemError(sqlite3_system_errno(connection), Failing);
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
        return Damaged;
    case SQLITE_FULL:
        return Full;
    case SQLITE_READONLY:
        return sqlite3_extended_errcode(connection) == SQLITE_READONLY_DIRECTORY ? FolderReadOnly : ReadOnly;
    case SQLITE_PERM:
        return ReadOnly;
    case SQLITE_ERROR:
    case SQLITE_SCHEMA:
        return Layout;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return InUse;
    default:
        return Failing;
    }
}

void Check(sqlite3* connection, int status)
{
    if (status != SQLITE_OK && status != SQLITE_ROW && status != SQLITE_DONE)
        throw DatabaseError(sqlite3_errmsg(connection), CauseOf(connection, status));
}

int Bind(sqlite3_stmt* statement, int index, const Database::Value& value)
{
    if (const auto* text = std::get_if<std::string_view>(&value))
        return sqlite3_bind_text64(statement, index, text->empty() ? "" : text->data(), text->size(), SQLITE_STATIC,
                                   SQLITE_UTF8);
    return sqlite3_bind_int64(statement, index, std::get<std::int64_t>(value));
}

Statement Prepare(sqlite3* connection, const char* text, std::initializer_list<Database::Value> values)
{
    sqlite3_stmt* prepared = nullptr;
    Check(connection, sqlite3_prepare_v2(connection, text, -1, &prepared, nullptr));
    Statement statement(prepared, sqlite3_finalize);
    for (int index = 0; const Database::Value& value : values)
        Check(connection, Bind(prepared, ++index, value));
    return statement;
}

Database::Row ReadRow(sqlite3_stmt* statement)
{
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column)
    {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
    }
    return row;
}
}

// The game stands still while it waits for another writer, so a longer hold fails.
Database::Database(const std::filesystem::path& file, const char* schema, int patienceMilliseconds)
    : m_connection(nullptr, sqlite3_close)
{
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(file.c_str(), &connection);
    m_connection.reset(connection);
    Check(connection, status);
    Check(connection, sqlite3_busy_timeout(connection, patienceMilliseconds));
    if (const std::string verdict = Scalar("PRAGMA quick_check"); verdict != "ok")
        throw DatabaseError(verdict, DatabaseError::Cause::Damaged);
    // A game on a manual clock is a rehearsal: it must survive a kill, but need not wait for the disk.
    Run(Time::IsManual() ? "PRAGMA synchronous = OFF" : "PRAGMA synchronous = FULL");
    Run("PRAGMA journal_mode = WAL");
    sqlite3_wal_hook(connection, FoldJournal, nullptr);
    // The stand-ins are no part of the file, and a full disk must not refuse them.
    Run("PRAGMA temp_store = MEMORY");
    m_schema = schema;
    StandIn();
}

// A write is the first that changes the file, and reads follow the tables that another writer adds. A transaction
// holds the file from its beginning, where it looks for them.
std::vector<Database::Row> Database::Run(const char* statement, std::initializer_list<Value> values)
{
    if (m_lacking)
    {
        if (!sqlite3_stmt_readonly(Prepare(m_connection.get(), statement, values).get()))
            AddMissing();
        else if (sqlite3_get_autocommit(m_connection.get()) != 0 && LayoutChanged())
            FollowOtherWriter();
    }
    return Rows(statement, values);
}

std::vector<Database::Row> Database::Rows(const char* statement, std::initializer_list<Value> values)
{
    const Statement prepared = Prepare(m_connection.get(), statement, values);
    std::vector<Row> rows;
    int status = 0;
    while ((status = sqlite3_step(prepared.get())) == SQLITE_ROW)
        rows.push_back(ReadRow(prepared.get()));
    Check(m_connection.get(), status);
    return rows;
}

std::string Database::Scalar(const char* statement, std::initializer_list<Value> values)
{
    std::vector<Row> rows = Run(statement, values);
    return rows.empty() ? "" : std::move(rows.front().front());
}

// Beginning takes the lock for writing, but only the work inside writes.
void Database::Transaction(const std::function<void()>& work)
{
    Rows("BEGIN IMMEDIATE");
    try
    {
        if (m_lacking && LayoutChanged())
            AddMissing();
        work();
        Rows("COMMIT");
    }
    catch (...)
    {
        sqlite3_exec(m_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        if (std::exchange(m_addedInTransaction, false))
            m_lacking = true;
        throw;
    }
    if (std::exchange(m_addedInTransaction, false))
        m_standIns.clear();
}

void Database::Execute(const std::string& statements)
{
    Check(m_connection.get(), sqlite3_exec(m_connection.get(), statements.c_str(), nullptr, nullptr, nullptr));
}

// The schema is tried on the file and taken back, to learn what the file lacks of it; a new file keeps it. A file that
// lacks nothing is only read, so one that another program holds for writing still opens, and its reads go through.
void Database::StandIn()
{
    DropStandIns();
    m_standIns.clear();
    m_lacking = false;
    m_layoutVersion = Rows("PRAGMA main.schema_version").at(0).at(0);
    const std::vector<Row> before = Rows("SELECT name FROM main.sqlite_master");
    std::vector<Row> added;
    Execute("BEGIN");
    try
    {
        Execute(m_schema);
        if (before.empty())
            return Execute("COMMIT");
        for (Row& made : Rows("SELECT name, type, sql FROM main.sqlite_master WHERE name NOT GLOB 'sqlite_*'"))
            if (std::ranges::find(before, Row{made[0]}) == before.end())
                added.push_back(std::move(made));
    }
    catch (...)
    {
        sqlite3_exec(m_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    Execute("ROLLBACK");
    m_lacking = !added.empty();
    // An index that is missing only speeds up what reads the table.
    constexpr std::string_view TABLE = "CREATE TABLE ";
    for (const Row& made : added)
        if (made[1] == "table" && made[2].starts_with(TABLE))
        {
            Execute("CREATE TEMP TABLE " + made[2].substr(TABLE.size()));
            m_standIns.push_back(made[0]);
        }
}

bool Database::LayoutChanged()
{
    return Rows("PRAGMA main.schema_version").at(0).at(0) != m_layoutVersion;
}

// Reads must not wait for the other writer, who may hold the file a while: the tables that it has added to the file
// are no longer stood in for, and the first write adds the rest.
void Database::FollowOtherWriter()
{
    m_layoutVersion = Rows("PRAGMA main.schema_version").at(0).at(0);
    const std::vector<Row> tables = Rows("SELECT name FROM main.sqlite_master WHERE type = 'table'");
    std::erase_if(m_standIns,
                  [&](const std::string& table)
                  {
                      if (std::ranges::find(tables, Row{table}) == tables.end())
                          return false;
                      Execute("DROP TABLE IF EXISTS temp.\"" + table + "\"");
                      return true;
                  });
}

void Database::DropStandIns()
{
    for (const std::string& table : m_standIns)
        Execute("DROP TABLE IF EXISTS temp.\"" + table + "\"");
}

// Within the write's own transaction, where there is one, so that a write taken back takes the tables back with it.
void Database::AddMissing()
{
    const auto add = [this]
    {
        m_addedInTransaction = true;
        m_lacking = false;
        DropStandIns();
        Execute(m_schema);
    };
    if (sqlite3_get_autocommit(m_connection.get()) == 0)
        return add();
    Transaction(add);
}
}
