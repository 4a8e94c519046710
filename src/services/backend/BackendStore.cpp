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
)";

// Every column that the statements name, so that a file of another layout is found out before anything reads it.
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
};

// No copy of the game was built before 2026: a device's clock that reads earlier is plainly wrong, as that of a machine
// without a clock battery that starts in 1970 before the network sets it.
constexpr std::int64_t BUILT_AFTER = 1'767'225'600;
// How far the machine's clock and the device's may drift apart within one start of the machine.
constexpr std::int64_t BOOT_DRIFT = 3600;
// Enough to find the leap that began a lead among a player's weeks away since the last move.
constexpr std::size_t LEAPS_KEPT = 8;

// A reading more than a week past the one before it. One from no reading at all is the first opening's.
bool IsLeap(const ClockLeap& leap)
{
    return leap.from > 0 && HeldReading(leap.to) == leap.to &&
           SaturatedTimeDifference(leap.to, leap.from) > CalendarMove::WEEK;
}

void KeepLatest(std::vector<ClockLeap>& leaps)
{
    if (leaps.size() > LEAPS_KEPT)
        leaps.erase(leaps.begin(), leaps.end() - LEAPS_KEPT);
}

BackendRecords ToRecords(std::vector<Database::Row> rows, BackendRecords records = {})
{
    for (Database::Row& row : rows)
        records[row[0]] = std::move(row[1]);
    return records;
}

// A count that the reply cannot carry is left aside, and the next save counts from 1 again.
std::uint32_t DataVersion(Database& database, std::string_view player)
{
    const std::string version = database.Scalar("SELECT data_version FROM players WHERE id = ?", {player});
    const std::optional<std::uint32_t> count = Strings::Parse<std::uint32_t>(version);
    if (!count && !version.empty())
        Log::Warning("The count of saves reads {}, which no save reaches; it is left aside.", version);
    return count.value_or(0);
}

// Title data is all text; the file may spell a value out as JSON.
BackendRecords ShippedTitleData()
{
    BackendRecords records;
    if (const Asset file = Assets::Find("data/backend/title_data", AssetKind::Text))
        for (const auto& entry : Deserialize<Dictionary>(file.Read()))
            records[entry.key()] =
                entry.value().is_string() ? FromJson<std::string>(entry.value()) : FormatJson(entry.value());
    return records;
}
}

BackendStore::BackendStore(const std::filesystem::path& file) : database(file, SCHEMA)
{
    for (const char* columns : LAYOUT)
        database.Run(columns);
    m_reached = KeptTime();
    m_reachedAt = Time::RealTime();
    m_leaps = KeptLeaps();
    if (const std::vector<Database::Row> kept = database.Run("SELECT boot, boot_offset FROM calendar"); !kept.empty())
        m_boot = {kept[0][0], Strings::Parse<std::int64_t>(kept[0][1]).value_or(0)};
}

std::string BackendStore::FindPlayer(const Login& login)
{
    return database.Scalar("SELECT player FROM logins WHERE kind = ? AND id = ?", {login.kind, login.id});
}

std::string BackendStore::CreatePlayer(const Login& login, std::string_view loginName)
{
    // Short enough to stand in for a name on a leaderboard.
    const std::string guid = Random::Guid();
    const std::string player = guid.substr(guid.rfind('-') + 1);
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
    database.Run("INSERT OR REPLACE INTO logins VALUES (?, ?, ?, ?)", {login.kind, login.id, player, loginName});
}

void BackendStore::RemoveLogin(std::string_view player, const Login& login)
{
    database.Run("DELETE FROM logins WHERE kind = ? AND id = ? AND player = ?", {login.kind, login.id, player});
}

// Written only when another login came last, so that a launch reads the file without writing it. The row replaced
// goes last, so the newest row is the login that the device played last.
void BackendStore::RecordDeviceLogin(const Login& login)
{
    const std::vector<Database::Row> last =
        database.Run("SELECT kind, id FROM device_logins ORDER BY rowid DESC LIMIT 1");
    if (last.empty() || last.front() != Database::Row{login.kind, login.id})
        database.Run("INSERT OR REPLACE INTO device_logins VALUES (?, ?)", {login.kind, login.id});
}

// The newest login of the device that still leads to a campaign. A file from before the record names no login; with a
// single campaign there is no doubt whose it is, and it is reached as the device that played it last would reach it:
// by its guest's id, else by signing in to its account.
DeviceGuest BackendStore::FindDeviceLogin(std::string_view guestKind)
{
    std::vector<Database::Row> last =
        database.Run("SELECT kind, id, name FROM device_logins JOIN logins USING (kind, id) "
                     "WHERE player IN (SELECT player FROM user_data) ORDER BY device_logins.rowid DESC LIMIT 1");
    const int campaigns = std::stoi(database.Scalar("SELECT count(DISTINCT player) FROM user_data"));
    if (last.empty() && campaigns == 1 && database.Scalar("SELECT count(*) FROM device_logins") == "0")
        last = database.Run("SELECT kind, id, name FROM logins WHERE player IN (SELECT player FROM user_data) "
                            "ORDER BY kind = ? DESC LIMIT 1",
                            {guestKind});
    if (last.empty())
        return {"", "", campaigns};
    return last[0][0] == guestKind ? DeviceGuest{last[0][1], "", campaigns} : DeviceGuest{"", last[0][2], campaigns};
}

AccountInfo BackendStore::GetAccount(std::string_view player)
{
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
            database.Run("UPDATE players SET data_version = CASE WHEN typeof(data_version) = 'integer' AND "
                         "data_version BETWEEN 0 AND 4294967294 THEN data_version + 1 ELSE 1 END WHERE id = ?",
                         {player});
            MoveClockOn();
            KeepTime();
        });
    m_moveKept = m_move.has_value();
    return DataVersion(database, player);
}

BackendRecords BackendStore::GetReadOnlyData(std::string_view player)
{
    return ToRecords(database.Run("SELECT key, value FROM read_only_data WHERE player = ?", {player}));
}

void BackendStore::SetReadOnlyData(std::string_view player, std::string_view key, std::string_view value)
{
    database.Run("INSERT OR REPLACE INTO read_only_data VALUES (?, ?, ?)", {player, key, value});
}

BackendRecords BackendStore::GetTitleData()
{
    return ToRecords(database.Run("SELECT key, value FROM title_data"), ShippedTitleData());
}

void BackendStore::SetTitleData(std::string_view key, std::string_view value)
{
    database.Run("INSERT OR REPLACE INTO title_data VALUES (?, ?)", {key, value});
}

// Only a save keeps the time, so that a launch that refuses its save leaves the file as it was.
std::int64_t BackendStore::ServerTime()
{
    MoveClockOn();
    const std::int64_t device = SaturateTime(Time::UnixTime());
    if (!std::exchange(m_answered, true))
    {
        NoteBoot(device);
        MoveBackTo(device);
    }
    if (device > m_reached)
    {
        NoteLeap(device);
        m_reached = device;
        m_reachedAt = Time::RealTime();
    }
    return m_reached;
}

// A time that no clock reaches would hold every timer of the game at its end.
std::int64_t BackendStore::KeptTime()
{
    const std::int64_t kept = Strings::Parse<std::int64_t>(database.Scalar("SELECT latest FROM clock")).value_or(0);
    if (kept <= LATEST_READING)
        return kept;
    Log::Warning("The kept clock reads {}, a time that no clock reaches; the device's clock is followed instead.",
                 kept);
    return 0;
}

// From the latest answer on, the game's time runs at the real pace, and so does this clock, up to the bound of every
// reading.
void BackendStore::MoveClockOn()
{
    const auto passed = static_cast<std::int64_t>(Time::RealTime() - m_reachedAt);
    m_reached = HeldReading(SaturatedTimeSum(m_reached, passed));
    m_reachedAt += static_cast<double>(passed);
}

// The device's clock against the machine's, as it read at the first opening within this start of the machine.
void BackendStore::NoteBoot(std::int64_t device)
{
    const Time::Boot boot = Time::CurrentBoot();
    if (boot.id.empty() || boot.id != m_boot.id)
        m_boot = {boot.id, SaturatedTimeDifference(device, static_cast<std::int64_t>(boot.clock))};
}

// Within one start of the machine, a device's clock set back since its first opening is the one that is wrong, not the
// calendar that it read then; a calendar put right after it ran ahead reads as it did at that opening.
bool BackendStore::DeviceSetBack(std::int64_t device) const
{
    const Time::Boot boot = Time::CurrentBoot();
    const std::int64_t offset = SaturatedTimeDifference(device, static_cast<std::int64_t>(boot.clock));
    return !boot.id.empty() && offset < SaturatedTimeDifference(m_boot.offset, BOOT_DRIFT);
}

// Further ahead, the lead would hold back the time away for as long, and the live events' calendar with it. A device
// whose clock is plainly wrong keeps the calendar where it is: a move would take the campaign's past back with it.
void BackendStore::MoveBackTo(std::int64_t device)
{
    const std::int64_t lead = SaturatedTimeDifference(m_reached, device);
    if (lead <= CalendarMove::WEEK)
        return;
    if (device < BUILT_AFTER || DeviceSetBack(device))
        return Log::Info("The device's clock reads {}, which is plainly wrong; the calendar stays where it is.",
                         device);
    m_move = CalendarMove{m_reached, lead / CalendarMove::WEEK * CalendarMove::WEEK, MovesMade() + 1, LeapPast(device)};
    if (!m_move->HoldsLeap())
        m_move->leap = {};
    m_reached -= m_move->back;
    // What the calendar reached before it came back is taken back with it.
    m_leaps.clear();
}

void BackendStore::NoteLeap(std::int64_t device)
{
    if (const ClockLeap leap{m_reached, device}; IsLeap(leap))
    {
        m_leaps.push_back(leap);
        KeepLatest(m_leaps);
    }
}

// The kept clock only runs on between moves, so it went more than a week past the device's reading once: at a leap, or
// at the real pace when none of the leaps kept spans that point, and the lead is not known. Within the week, the
// calendar may have stood ahead of the device's clock before the leap, as a move leaves it.
ClockLeap BackendStore::LeapPast(std::int64_t device) const
{
    const std::int64_t ahead = SaturatedTimeSum(device, CalendarMove::WEEK);
    const auto leap =
        std::ranges::find_if(m_leaps, [ahead](const ClockLeap& kept) { return kept.from <= ahead && ahead < kept.to; });
    return leap == m_leaps.end() ? ClockLeap{} : *leap;
}

// Only the latest leaps since the last move tell where a lead began: that move took back what the calendar had reached.
// One that no clock makes, or past the time reached, is damage.
std::vector<ClockLeap> BackendStore::KeptLeaps()
{
    std::vector<ClockLeap> leaps;
    for (const Database::Row& row : database.Run(
             "SELECT from_time, to_time FROM (SELECT number, from_time, to_time FROM clock_leaps WHERE moves = ? "
             "ORDER BY number DESC LIMIT ?) ORDER BY number",
             {MovesMade(), static_cast<std::int64_t>(LEAPS_KEPT)}))
    {
        const ClockLeap leap{Strings::Parse<std::int64_t>(row[0]).value_or(0),
                             Strings::Parse<std::int64_t>(row[1]).value_or(0)};
        if (IsLeap(leap) && leap.to <= m_reached)
            leaps.push_back(leap);
        else
            Log::Warning("The clock's leap from {} to {} is one that no clock made; it is left aside.", row[0], row[1]);
    }
    return leaps;
}

// How many moves the record has held. A file from before it counted them has the last row's number, and so does a
// count that no opening reaches.
std::int64_t BackendStore::MovesMade()
{
    const std::int64_t rows =
        Strings::Parse<std::int64_t>(database.Scalar("SELECT max(number) FROM calendar_moves")).value_or(0);
    const std::string counted = database.Scalar("SELECT moves FROM calendar");
    const std::optional<std::int64_t> count = Strings::Parse<std::int64_t>(counted);
    if (count && *count >= 0 && *count <= std::numeric_limits<int>::max())
        return *count;
    if (!counted.empty())
        Log::Warning("The calendar counts {} moves made, which no play reaches; its rows are counted instead.",
                     counted);
    return std::clamp<std::int64_t>(rows, 0, std::numeric_limits<int>::max());
}

// A row beyond the count is damage. One lost below it, with its table, say, cannot be followed, but the count still
// tells every save which moves it followed, and the next move is never taken for one of them.
std::vector<CalendarMove> BackendStore::KeptMoves()
{
    const std::int64_t made = MovesMade();
    std::vector<CalendarMove> moves;
    // A leap kept for another move of that number, by a build that did not keep them, is not this move's.
    for (const Database::Row& row :
         database.Run("SELECT number, from_time, back, leap_from, leap_to FROM calendar_moves "
                      "LEFT JOIN calendar_leaps USING (number, from_time) ORDER BY number"))
    {
        const CalendarMove move{
            Strings::Parse<std::int64_t>(row[1]).value_or(0),
            Strings::Parse<std::int64_t>(row[2]).value_or(0),
            Strings::Parse<std::int64_t>(row[0]).value_or(0),
            {Strings::Parse<std::int64_t>(row[3]).value_or(0), Strings::Parse<std::int64_t>(row[4]).value_or(0)}};
        if (move.number >= 1 && move.number <= made)
            moves.push_back(move);
        else
            Log::Warning("Move {} of the calendar is beyond the {} made; it is left aside.", row[0], made);
    }
    if (std::ssize(moves) < made)
        Log::Warning("{} of the {} moves of the calendar are lost; a save that missed them keeps its times.",
                     made - std::ssize(moves), made);
    return moves;
}

std::vector<CalendarMove> BackendStore::CalendarMoves()
{
    std::vector<CalendarMove> moves = KeptMoves();
    if (m_move && !m_moveKept)
        moves.push_back(*m_move);
    return moves;
}

// What it keeps is never earlier than what it read, unless that was damage or the calendar came back to the device's
// clock; that move is kept on record with it, once, for every save that has yet to follow it, in place of any row
// that was left aside.
void BackendStore::KeepTime()
{
    std::int64_t made = MovesMade();
    if (m_move && !m_moveKept)
    {
        m_move->number = ++made;
        database.Run("INSERT OR REPLACE INTO calendar_moves VALUES (?, ?, ?)",
                     {m_move->number, m_move->from, m_move->back});
        database.Run("DELETE FROM calendar_leaps WHERE number = ?", {m_move->number});
        if (m_move->leap != ClockLeap{})
            database.Run("INSERT INTO calendar_leaps VALUES (?, ?, ?, ?)",
                         {m_move->number, m_move->from, m_move->leap.from, m_move->leap.to});
    }
    database.Run("INSERT INTO clock VALUES (0, ?) ON CONFLICT (id) DO UPDATE SET latest = excluded.latest",
                 {m_reached});
    database.Run("INSERT OR REPLACE INTO calendar VALUES (0, ?, ?, ?)", {made, m_boot.id, m_boot.offset});
    // Every leap kept is one since the last move, which the count tells a later opening.
    database.Run("DELETE FROM clock_leaps");
    for (std::int64_t number = 0; const ClockLeap& leap : m_leaps)
        database.Run("INSERT INTO clock_leaps VALUES (?, ?, ?, ?)", {++number, leap.from, leap.to, made});
}
}
