/*
 * Keeps accounts, logins, saves and title data in one SQLite database. A login, which is a kind
 * and an id, leads to a player, and the player's id is the key to the rest of that player's data.
 * The constructor creates missing tables, checks the columns and then sets up the calendar. Each
 * save is one transaction that also carries the calendar's state.
 */
#include "services/backend/BackendStore.h"

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/resources/Assets.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"

namespace landslide
{
namespace
{
// IF NOT EXISTS leaves an older table as it is, even when its columns differ, which is why LAYOUT
// is checked afterwards. The tables with CHECK (id = 0) can hold a single row.
constexpr const char* SCHEMA = R"(
CREATE TABLE IF NOT EXISTS players (
    id TEXT PRIMARY KEY, first_login INTEGER NOT NULL,
    display_name TEXT NOT NULL DEFAULT '', data_version INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS logins (kind TEXT, id TEXT, player TEXT NOT NULL, name TEXT NOT NULL, PRIMARY KEY (kind, id));
CREATE TABLE IF NOT EXISTS user_data (player TEXT, key TEXT, value TEXT NOT NULL, PRIMARY KEY (player, key));
CREATE TABLE IF NOT EXISTS read_only_data (player TEXT, key TEXT, value TEXT NOT NULL, PRIMARY KEY (player, key));
CREATE TABLE IF NOT EXISTS title_data (key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS statistics (
    arrival INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, player TEXT NOT NULL, value INTEGER NOT NULL,
    rival_name TEXT, UNIQUE (name, player));
CREATE TABLE IF NOT EXISTS device_logins (kind TEXT PRIMARY KEY, id TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS rankings ON statistics (name, value DESC, arrival);
CREATE TABLE IF NOT EXISTS clock (id INTEGER PRIMARY KEY CHECK (id = 0), latest INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS calendar_moves (number INTEGER PRIMARY KEY, from_time INTEGER NOT NULL, back INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS calendar (
    id INTEGER PRIMARY KEY CHECK (id = 0), moves INTEGER NOT NULL, boot TEXT NOT NULL, boot_offset INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS clock_leaps (
    number INTEGER PRIMARY KEY, from_time INTEGER NOT NULL, to_time INTEGER NOT NULL, moves INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS calendar_leaps (
    number INTEGER PRIMARY KEY, from_time INTEGER NOT NULL, leap_from INTEGER NOT NULL, leap_to INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS boot_calendar (
    id INTEGER PRIMARY KEY CHECK (id = 0), kept INTEGER NOT NULL, reading INTEGER NOT NULL, moved INTEGER NOT NULL);
)";

// SQLite resolves every name when it prepares a statement, so LIMIT 0 tests the columns without
// fetching a row. A column added to the schema belongs here too.
constexpr std::array LAYOUT{
    "SELECT id, first_login, display_name, data_version FROM players LIMIT 0",
    "SELECT kind, id, player, name FROM logins LIMIT 0",
    "SELECT player, key, value FROM user_data LIMIT 0",
    "SELECT player, key, value FROM read_only_data LIMIT 0",
    "SELECT key, value FROM title_data LIMIT 0",
    "SELECT arrival, name, player, value, rival_name FROM statistics LIMIT 0",
    "SELECT kind, id FROM device_logins LIMIT 0",
    "SELECT id, latest FROM clock LIMIT 0",
    "SELECT number, from_time, back FROM calendar_moves LIMIT 0",
    "SELECT id, moves, boot, boot_offset FROM calendar LIMIT 0",
    "SELECT number, from_time, to_time, moves FROM clock_leaps LIMIT 0",
    "SELECT number, from_time, leap_from, leap_to FROM calendar_leaps LIMIT 0",
    "SELECT id, kept, reading, moved FROM boot_calendar LIMIT 0",
};

// Every column that the statements name, so that a file of another layout is found out before anything reads it.
Database& CheckedLayout(Database& database)
{
    for (const char* columns : LAYOUT)
        database.Run(columns);
    // Handing the database back lets the check run inside the constructor's initialiser list.
    return database;
}

BackendRecords ToRecords(std::vector<Database::Row> rows, BackendRecords records = {})
{
    // A row replaces a record of the same key that was passed in, so the records given serve as
    // defaults.
    for (Database::Row& row : rows)
        records[row[0]] = std::move(row[1]);
    return records;
}

// A count that the reply cannot carry is left aside, and the next save counts from 1 again.
std::uint32_t DataVersion(Database& database, std::string_view player)
{
    const std::string version = database.Scalar("SELECT data_version FROM players WHERE id = ?", {player});
    // A count of 4294967296 is one too large for 32 bits: it is logged and read as 0. An empty
    // text gives 0 without a warning.
    const std::optional<std::uint32_t> count = Strings::Parse<std::uint32_t>(version);
    if (!count && !version.empty())
        Log::Warning("The count of saves reads {}, which no save reaches; it is left aside.", version);
    return count.value_or(0);
}

// Title data is all text; the file may spell a value out as JSON.
BackendRecords ShippedTitleData()
{
    BackendRecords records;
    // Without the file there are no defaults. A JSON text is stored without its quotes, while a
    // number or an object is stored as its JSON text.
    if (const Asset file = Assets::Find("data/backend/title_data", AssetKind::Text))
        for (const auto& entry : Deserialize<Dictionary>(file.Read()))
            records[entry.key()] =
                entry.value().is_string() ? FromJson<std::string>(entry.value()) : FormatJson(entry.value());
    return records;
}
}

// The layout is checked before the calendar reads its tables.
BackendStore::BackendStore(const std::filesystem::path& file)
    : database(file, SCHEMA), m_calendar(CheckedLayout(database))
{
}

std::string BackendStore::FindPlayer(const Login& login)
{
    return database.Scalar("SELECT player FROM logins WHERE kind = ? AND id = ?", {login.kind, login.id});
}

std::string BackendStore::CreatePlayer(const Login& login, std::string_view loginName)
{
    // Short enough to stand in for a name on a leaderboard.
    const std::string guid = Random::Guid();
    // Takes what follows the last hyphen, which is twelve digits in a GUID of the usual form.
    const std::string player = guid.substr(guid.rfind('-') + 1);
    // Both rows go in together: a player without a login could not be found again, and a login
    // without its player would make GetAccount throw.
    database.Transaction(
        [&]
        {
            database.Run("INSERT INTO players (id, first_login) VALUES (?, ?)",
                         {player, SaturateTime(Time::UnixTime())});
            AddLogin(player, login, loginName);
        });
    return player;
}

void BackendStore::AddLogin(std::string_view player, const Login& login, std::string_view loginName)
{
    // The kind and id are the primary key, so adding a login that belongs to another player moves
    // it to this one.
    database.Run("INSERT OR REPLACE INTO logins VALUES (?, ?, ?, ?)", {login.kind, login.id, player, loginName});
}

void BackendStore::RemoveLogin(std::string_view player, const Login& login)
{
    // The player is part of the condition, so a login that has since moved to another player
    // stays.
    database.Run("DELETE FROM logins WHERE kind = ? AND id = ? AND player = ?", {login.kind, login.id, player});
}

// Written only when another login came last, so that a launch reads the file without writing it. The row replaced
// goes last, so the newest row is the login that the device played last.
void BackendStore::RecordDeviceLogin(const Login& login)
{
    const std::vector<Database::Row> last =
        database.Run("SELECT kind, id FROM device_logins ORDER BY rowid DESC LIMIT 1");
    // The kind is the primary key, so the table holds one row for each kind, and a new id replaces
    // the old one of its kind.
    if (last.empty() || last.front() != Database::Row{login.kind, login.id})
        database.Run("INSERT OR REPLACE INTO device_logins VALUES (?, ?)", {login.kind, login.id});
}

// The newest login of the device that still leads to a campaign. A file from before the record names no login; with a
// single campaign there is no doubt whose it is, and it is reached as the device that played it last would reach it:
// by its guest's id, else by signing in to its account.
DeviceGuest BackendStore::FindDeviceLogin(std::string_view guestKind)
{
    // The join drops device logins that have since been unlinked, and the subquery drops players
    // who have no save.
    std::vector<Database::Row> last =
        database.Run("SELECT kind, id, name FROM device_logins JOIN logins USING (kind, id) "
                     "WHERE player IN (SELECT player FROM user_data) ORDER BY device_logins.rowid DESC LIMIT 1");
    const int campaigns = std::stoi(database.Scalar("SELECT count(DISTINCT player) FROM user_data"));
    // The fallback needs an empty device_logins table. If logins are recorded but none leads to a
    // campaign, no guess is made. The comparison in ORDER BY yields 1 for the guest's kind, so
    // DESC puts a guest login first.
    if (last.empty() && campaigns == 1 && database.Scalar("SELECT count(*) FROM device_logins") == "0")
        last = database.Run("SELECT kind, id, name FROM logins WHERE player IN (SELECT player FROM user_data) "
                            "ORDER BY kind = ? DESC LIMIT 1",
                            {guestKind});
    // The number of campaigns is returned even when no login is found, so the caller can still
    // tell that saves exist.
    if (last.empty())
        return {"", "", campaigns};
    // A guest is returned by its id, any other login by its name.
    return last[0][0] == guestKind ? DeviceGuest{last[0][1], "", campaigns} : DeviceGuest{"", last[0][2], campaigns};
}

AccountInfo BackendStore::GetAccount(std::string_view player)
{
    // The player must exist, since at(0) throws when there is no row.
    const Database::Row row =
        database.Run("SELECT display_name, first_login FROM players WHERE id = ?", {player}).at(0);
    return {.DisplayName = row[0],
            .BrimwellName = database.Scalar("SELECT name FROM logins WHERE player = ? AND name <> ''", {player}),
            .FirstLogin = Strings::Parse<std::int64_t>(row[1]).value_or(0)};
}

void BackendStore::SetDisplayName(std::string_view player, std::string_view name)
{
    database.Run("UPDATE players SET display_name = ? WHERE id = ?", {name, player});
}

UserDataResult BackendStore::GetUserData(std::string_view player)
{
    return {ToRecords(database.Run("SELECT key, value FROM user_data WHERE player = ?", {player})),
            DataVersion(database, player)};
}

std::uint32_t BackendStore::UpdateUserData(std::string_view player, const BackendRecords& data,
                                           const std::vector<std::string>& keysToRemove, const BackendEdits& edits)
{
    // The order decides when a key appears more than once: removals run first, then new values,
    // then edits. A key both removed and given a value keeps the value, and an edit sees what was
    // just written. An edit that returns nothing leaves its row alone.
    database.Transaction(
        [&]
        {
            for (const std::string& key : keysToRemove)
                database.Run("DELETE FROM user_data WHERE player = ? AND key = ?", {player, key});
            for (const auto& [key, value] : data)
                database.Run("INSERT OR REPLACE INTO user_data VALUES (?, ?, ?)", {player, key, value});
            for (const auto& [key, edit] : edits)
                if (const std::optional<std::string> value = edit(
                        database.Scalar("SELECT value FROM user_data WHERE player = ? AND key = ?", {player, key})))
                    database.Run("INSERT OR REPLACE INTO user_data VALUES (?, ?, ?)", {player, key, *value});
            // The count rises to 4294967295, the largest that 32 bits hold, and then starts again
            // at 1. A value that is negative, too large or not an integer also becomes 1, so a
            // save never leaves the count at 0.
            database.Run("UPDATE players SET data_version = CASE WHEN typeof(data_version) = 'integer' AND "
                         "data_version BETWEEN 0 AND 4294967294 THEN data_version + 1 ELSE 1 END WHERE id = ?",
                         {player});
            // Inside the transaction, so that the calendar's state is stored with the save or not
            // at all.
            m_calendar.KeepWithSave();
        });
    // Comes after the transaction, so an exception thrown from it skips this call.
    m_calendar.SaveWritten();
    return DataVersion(database, player);
}

BackendRecords BackendStore::GetReadOnlyData(std::string_view player)
{
    // UpdateUserData does not touch this table, so writing here neither raises the data version
    // nor makes a player count as having a campaign.
    return ToRecords(database.Run("SELECT key, value FROM read_only_data WHERE player = ?", {player}));
}

void BackendStore::SetReadOnlyData(std::string_view player, std::string_view key, std::string_view value)
{
    database.Run("INSERT OR REPLACE INTO read_only_data VALUES (?, ?, ?)", {player, key, value});
}

BackendRecords BackendStore::GetTitleData()
{
    // Stored rows win over the shipped file, so a value set through SetTitleData stays in force
    // even when the file changes.
    return ToRecords(database.Run("SELECT key, value FROM title_data"), ShippedTitleData());
}

void BackendStore::SetTitleData(std::string_view key, std::string_view value)
{
    database.Run("INSERT OR REPLACE INTO title_data VALUES (?, ?)", {key, value});
}
}
