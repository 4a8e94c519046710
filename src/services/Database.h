#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace landslide
{
class DatabaseError : public std::runtime_error
{
public:
    // Only a damaged file cannot be read; the others leave it as it was, and may pass.
    enum class Cause
    {
        Damaged,
        Full,
        ReadOnly,
        // The file may be written, but its folder may not hold the journal beside it.
        FolderReadOnly,
        // The game may not open the file.
        Denied,
        Failing,
        // The file's tables are not those that the statement names.
        Layout,
        // Another program holds the file for writing, longer than the call would wait.
        InUse,
    };

    DatabaseError(const std::string& message, Cause cause) : std::runtime_error(message), cause(cause) {}

    Cause cause;
};

// An SQLite file. Every operation throws DatabaseError.
class Database
{
public:
    using Value = std::variant<std::string_view, std::int64_t>;
    using Row = std::vector<std::string>;

    // Another writer, such as an operator's command, holds the file for moments: a call waits that long for it rather
    // than fail as in use.
    static constexpr int PATIENCE_MILLISECONDS = 2000;

    // Checks the file before it writes anything, so one that is damaged stays as it is. A file that lacks some of the
    // schema gains it only at its first write, so that a launch that stops on what it read leaves the file as it was;
    // until then its reads find the missing tables empty. A new file gets the schema at once.
    // A connection whose caller must not stand still waits for no other writer, and retries as it sees fit.
    Database(const std::filesystem::path& file, const char* schema, int patienceMilliseconds = PATIENCE_MILLISECONDS);

    // Values are bound to the statement's question marks, never pasted into it.
    std::vector<Row> Run(const char* statement, std::initializer_list<Value> values = {});
    // The first column of the first row; empty when there is none.
    std::string Scalar(const char* statement, std::initializer_list<Value> values = {});

    // All of the work, or none of it when it throws or the process dies.
    void Transaction(const std::function<void()>& work);

private:
    std::vector<Row> Rows(const char* statement, std::initializer_list<Value> values = {});
    void Execute(const std::string& statements);
    void StandIn();
    bool LayoutChanged();
    void FollowOtherWriter();
    void DropStandIns();
    void AddMissing();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
    std::string m_schema;
    // While the file lacks some of the schema: the tables that stand in for it outside the file, and the file's layout
    // as it was when they were made, which another writer may change.
    bool m_lacking = false;
    std::vector<std::string> m_standIns;
    std::string m_layoutVersion;
    // The schema was added within a transaction, which may still take it back.
    bool m_addedInTransaction = false;
};
}
