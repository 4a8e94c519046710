#include "core/time/TimeManager.h"
#include "engine/resources/Assets.h"
#include "engine/time/Time.h"
#include "services/BoundedLog.h"
#include "services/backend/BackendStore.h"
#include "session/user/SavedTimes.h"
#include "session/user/UserModel.h"
#include "support/EngineTest.h"
#include "support/FailingDisk.h"
#include "support/Nobody.h"

#include <csignal>
#include <random>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>

namespace landslide
{
namespace
{
class ServiceStorageTest : public EngineTest
{
public:
    ServiceStorageTest() { std::filesystem::create_directories(DataFolder()); }

    std::filesystem::path DatabaseFile() const { return DataFolder() / "backend.sqlite"; }

    // An opening as at a launch: the calendar's answer and moves, then a save; the answer, and how far it came back.
    std::pair<std::int64_t, std::int64_t> OpenAndSave() const
    {
        BackendStore store(DatabaseFile());
        const std::int64_t time = store.ServerTime();
        store.CalendarMoves();
        store.UpdateUserData("guest", {{"user", "{}"}});
        return {time, store.MovedBack()};
    }
};

// Large enough to span many pages, so that a torn write would show.
BackendRecords SaveNumber(std::uint32_t number)
{
    const std::string text = std::string(300'000, char('a' + number % 26)) + std::to_string(number);
    return {{"event", text}, {"user", text}};
}

[[noreturn]] void SaveForEver(const std::filesystem::path& file, const std::string& player, int savedPipe)
{
    BackendStore store(file);
    for (std::uint32_t version = store.GetUserData(player).DataVersion;;)
    {
        version = store.UpdateUserData(player, SaveNumber(version + 1));
        if (write(savedPipe, "!", 1) != 1)
            _exit(EXIT_FAILURE);
    }
}

TEST_F(ServiceStorageTest, AProcessKilledWhileSavingLeavesTheOldSaveOrTheNew)
{
    const std::string player = BackendStore(DatabaseFile()).CreatePlayer({"custom", "guest"}, "");
    for (int round = 0; round < 12; ++round)
    {
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0)
            SaveForEver(DatabaseFile(), player, saved[1]);
        close(saved[1]);
        char mark = 0;
        EXPECT_EQ(read(saved[0], &mark, 1), 1);
        std::this_thread::sleep_for(std::chrono::microseconds(700 * round));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        close(saved[0]);

        const UserDataResult found = BackendStore(DatabaseFile()).GetUserData(player);
        EXPECT_GT(found.DataVersion, round);
        EXPECT_TRUE(found.Data == SaveNumber(found.DataVersion)) << "in round " << round;
    }
}

TEST_F(ServiceStorageTest, KeysAndValuesAreOnlyData)
{
    BackendStore store(DatabaseFile());
    const std::string hostile("'); DROP TABLE players; --\0after", 32);
    const std::string player = store.CreatePlayer({"custom", hostile}, "");
    store.UpdateUserData(player, {{hostile, hostile}});
    EXPECT_EQ(store.FindPlayer({"custom", hostile}), player);
    EXPECT_EQ(store.FindPlayer({"custom", "' OR ''='"}), "");
    EXPECT_EQ(store.GetUserData(player).Data.at(hostile), hostile);
}

TEST_F(ServiceStorageTest, ADiskThatCannotWriteIsToldApartFromADamagedFile)
{
    using enum DatabaseError::Cause;
    const auto causeOf = [](const std::function<void()>& work)
    {
        try
        {
            work();
        }
        catch (const DatabaseError& error)
        {
            return std::optional(error.cause);
        }
        return std::optional<DatabaseError::Cause>();
    };
    const std::string player = BackendStore(DatabaseFile()).CreatePlayer({"custom", "guest"}, "");
    BackendStore(DatabaseFile()).UpdateUserData(player, {{"user", "kept"}});
    // A full disk fails writes as full, but the memory beside a journal with an I/O error, where only the system's error
    // tells that the disk is full.
    for (const auto& [error, systemError, cause] :
         {std::tuple{SQLITE_FULL, ENOSPC, Full}, {SQLITE_IOERR_WRITE, EIO, Failing}})
    {
        {
            FailingDisk disk(error, systemError);
            EXPECT_EQ(causeOf([&] { BackendStore(DataFolder() / "new.sqlite"); }), cause);
            EXPECT_EQ(causeOf([&] { BackendStore{DatabaseFile()}; }), cause);
        }
        // A file that was open before the trouble began.
        const BackendStore before(DatabaseFile());
        FailingDisk disk(error, systemError);
        BackendStore store(DatabaseFile());
        EXPECT_EQ(causeOf([&] { store.UpdateUserData(player, {{"user", "lost"}}); }), cause);
        disk.Heal();
        EXPECT_EQ(causeOf([&] { store.GetUserData(player); }), std::nullopt);
    }
    EXPECT_EQ(BackendStore(DatabaseFile()).GetUserData(player).Data.at("user"), "kept");

    {
        FailingDisk disk(SQLITE_OK);
        for (const auto& [error, cause] : {std::pair{EACCES, Denied}, {EROFS, ReadOnly}, {EISDIR, Damaged}})
        {
            disk.RefuseOpening(error);
            EXPECT_EQ(causeOf([&] { BackendStore{DatabaseFile()}; }), cause) << error;
        }
    }

    std::ofstream(DataFolder() / "damaged.sqlite") << std::string(4096, 'x');
    EXPECT_EQ(causeOf([&] { BackendStore(DataFolder() / "damaged.sqlite"); }), Damaged);
    Database(DataFolder() / "older.sqlite", "CREATE TABLE players (id TEXT PRIMARY KEY, first_login INTEGER);");
    EXPECT_EQ(causeOf([&] { BackendStore(DataFolder() / "older.sqlite"); }), Layout);
}

// A file from before a table was added changes only at its first write, which adds the table with it: a write that
// fails takes it back too, and a table that another writer adds meanwhile is the one read, within a transaction too,
// and without waiting for that writer.
TEST_F(ServiceStorageTest, AnOlderFileGainsTheTablesThatItLacksOnlyWithItsFirstWrite)
{
    const std::string player = BackendStore(DatabaseFile()).CreatePlayer({"custom", "guest"}, "");
    const auto older = [this] { Database(DatabaseFile(), "").Run("DROP TABLE calendar"); };
    const auto lacksTheTable = [this]
    {
        return Database(DatabaseFile(), "").Scalar("SELECT count(*) FROM sqlite_master WHERE name = 'calendar'") == "0";
    };
    const std::filesystem::path journal = DatabaseFile().string() + "-wal";
    const auto bytes = [&]
    {
        return Asset::FromFile(DatabaseFile()).Read() +
               (std::filesystem::exists(journal) ? Asset::FromFile(journal).Read() : "");
    };
    older();
    {
        const Database holder(DatabaseFile(), "");
        const std::string before = bytes();
        FailingDisk disk(SQLITE_FULL, ENOSPC);
        BackendStore store(DatabaseFile());
        EXPECT_TRUE(store.CalendarMoves().empty());
        EXPECT_EQ(store.GetUserData(player).DataVersion, 0);
        EXPECT_EQ(bytes(), before);
        EXPECT_THROW(store.UpdateUserData(player, {{"user", "lost"}}), DatabaseError);
        disk.Heal();
        EXPECT_TRUE(lacksTheTable());
        EXPECT_TRUE(store.CalendarMoves().empty());
        store.UpdateUserData(player, {{"user", "kept"}});
        EXPECT_FALSE(lacksTheTable());
        EXPECT_EQ(store.database.Scalar("SELECT moves FROM calendar"), "0");
    }

    // Read at once, within a transaction, and while the other writer holds the file for longer than a read may wait.
    for (const char* read : {"at once", "in a transaction", "behind a lock"})
    {
        SCOPED_TRACE(read);
        older();
        BackendStore reader(DatabaseFile());
        EXPECT_EQ(reader.database.Scalar("SELECT moves FROM calendar"), "");
        BackendStore other(DatabaseFile());
        other.UpdateUserData(player, {{"user", "other"}});
        std::string moves;
        if (read == std::string_view("in a transaction"))
            reader.database.Transaction([&] { moves = reader.database.Scalar("SELECT moves FROM calendar"); });
        else if (read == std::string_view("behind a lock"))
        {
            other.database.Run("BEGIN IMMEDIATE");
            const auto start = std::chrono::steady_clock::now();
            moves = reader.database.Scalar("SELECT moves FROM calendar");
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
            other.database.Run("ROLLBACK");
        }
        else
            moves = reader.database.Scalar("SELECT moves FROM calendar");
        EXPECT_EQ(moves, "0");
        EXPECT_EQ(reader.GetUserData(player).Data.at("user"), "other");
    }
}

// An operator writes the file while the game runs: opening it and saving wait for the other's short write.
TEST_F(ServiceStorageTest, AShortLockHeldByAnotherWriterIsWaitedFor)
{
    const std::string player = BackendStore(DatabaseFile()).CreatePlayer({"custom", "guest"}, "");
    Database other(DatabaseFile(), "");
    const auto whileLocked = [&](const std::function<void()>& work)
    {
        other.Run("BEGIN IMMEDIATE");
        std::thread release(
            [&]
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                other.Run("COMMIT");
            });
        EXPECT_NO_THROW(work());
        release.join();
    };
    std::optional<BackendStore> store;
    whileLocked([&] { store.emplace(DatabaseFile()); });
    whileLocked([&] { store->UpdateUserData(player, {{"user", "kept"}}); });
    EXPECT_EQ(store->GetUserData(player).Data.at("user"), "kept");
}

// The records that a folder may not be written to may be; the folder is what to mend, as it holds their journals.
TEST_F(ServiceStorageTest, AFolderThatMayOnlyBeReadIsToldApartFromRecordsThatMay)
{
    using enum DatabaseError::Cause;
    const std::string player = BackendStore(DatabaseFile()).CreatePlayer({"custom", "guest"}, "");
    const auto causeOfSaving = [&]() -> std::optional<DatabaseError::Cause>
    {
        try
        {
            BackendStore(DatabaseFile()).UpdateUserData(player, {{"user", "{}"}});
        }
        catch (const DatabaseError& error)
        {
            return error.cause;
        }
        return std::nullopt;
    };
    const pid_t checker = fork();
    ASSERT_GE(checker, 0);
    if (checker == 0)
    {
        if (!BecomeNobody(DataFolder()))
            _exit(3);
        chmod(DataFolder().c_str(), S_IRUSR | S_IXUSR);
        const bool folderNamed = causeOfSaving() == FolderReadOnly;
        chmod(DataFolder().c_str(), S_IRWXU);
        chmod(DatabaseFile().c_str(), S_IRUSR);
        const bool fileNamed = causeOfSaving() == ReadOnly;
        _exit(!folderNamed ? 1 : !fileNamed ? 2 : 0);
    }
    int status = 0;
    waitpid(checker, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the folder is not named, 2: the file is not, 3: nobody cannot be";
}

// No journal can be made beside a file on a file system mounted read-only, which SQLite tells as a file that it cannot
// open.
TEST_F(ServiceStorageTest, AFileSystemMountedReadOnlyIsNoDamage)
{
    const std::string player = BackendStore(DatabaseFile()).CreatePlayer({"custom", "guest"}, "");
    const pid_t checker = fork();
    ASSERT_GE(checker, 0);
    if (checker == 0)
    {
        if (!MountReadOnly(DataFolder()))
            _exit(2);
        try
        {
            BackendStore(DatabaseFile()).GetUserData(player);
        }
        catch (const DatabaseError& error)
        {
            _exit(error.cause == DatabaseError::Cause::ReadOnly ? 0 : 1);
        }
        _exit(1);
    }
    int status = 0;
    waitpid(checker, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 2)
        GTEST_SKIP() << "the system lets no test mount a file system";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the file is taken as damaged";
}

TEST_F(ServiceStorageTest, TheServerClockNeverRunsBackwardsNotEvenFromOneOpeningToTheNext)
{
    StartEngine();
    constexpr int DAY = 86400;
    const auto start = static_cast<std::int64_t>(START_DATE);
    const auto serverTime = [this] { return BackendStore(DatabaseFile()).ServerTime(); };
    // An answer and the save after it, as at a launch.
    const auto answerAndSave = [this]
    {
        BackendStore store(DatabaseFile());
        const std::int64_t answer = store.ServerTime();
        store.UpdateUserData("player", {{"user", "{}"}});
        return answer;
    };
    // A file from before the clock was kept gains it in place.
    Database(DatabaseFile(), "CREATE TABLE title_data (key TEXT PRIMARY KEY, value TEXT NOT NULL);"
                             "INSERT INTO title_data VALUES ('AppDown', 'true');");
    EXPECT_EQ(answerAndSave(), start);
    EXPECT_EQ(BackendStore(DatabaseFile()).GetTitleData().at("AppDown"), "true");
    Time::ShiftCalendar(-DAY);
    EXPECT_EQ(answerAndSave(), start);
    Time::ShiftCalendar(DAY + 5);
    EXPECT_EQ(serverTime(), start + 5);
    // Only a save keeps the time, so that a launch that refuses its save leaves the file as it was.
    Time::ShiftCalendar(-DAY);
    EXPECT_EQ(serverTime(), start);
    Time::ShiftCalendar(DAY);
    EXPECT_EQ(answerAndSave(), start + 5);

    // Behind the device's clock, it runs on at the real pace from its answer, as the game's time does; a save keeps
    // where it got to for the next opening.
    {
        BackendStore store(DatabaseFile());
        Time::ShiftCalendar(-DAY);
        EXPECT_EQ(store.ServerTime(), start + 5);
        Time::AdvanceManualClock(40);
        EXPECT_EQ(store.ServerTime(), start + 45);
        Time::AdvanceManualClock(20);
        store.UpdateUserData("player", {{"user", "{}"}});
    }
    EXPECT_EQ(serverTime(), start + 65);

    // A kept time that no clock reaches is damage: the device's clock is followed instead, and the next save keeps it.
    Time::ShiftCalendar(DAY);
    const auto device = [] { return static_cast<std::int64_t>(Time::UnixTime()); };
    BackendStore(DatabaseFile()).database.Run("UPDATE clock SET latest = 9223372036854775807");
    EXPECT_EQ(serverTime(), device());
    EXPECT_EQ(CountLogged("a time that no clock reaches"), 1);
    EXPECT_EQ(answerAndSave(), device());
    EXPECT_EQ(serverTime(), device());
    EXPECT_EQ(CountLogged("a time that no clock reaches"), 2);
    // Nor a time too near that, which would leave the saves no room for the resets and expiries ahead of it.
    BackendStore(DatabaseFile()).database.Run("UPDATE clock SET latest = 253402300700");
    EXPECT_EQ(serverTime(), device());
    EXPECT_EQ(CountLogged("a time that no clock reaches"), 3);
}

// The device's clock and the kept one running on alike stop at the bound, so that what a save keeps is read again.
TEST_F(ServiceStorageTest, TheServerClockStopsAtTheBoundOfEveryReading)
{
    StartEngine();
    struct Case
    {
        double device;
        std::int64_t kept;
        std::int64_t answer;
    };
    for (const auto& [device, kept, answer] :
         {Case{double(LATEST_TIME) - 1800, 0, LATEST_READING}, Case{double(LATEST_TIME) + 1e9, 0, LATEST_READING},
          Case{double(LATEST_READING) - 3600, LATEST_READING - 60, LATEST_READING - 60}})
    {
        SCOPED_TRACE(device);
        Time::UseManualClock(device);
        BackendStore(DatabaseFile()).database.Run("INSERT OR REPLACE INTO clock VALUES (0, ?)", {kept});
        {
            BackendStore store(DatabaseFile());
            EXPECT_EQ(store.ServerTime(), answer);
            Time::AdvanceManualClock(100);
            EXPECT_EQ(store.ServerTime(), LATEST_READING);
            store.UpdateUserData("player", {{"user", "{}"}});
        }
        EXPECT_EQ(BackendStore(DatabaseFile()).KeptTime(), LATEST_READING);
    }
    EXPECT_EQ(CountLogged("a time that no clock reaches"), 0);
}

// More than a week ahead of the device's, the week of time away that the game pays at most, the calendar comes back to
// it by whole weeks at the first answer of an opening. Until a save keeps that, each opening does the same.
TEST_F(ServiceStorageTest, AClockFarAheadOfTheDevicesComesBackByWholeWeeks)
{
    StartEngine();
    constexpr std::int64_t WEEK = 7 * 86400;
    const auto device = static_cast<std::int64_t>(Time::UnixTime());
    const std::int64_t toTheBound = LATEST_READING - device;
    const std::tuple<std::int64_t, std::int64_t> LEADS_AND_MOVES[] = {
        {WEEK, 0}, {WEEK + 1, WEEK}, {52 * WEEK + 5, 52 * WEEK}, {toTheBound, toTheBound / WEEK * WEEK}};
    for (const auto& [lead, moved] : LEADS_AND_MOVES)
    {
        SCOPED_TRACE(lead);
        BackendStore(DatabaseFile()).database.Run("INSERT OR REPLACE INTO clock VALUES (0, ?)", {device + lead});
        for (const bool save : {false, true})
        {
            BackendStore store(DatabaseFile());
            EXPECT_EQ(store.ServerTime(), device + lead - moved);
            EXPECT_EQ(store.MovedBack(), moved);
            EXPECT_EQ(store.ServerTime(), device + lead - moved);
            if (save)
                store.UpdateUserData("player", {{"user", "{}"}});
        }
        BackendStore store(DatabaseFile());
        EXPECT_EQ(store.ServerTime(), device + lead - moved);
        EXPECT_EQ(store.MovedBack(), 0);
    }
}

// Every save can follow the moves it missed, whoever's it is, so each move is kept on record after those before it,
// once, with the save that follows it. An opening that saves nothing keeps none, and the next makes the same move.
TEST_F(ServiceStorageTest, EachMoveOfTheCalendarIsKeptOnceWithTheSaveThatFollowsIt)
{
    StartEngine();
    constexpr std::int64_t WEEK = 7 * 86400;
    const auto device = static_cast<std::int64_t>(Time::UnixTime());
    std::vector<CalendarMove> kept;
    for (const std::int64_t lead : {3 * WEEK + 5, 52 * WEEK + 5})
    {
        SCOPED_TRACE(lead);
        BackendStore(DatabaseFile()).database.Run("INSERT OR REPLACE INTO clock VALUES (0, ?)", {device + lead});
        std::vector<CalendarMove> moves = kept;
        moves.push_back({device + lead, lead / WEEK * WEEK, std::ssize(kept) + 1});
        for (const bool save : {false, true})
        {
            BackendStore store(DatabaseFile());
            EXPECT_EQ(store.CalendarMoves(), kept);
            store.ServerTime();
            EXPECT_EQ(store.CalendarMoves(), moves);
            for (int saves = 0; save && saves < 2; ++saves)
                store.UpdateUserData(saves == 0 ? "guest" : "account", {{"user", "{}"}});
            EXPECT_EQ(store.CalendarMoves(), moves);
        }
        kept = moves;
        BackendStore store(DatabaseFile());
        store.ServerTime();
        EXPECT_EQ(store.CalendarMoves(), kept);
    }
}

// A save refused by the disk keeps nothing, so the move waits for the next save that is written, and only that one
// keeps it.
TEST_F(ServiceStorageTest, AMoveWhoseSaveFailsIsKeptOnceByTheNextSave)
{
    StartEngine();
    constexpr std::int64_t WEEK = 7 * 86400;
    const auto device = static_cast<std::int64_t>(Time::UnixTime());
    BackendStore(DatabaseFile()).database.Run("INSERT OR REPLACE INTO clock VALUES (0, ?)", {device + 3 * WEEK + 5});
    const std::vector<CalendarMove> move{{device + 3 * WEEK + 5, 3 * WEEK, 1}};
    // A file that was open before the trouble began.
    const BackendStore before(DatabaseFile());
    FailingDisk disk(SQLITE_FULL, ENOSPC);
    BackendStore store(DatabaseFile());
    store.ServerTime();
    EXPECT_THROW(store.UpdateUserData("guest", {{"user", "{}"}}), DatabaseError);
    disk.Heal();
    EXPECT_THAT(BackendStore(DatabaseFile()).CalendarMoves(), testing::IsEmpty());
    EXPECT_EQ(store.CalendarMoves(), move);
    for (int saves = 0; saves < 2; ++saves)
        store.UpdateUserData("guest", {{"user", "{}"}});
    EXPECT_EQ(BackendStore(DatabaseFile()).CalendarMoves(), move);
    EXPECT_EQ(store.CalendarMoves(), move);
}

// A device's clock that reads before any copy of the game was built, or one moved within a start of the machine since
// its first opening there that leapt nowhere, is the one that is wrong: the calendar stays, and runs on with the
// machine's clock. After a restart of the machine only the build's date can tell.
TEST_F(ServiceStorageTest, TheCalendarComesBackOnlyToAClockThatCanBeRight)
{
    constexpr double DAY = 86400;
    constexpr std::int64_t WEEK = CalendarMove::WEEK;
    machine = {"earlier start", 1000};
    StartEngine();
    const double now = Time::UnixTime();
    OpenAndSave();
    Time::UseManualClock(now, {"first start", 30});
    OpenAndSave();
    struct Case
    {
        const char* what;
        double device;
        std::int64_t moved;
    };
    const Case CASES[] = {
        {"set back 400 days", now - 400 * DAY, 0},
        {"set back 10 days", now - 10 * DAY, 0},
        {"in 1970", 1000, 0},
        {"a year ahead", now + 365 * DAY, 0},
        {"put right", now, 0},
        {"after a restart, in 1970", 1000, 0},
        {"after a restart, set back 400 days, before 2026", now - 400 * DAY, 0},
        {"after a restart, set back 10 days", now - 10 * DAY, WEEK},
    };
    for (int start = 2; const auto& [what, device, moved] : CASES)
    {
        SCOPED_TRACE(what);
        const bool restart = std::string_view(what).starts_with("after a restart");
        if (restart)
            Time::UseManualClock(device, {fmt::format("start {}", start++), 30});
        else
            Time::ShiftCalendar(device - Time::UnixTime());
        const std::int64_t kept = BackendStore(DatabaseFile()).KeptTime();
        const std::int64_t reached = restart ? std::max(kept, static_cast<std::int64_t>(device)) : kept;
        EXPECT_EQ(OpenAndSave(), std::pair(reached - moved, moved));
    }
}

// A start's first opening may be the one whose clock was wrong: it leapt ahead from the kept clock, or from none as in a
// new folder or from one that cannot be read, and a clock put right within the start undoes the leap, by whole weeks,
// as after a restart, leaving no more than what whole weeks leave of it. A day away pays a day. Once a leap from a kept
// clock is undone, a clock set back in the same start is the device's fault again.
TEST_F(ServiceStorageTest, AClockPutRightAfterTheBootsFirstOpeningLeptAheadComesBack)
{
    constexpr std::int64_t DAY = 86400;
    constexpr std::int64_t WEEK = CalendarMove::WEEK;
    const auto device = [] { return static_cast<std::int64_t>(Time::UnixTime()); };
    machine = {"earlier start", 1000};
    StartEngine();
    struct Case
    {
        const char* kept;
        std::int64_t ahead;
        std::int64_t moved;
    };
    const Case CASES[] = {
        {"a save", 365 * DAY, 52 * WEEK}, {"a save", 364 * DAY, 52 * WEEK}, {"a save", 8 * DAY, WEEK},
        {"a save", 7 * DAY, WEEK},        {"a save", 3 * DAY, 0},           {"no file", 365 * DAY, 52 * WEEK},
        {"'x'", 365 * DAY, 52 * WEEK},    {"-1", 365 * DAY, 52 * WEEK},
    };
    for (const auto& [kept, ahead, moved] : CASES)
    {
        SCOPED_TRACE(fmt::format("{}, {} days ahead", kept, ahead / DAY));
        std::filesystem::remove(DatabaseFile());
        Time::UseManualClock(static_cast<double>(device()), {"earlier start", 1000});
        const std::int64_t saved = device();
        OpenAndSave();
        if (kept == std::string_view("no file"))
            std::filesystem::remove(DatabaseFile());
        else if (kept != std::string_view("a save"))
            BackendStore(DatabaseFile()).database.Run(fmt::format("UPDATE clock SET latest = {}", kept).c_str());
        Time::UseManualClock(static_cast<double>(saved + ahead), {"this start", 30});
        EXPECT_EQ(OpenAndSave(), std::pair(saved + ahead, std::int64_t{0}));
        const int toldWrong = CountLogged("plainly wrong");
        Time::ShiftCalendar(-static_cast<double>(ahead));
        EXPECT_EQ(OpenAndSave(), std::pair(saved + ahead - moved, moved));
        EXPECT_EQ(CountLogged("plainly wrong"), toldWrong);
        EXPECT_EQ(BackendStore(DatabaseFile()).KeptTime() - device(), ahead - moved);
        // The move knows the leap that it undoes, a week or less as much as a longer one, and one from no reading.
        const ClockLeap leap{kept == std::string_view("a save") ? saved : 0, saved + ahead};
        if (moved > 0)
            EXPECT_EQ(BackendStore(DatabaseFile()).CalendarMoves().at(0).leap, leap);

        Time::AdvanceManualClock(static_cast<double>(DAY));
        const std::int64_t reached = BackendStore(DatabaseFile()).KeptTime() + DAY;
        EXPECT_EQ(OpenAndSave(), std::pair(reached, std::int64_t{0}));
        // A leap from no reading is bounded by the year of the build alone.
        const std::int64_t again = kept == std::string_view("a save") ? 0 : WEEK;
        Time::ShiftCalendar(-10.0 * DAY);
        EXPECT_EQ(OpenAndSave(), std::pair(reached - again, again));
        Time::ShiftCalendar(10.0 * DAY);
    }
    EXPECT_EQ(CountLogged("The kept clock reads -1,"), 1);
}

// The kept clock notes where it leapt ahead, at an opening or within one, and a move names the leap that began its lead,
// kept with it: the one that went past where the device's clock came back to. Each move takes back what came before it,
// so the next one names only a leap since, if any. The leaps kept are a few, and one that no clock made is left aside.
TEST_F(ServiceStorageTest, AMoveNamesTheLeapOfTheClockThatBeganItsLead)
{
    constexpr std::int64_t DAY = 86400;
    constexpr std::int64_t WEEK = CalendarMove::WEEK;
    StartEngine();
    const auto device = static_cast<std::int64_t>(Time::UnixTime());
    const auto openAt = [this](std::int64_t time)
    {
        Time::ShiftCalendar(static_cast<double>(time) - Time::UnixTime());
        auto store = std::make_unique<BackendStore>(DatabaseFile());
        store->ServerTime();
        return store;
    };
    const auto leapsKept = [this]
    { return BackendStore(DatabaseFile()).database.Scalar("SELECT count(*) FROM clock_leaps"); };
    openAt(device)->UpdateUserData("guest", {{"user", "{}"}});
    // Two weeks away, then the clock a year ahead, and ten days further within that opening.
    openAt(device + 2 * WEEK)->UpdateUserData("guest", {{"user", "{}"}});
    {
        const std::unique_ptr<BackendStore> ahead = openAt(device + 400 * DAY);
        Time::ShiftCalendar(10 * DAY);
        ahead->ServerTime();
        ahead->UpdateUserData("guest", {{"user", "{}"}});
    }
    EXPECT_EQ(leapsKept(), "3");
    const ClockLeap yearAhead{device + 2 * WEEK, device + 400 * DAY};
    const std::int64_t reached = device + 410 * DAY;
    openAt(device + 2 * WEEK + 3600)->UpdateUserData("guest", {{"user", "{}"}});
    const std::vector<CalendarMove> first{{reached, (reached - device - 2 * WEEK - 3600) / WEEK * WEEK, 1, yearAhead}};
    EXPECT_EQ(BackendStore(DatabaseFile()).CalendarMoves(), first);
    EXPECT_EQ(leapsKept(), "0");

    // That move left the calendar ahead of the device's clock, within the week; the next leap is from there.
    const std::int64_t left = BackendStore(DatabaseFile()).KeptTime();
    EXPECT_GT(left, device + 2 * WEEK + 7200);
    openAt(device + 500 * DAY)->UpdateUserData("guest", {{"user", "{}"}});
    openAt(device + 2 * WEEK + 7200)->UpdateUserData("guest", {{"user", "{}"}});
    const std::vector<CalendarMove> second = BackendStore(DatabaseFile()).CalendarMoves();
    ASSERT_EQ(second.size(), 2);
    EXPECT_EQ(second[1].leap, (ClockLeap{left, device + 500 * DAY}));

    // A clock set back after a restart brings a move that no leap began.
    openAt(device + 2 * WEEK - 30 * DAY)->UpdateUserData("guest", {{"user", "{}"}});
    const std::vector<CalendarMove> moves = BackendStore(DatabaseFile()).CalendarMoves();
    ASSERT_EQ(moves.size(), 3);
    EXPECT_EQ(moves[2].leap, ClockLeap{});

    // Twenty weeks away, two at a time: the latest eight leaps are kept.
    for (int away = 1; away <= 10; ++away)
        openAt(device + 2 * WEEK + away * 2 * WEEK)->UpdateUserData("guest", {{"user", "{}"}});
    EXPECT_EQ(leapsKept(), "8");

    BackendStore(DatabaseFile()).database.Run("UPDATE clock_leaps SET to_time = 9223372036854775807 WHERE number = 1");
    EXPECT_EQ(BackendStore(DatabaseFile()).CalendarMoves(), moves);
    EXPECT_EQ(CountLogged("is one that no clock made; it is left aside"), 1);
}

// A machine restored to an earlier snapshot keeps its start's id, but its clock reads less than the calendar kept
// implies: it did not run on from that start, and the opening is a start's first, which follows the device's clock.
// Had it run on, the calendar would stand where the last save left it, behind the clock for the whole start.
// With the time kept lost, a clock behind the start's first opening tells the same.
TEST_F(ServiceStorageTest, AMachineClockBehindTheKeptTimeStartsAgain)
{
    constexpr std::int64_t DAY = 86400;
    StartEngine();
    for (const bool keptLost : {false, true})
    {
        SCOPED_TRACE(keptLost ? "the time kept lost" : "the time kept");
        std::filesystem::remove(DatabaseFile());
        const auto truth = static_cast<std::int64_t>(Time::UnixTime());
        Time::UseManualClock(static_cast<double>(truth), {"this start", 100'000});
        EXPECT_EQ(OpenAndSave(), std::pair(truth, std::int64_t{0}));
        Time::AdvanceManualClock(static_cast<double>(DAY));
        EXPECT_EQ(OpenAndSave(), std::pair(truth + DAY, std::int64_t{0}));
        // Restored to a snapshot from before the first opening, three days later.
        Time::UseManualClock(static_cast<double>(truth + 3 * DAY), {"this start", 99'000});
        if (keptLost)
            BackendStore(DatabaseFile()).database.Run("UPDATE clock SET latest = 'x'");
        EXPECT_EQ(OpenAndSave(), std::pair(truth + 3 * DAY, std::int64_t{0}));
        // From there the start runs on as any other: a clock set back leaves the calendar where it is.
        Time::AdvanceManualClock(3600);
        Time::ShiftCalendar(-2.0 * DAY);
        EXPECT_EQ(OpenAndSave(), std::pair(truth + 3 * DAY + 3600, std::int64_t{0}));
    }
}

// A clock set back within a start further than its first opening leapt is wrong by the rest: the calendar undoes only
// the leap, and the log says so.
TEST_F(ServiceStorageTest, AClockSetBackPastTheLeapIsToldWhatTheCalendarDid)
{
    constexpr std::int64_t DAY = 86400;
    StartEngine();
    const auto truth = static_cast<std::int64_t>(Time::UnixTime());
    Time::UseManualClock(static_cast<double>(truth), {"start 1", 30});
    OpenAndSave();
    Time::UseManualClock(static_cast<double>(truth + 8 * DAY), {"start 2", 30});
    OpenAndSave();
    Time::ShiftCalendar(-28.0 * DAY);
    EXPECT_EQ(OpenAndSave(), std::pair(truth + DAY, CalendarMove::WEEK));
    EXPECT_EQ(CountLogged("stays where it is"), 0);
    EXPECT_EQ(CountLogged("comes back only by that leap's whole weeks, 7 days"), 1);
}

// A lead that builds up over restarts, or one just short of a week, and a clock put right within a start: the calendar
// comes back by whole weeks of that start's leap, and every save made in the lead follows the move, so a bonus watched
// then keeps the time it had left and the next daily reset comes within a day. The move never lands further behind the
// device's clock than the hour that the two clocks may drift apart.
TEST_F(ServiceStorageTest, EverySaveFollowsTheMoveThatUndoesALeapWithinAStart)
{
    constexpr std::int64_t DAY = 86400;
    constexpr std::int64_t HOUR = 3600;
    constexpr std::int64_t WEEK = CalendarMove::WEEK;
    struct Case
    {
        const char* name;
        std::vector<std::int64_t> pushes;
    };
    const Case CASES[] = {
        {"6d 23h 30m at a restart", {6 * DAY + 23 * HOUR + 1800}},
        {"6d, then 12d", {6 * DAY, 12 * DAY}},
        {"4d, then 8d", {4 * DAY, 8 * DAY}},
        {"8d", {8 * DAY}},
    };
    machine = {"start 0", 1000};
    StartEngine();
    for (const auto& [name, pushes] : CASES)
    {
        SCOPED_TRACE(name);
        std::filesystem::remove(DatabaseFile());
        auto truth = static_cast<std::int64_t>(Time::UnixTime());
        int start = 0;
        // Begun twenty minutes before the first launch.
        std::shared_ptr<UserModel> model = UserModel::Deserialize(
            fmt::format(R"({{"timers": {{"createdAt": {0}, "savedAt": {0}, "lastIdle": {0}}}}})", truth - 1200));
        // A launch as the game makes it: the calendar's answer, the moves that the save follows, an upgrade bought,
        // the resets that fell due, and a save.
        const auto launch = [&](bool watch)
        {
            BackendStore store(DatabaseFile());
            const std::int64_t now = store.ServerTime();
            const std::int64_t moved = SavedTimes::FollowCalendar(*model, store.CalendarMoves(), 0);
            if (watch)
                model->timers["bonus_end"] = now + 4 * HOUR;
            model->upgrades[fmt::format("upgrade {}", model->upgrades.size())] = now;
            if (model->timers.ValueOr("reset_daily") <= now)
                model->timers["reset_daily"] = (now / DAY + 1) * DAY;
            if (model->timers.ValueOr("reset_weekly") <= now)
                model->timers["reset_weekly"] = ((now - 4 * DAY) / WEEK + 1) * WEEK + 4 * DAY;
            model->timers[TimerKey::LAST_IDLE] = now;
            model->timers[TimerKey::SAVED_AT] = now;
            store.UpdateUserData("guest", {{"user", "{}"}});
            return std::tuple(now, moved, store.MovedBack());
        };
        const auto pass = [&](std::int64_t seconds)
        {
            truth += seconds;
            Time::AdvanceManualClock(static_cast<double>(seconds));
        };
        Time::UseManualClock(static_cast<double>(truth), {fmt::format("start {}", ++start), 30});
        launch(false);
        for (const std::int64_t push : pushes)
        {
            pass(600);
            Time::UseManualClock(static_cast<double>(truth + push), {fmt::format("start {}", ++start), 30});
            launch(push == pushes.back());
        }
        pass(600);
        Time::ShiftCalendar(-static_cast<double>(pushes.back()));
        const auto [now, followed, moved] = launch(false);
        EXPECT_EQ(moved, WEEK);
        EXPECT_EQ(followed, WEEK);
        EXPECT_GE(now, truth - HOUR);
        EXPECT_EQ(model->timers.ValueOr("bonus_end") - now, 4 * HOUR - 600);
        EXPECT_LE(model->timers.ValueOr("reset_daily") - now, DAY);
        EXPECT_LE(model->timers.ValueOr("reset_weekly") - now, WEEK);
        EXPECT_EQ(SavedTimes::MovedBack(*model), WEEK);
    }
}

// Play never writes a count of saves beyond what the reply carries, and one found there counts from 1 again.
TEST_F(ServiceStorageTest, TheCountOfSavesStaysWithinWhatTheReplyCarries)
{
    StartEngine();
    BackendStore store(DatabaseFile());
    const std::string player = store.CreatePlayer({"custom", "guest"}, "");
    const std::tuple<const char*, std::uint32_t, std::uint32_t> COUNTS[] = {
        {"4294967294", 4'294'967'294, 4'294'967'295},
        {"4294967295", 4'294'967'295, 1},
        {"9223372036854775807", 0, 1},
        {"-1", 0, 1},
        {"9.2e18", 0, 1},
    };
    for (const auto& [stored, read, next] : COUNTS)
    {
        store.database.Run("UPDATE players SET data_version = ? WHERE id = ?", {stored, player});
        if (std::string_view(stored) != "9.2e18")
            store.database.Run("UPDATE players SET data_version = CAST(data_version AS INTEGER) WHERE id = ?",
                               {player});
        else
            store.database.Run("UPDATE players SET data_version = CAST(data_version AS REAL) WHERE id = ?", {player});
        EXPECT_EQ(store.GetUserData(player).DataVersion, read) << stored;
        EXPECT_EQ(store.UpdateUserData(player, {{"user", "{}"}}), next) << stored;
    }
}

// The record counts the moves made: a row beyond the count is damage, left aside, and a row lost below it, with its
// table even, keeps its number, so that the next move is never taken for one that a save has followed. A row that no
// clock makes is left aside too. The next save puts the damage right: a row that moves nothing, and the latest row lost
// below the count, become moves of 0 s, and no later opening tells it again.
TEST_F(ServiceStorageTest, TheRecordOfMovesCountsThemWhateverBecomesOfItsRows)
{
    StartEngine();
    constexpr std::int64_t WEEK = CalendarMove::WEEK;
    const auto device = static_cast<std::int64_t>(Time::UnixTime());
    const auto keepAMove = [&]
    {
        BackendStore(DatabaseFile()).database.Run("INSERT OR REPLACE INTO clock VALUES (0, ?)", {device + 3 * WEEK});
        BackendStore store(DatabaseFile());
        store.ServerTime();
        store.UpdateUserData("guest", {{"user", "{}"}});
    };
    BackendStore(DatabaseFile())
        .database.Run("INSERT INTO calendar_moves VALUES (1, 2000000000, 604800), (2, 0, 9223372036854775807), "
                      "(4, 2100000000, 1209600)");
    // A file from before the count holds as many moves as its last row's number.
    keepAMove();
    const CalendarMove first{2'000'000'000, WEEK, 1};
    // Each keeps its number and moves nothing.
    const CalendarMove damaged{0, 0, 2};
    const CalendarMove lost{0, 0, 3};
    const CalendarMove fourth{2'100'000'000, 2 * WEEK, 4};
    EXPECT_EQ(BackendStore(DatabaseFile()).CalendarMoves(),
              (std::vector<CalendarMove>{first, damaged, lost, fourth, {device + 3 * WEEK, 3 * WEEK, 5}}));
    EXPECT_EQ(CountLogged("1 of the 4 moves of the calendar are lost"), 1);
    EXPECT_EQ(CountLogged("Move 2 of the calendar, back 9223372036854775807 s from 0"), 1);

    BackendStore(DatabaseFile()).database.Run("UPDATE calendar SET moves = 1");
    keepAMove();
    EXPECT_EQ(BackendStore(DatabaseFile()).CalendarMoves(),
              (std::vector<CalendarMove>{first, {device + 3 * WEEK, 3 * WEEK, 2}}));
    EXPECT_EQ(CountLogged("Move 4 of the calendar is beyond the 1 made"), 1);
    EXPECT_EQ(CountLogged("is beyond the 2 made"), 0);

    BackendStore(DatabaseFile()).database.Run("DROP TABLE calendar_moves");
    keepAMove();
    EXPECT_EQ(BackendStore(DatabaseFile()).CalendarMoves(),
              (std::vector<CalendarMove>{{0, 0, 2}, {device + 3 * WEEK, 3 * WEEK, 3}}));
    EXPECT_EQ(CountLogged("2 of the 2 moves of the calendar are lost"), 1);

    const std::tuple<CalendarMove, bool> MOVES[] = {
        {{2'000'000'000, WEEK}, true},
        {{2'000'000'000, 0}, false},
        {{2'000'000'000, -WEEK}, false},
        {{2'000'000'000, WEEK + 1}, false},
        {{LATEST_READING, LATEST_READING / WEEK * WEEK}, true},
        {{LATEST_READING + 1, WEEK}, false},
        {{0, std::numeric_limits<std::int64_t>::max()}, false},
        {{-LATEST_READING + WEEK, WEEK}, true},
        {{-LATEST_READING + WEEK, 2 * WEEK}, false},
    };
    for (const auto& [candidate, held] : MOVES)
        EXPECT_EQ(candidate.IsHeld(), held) << candidate.from << " back " << candidate.back;
}

// Rows lost below a count far past them are put right by one row, the latest lost, which tells every later opening
// that those below it were told of: a row for each would cost the save as much as the count.
TEST_F(ServiceStorageTest, ACountOfMovesFarPastItsRowsIsPutRightByOneRow)
{
    StartEngine();
    constexpr std::int64_t WEEK = CalendarMove::WEEK;
    constexpr std::int64_t COUNT = 1'000'000;
    const auto device = static_cast<std::int64_t>(Time::UnixTime());
    OpenAndSave();
    {
        BackendStore store(DatabaseFile());
        store.database.Run("INSERT INTO calendar_moves VALUES (3, 2000000000, 604800)");
        store.database.Run("UPDATE calendar SET moves = ?", {COUNT});
    }
    OpenAndSave();
    EXPECT_EQ(CountLogged(fmt::format("{} of the {} moves of the calendar are lost", COUNT - 1, COUNT)), 1);
    EXPECT_EQ(BackendStore(DatabaseFile()).database.Scalar("SELECT count(*) FROM calendar_moves"), "2");

    BackendStore(DatabaseFile()).database.Run("INSERT OR REPLACE INTO clock VALUES (0, ?)", {device + 3 * WEEK});
    OpenAndSave();
    EXPECT_EQ(
        BackendStore(DatabaseFile()).CalendarMoves(),
        (std::vector<CalendarMove>{{2'000'000'000, WEEK, 3}, {0, 0, COUNT}, {device + 3 * WEEK, 3 * WEEK, COUNT + 1}}));
    EXPECT_EQ(CountLogged("moves of the calendar are lost"), 1);
}

// A field of the record that is not a whole number is damage, whatever it reads as: a move's time read as 0 would take
// every past time back, and the machine's start read as 0 or at its bound would turn the rule on set-back clocks off or
// on for good. Each is told once in an opening, by what it holds, and left aside.
TEST_F(ServiceStorageTest, EveryFieldOfTheCalendarsRecordIsReadForItsType)
{
    constexpr std::int64_t DAY = 86400;
    constexpr std::int64_t WEEK = CalendarMove::WEEK;
    machine = {"this start", 1000};
    StartEngine();
    const auto device = [] { return static_cast<std::int64_t>(Time::UnixTime()); };
    const std::pair<const char*, const char*> DAMAGE[] = {{"9223372036854775807", "9223372036854775807"},
                                                          {"'abc'", "'abc'"},
                                                          {"1e300", "1.0e+300"},
                                                          {"x'00ff'", "X'00FF'"},
                                                          {"0.5", "0.5"}};
    for (const auto& [value, told] : DAMAGE)
    {
        SCOPED_TRACE(value);
        std::filesystem::remove(DatabaseFile());
        OpenAndSave();
        const std::string bootTold = fmt::format("machine's start, a text id with its clock {} ahead", told);
        const std::string moveTold = fmt::format("Move 1 of the calendar, back {} s from {}", 4 * WEEK, told);
        const int bootWarnings = CountLogged(bootTold);
        const int moveWarnings = CountLogged(moveTold);
        const std::string bothTold = fmt::format("Move 2 of the calendar, back {0} s from {0}", told);
        const int bothWarnings = CountLogged(bothTold);
        {
            BackendStore store(DatabaseFile());
            store.database.Run(fmt::format("UPDATE calendar SET boot_offset = {}, moves = 2", value).c_str());
            store.database.Run(
                fmt::format("INSERT INTO calendar_moves VALUES (1, {0}, {1}), (2, {0}, {0})", value, 4 * WEEK).c_str());
            store.database.Run("UPDATE clock SET latest = ?", {device() + 3 * WEEK});
        }
        EXPECT_EQ(OpenAndSave(), std::pair(device(), 3 * WEEK));
        const std::vector<CalendarMove> moves = BackendStore(DatabaseFile()).CalendarMoves();
        ASSERT_EQ(moves.size(), 3);
        EXPECT_EQ(moves[0], (CalendarMove{0, 0, 1}));
        EXPECT_EQ(moves[1], (CalendarMove{0, 0, 2}));
        EXPECT_EQ(CountLogged(bootTold) - bootWarnings, 1);
        // Once: the save puts it right.
        EXPECT_EQ(CountLogged(moveTold) - moveWarnings, 1);
        EXPECT_EQ(CountLogged(bothTold) - bothWarnings, 1);

        // The next save keeps this opening's reading of the machine's start, so a clock set back is found out.
        Time::ShiftCalendar(-10.0 * DAY);
        const std::int64_t kept = BackendStore(DatabaseFile()).KeptTime();
        EXPECT_EQ(OpenAndSave(), std::pair(kept, std::int64_t{0}));
        Time::ShiftCalendar(10.0 * DAY);
    }
    // An id that is not a text is told by its type, whatever its offset reads.
    BackendStore(DatabaseFile()).database.Run("UPDATE calendar SET boot = x'00ff', boot_offset = 5");
    BackendStore(DatabaseFile()).ServerTime();
    EXPECT_EQ(CountLogged("machine's start, a blob id with its clock 5 ahead"), 1);
    BackendStore(DatabaseFile()).database.Run("INSERT INTO calendar_moves VALUES (0, 2000000000, 604800)");
    BackendStore(DatabaseFile()).CalendarMoves();
    EXPECT_EQ(CountLogged("Move 0 of the calendar is numbered below 1"), 1);
}

// A device and two campaigns on it, played as the game plays them: each launch opens the file, reads the calendar,
// follows its moves, is paid its time away as the idle manager pays it, runs the daily and weekly resets that fell due,
// and saves. The world knows the real time, which the calendar must never outrun. The machine's own clock drifts from
// it by a few seconds a week, and a machine restored to a snapshot finds it behind, under the same start's id.
class CalendarTrial
{
public:
    static constexpr std::int64_t DAY = 86400;
    static constexpr std::int64_t WEEK = CalendarMove::WEEK;
    // How far the machine's clock and the device's may drift apart within a start, as the calendar allows.
    static constexpr std::int64_t DRIFT = 3600;

    CalendarTrial(ServiceStorageTest& test, std::filesystem::path file, std::uint32_t seed)
        : m_test(test), m_file(std::move(file)), m_dice(seed)
    {
        std::filesystem::remove(m_file);
        Restart();
    }

    void Step()
    {
        const std::uint32_t roll = m_dice() % 100;
        if (roll < 25)
            Pass(Duration());
        else if (roll < 45)
            MoveClock();
        else if (roll < 50)
            Restart();
        else if (roll < 53)
            Restore();
        else if (roll < 90)
            Launch(m_dice() % 2);
        else if (roll < 95)
            Resume();
        else
            Damage();
    }

    // The device's clock keeps the real time, or its skew; the machine's gains or loses its drift.
    void Pass(std::int64_t seconds)
    {
        m_truth += seconds;
        m_story += fmt::format("real time {:+} s\n", seconds);
        Time::AdvanceManualClock(static_cast<double>(seconds) * (1 + m_drift));
        Time::ShiftCalendar(-static_cast<double>(seconds) * m_drift);
    }
    void MoveClock()
    {
        const std::int64_t by = m_dice() % 3 == 0 ? -m_skew : (m_dice() % 2 ? 1 : -1) * Duration();
        Shift(by);
    }
    void Shift(std::int64_t seconds)
    {
        m_story += fmt::format("device clock {:+} s\n", seconds);
        m_skew += seconds;
        Time::ShiftCalendar(static_cast<double>(seconds));
    }
    void Restart()
    {
        m_open.reset();
        ++m_boot;
        m_firstOfBoot = true;
        static constexpr double DRIFTS[] = {0, 1e-5, -1e-5, 2e-6, -2e-6};
        m_drift = DRIFTS[m_dice() % std::size(DRIFTS)];
        m_machineSaved = -1;
        m_restored = false;
        m_story += fmt::format("restart, the machine's clock drifting {}\n", m_drift);
        Time::UseManualClock(static_cast<double>(m_truth + m_skew), {fmt::format("start {}", m_boot), 5});
    }
    // Restored to a snapshot from before the last save of this start: while its clock reads less than that save's,
    // the next opening is a start's first again. Once it has run past, nothing tells the time that the snapshot lost
    // from a device's clock set forward, which the calendar does not follow within a start: a stretch of its own all
    // the same, with no floor.
    void Restore()
    {
        m_open.reset();
        const double now = Time::CurrentBoot().clock;
        const double clock =
            std::max(0.0, (m_machineSaved < 0 ? now : m_machineSaved - 10) - static_cast<double>(Duration()));
        m_story += fmt::format("restore, the machine's clock from {} to {}\n", now, clock);
        Time::UseManualClock(static_cast<double>(m_truth + m_skew), {fmt::format("start {}", m_boot), clock});
        ++m_damage;
        m_firstOfBoot = true;
        // With no save in this start yet, its next opening is a first one anyway.
        m_restored = m_machineSaved >= 0;
    }

    // The game's first answer of an opening, for the campaign that it loads.
    void Launch(int campaign)
    {
        m_open = std::make_unique<BackendStore>(m_file);
        m_playing = campaign;
        Play(true);
    }
    // A sleep with the game in view, then its resume.
    void Resume()
    {
        if (!m_open)
            return Launch(0);
        Pass(Duration());
        m_story += "sleep\n";
        Play(false);
    }
    void Damage()
    {
        m_open.reset();
        const char* DAMAGE[] = {
            "UPDATE clock SET latest = 'x'",
            "UPDATE clock SET latest = -1",
            "UPDATE clock SET latest = 9223372036854775807",
            "UPDATE calendar SET moves = 2147483647",
            "DELETE FROM calendar_moves",
            "UPDATE calendar SET boot_offset = 'x'",
            "UPDATE boot_calendar SET reading = 'x'",
            "UPDATE clock_leaps SET to_time = 9223372036854775807",
        };
        const char* damage = DAMAGE[m_dice() % std::size(DAMAGE)];
        BackendStore(m_file).database.Run(damage);
        m_story += fmt::format("damage: {}\n", damage);
        ++m_damaged;
        m_damageToTell = true;
        // Moves lost to damage cannot be followed, and a bonus watched before may last as long as they took back.
        for (Campaign& campaign : m_campaigns)
            campaign.watchedIn = -1;
        m_keptLost = m_keptLost || std::string_view(damage).starts_with("UPDATE clock SET");
        // A record of the start's first opening that is left aside makes the next opening the first, as a restart does;
        // other damage leaves the start's promises as they were.
        if (std::string_view(damage).find("boot") != std::string_view::npos)
        {
            ++m_damage;
            m_firstOfBoot = true;
            m_restored = false;
        }
    }

    int Failures() const { return m_failures; }
    std::string Story() const { return m_story; }
    // The promise that failed first.
    std::string Failure() const { return m_failure; }

private:
    struct Campaign
    {
        std::shared_ptr<UserModel> model;
        std::int64_t truthSaved = 0;
        int boot = 0;
        int damage = 0;
        int damaged = 0;
        std::int64_t moves = 0;
        double machineSaved = 0;
        // The real time and the start of the machine at each reset.
        std::vector<std::pair<std::int64_t, int>> daily, weekly;
        // When the 4-h bonus was watched, and in which stretch.
        std::int64_t watched = 0;
        int watchedIn = -1;
    };

    std::int64_t Duration()
    {
        static constexpr std::int64_t SIZES[] = {1,        60,          3600,      2 * 3600,    DAY,          3 * DAY,
                                                 6 * DAY,  WEEK - 3600, WEEK,      WEEK + 3600, 8 * DAY,      10 * DAY,
                                                 30 * DAY, 52 * WEEK,   365 * DAY, 400 * DAY,   2 * 365 * DAY};
        return m_dice() % 4 == 0 ? std::int64_t(m_dice() % (40 * DAY)) : SIZES[m_dice() % std::size(SIZES)];
    }

    void Fail(const std::string& what)
    {
        ++m_failures;
        if (m_failures == 1)
        {
            m_story += "  FAILED: " + what + "\n";
            m_failure = what.substr(0, 3);
        }
    }
    void Check(bool holds, const std::string& what)
    {
        if (!holds)
            Fail(what);
    }

    // A reset due is run, and the next set for the next midnight or Monday of the calendar, as the contracts do; a
    // reset is never due twice for one real period within a start of the machine, whatever the clocks did.
    void Reset(std::vector<std::pair<std::int64_t, int>>& done, std::int64_t& next, std::int64_t now,
               std::int64_t period, std::int64_t phase, const char* what)
    {
        if (now < next)
            return;
        next = ((now - phase) / period + 1) * period + phase;
        done.emplace_back(m_truth, Segment());
        for (std::size_t earlier = 0; earlier + 1 < done.size(); ++earlier)
            if (done[earlier].second == Segment())
                Check(std::int64_t(done.size() - earlier - 2) * period <=
                          m_truth - done[earlier].first + Drifted(m_truth - done[earlier].first),
                      fmt::format("(b) {} {} resets within {} s of real time", what, done.size() - earlier,
                                  m_truth - done[earlier].first));
    }
    // Restarts, restores and damage each start a stretch of their own.
    int Segment() const { return m_boot * 1000 + m_damage; }
    // What the machine's clock may have gained or lost on the real time in that time, and a second of rounding.
    std::int64_t Drifted(std::int64_t real) const
    {
        return static_cast<std::int64_t>(std::abs(m_drift) * static_cast<double>(real)) + 2;
    }
    std::int64_t Device() const { return HeldReading(m_truth + m_skew); }

    void Play(bool load)
    {
        Campaign& campaign = m_campaigns[m_playing];
        BackendStore& store = *m_open;
        const std::int64_t now = store.ServerTime();
        // The game tells a restore by a machine's clock behind the time kept, or, with that lost, behind the start's
        // first opening.
        const double machineNow = Time::CurrentBoot().clock;
        const bool unseenRestore = m_firstOfBoot && std::exchange(m_restored, false) &&
                                   machineNow + 3 >= (m_keptLost ? m_machineFirst : m_machineSaved);
        const bool first = m_firstOfBoot && !unseenRestore;
        if (first)
            m_machineFirst = machineNow;
        if (unseenRestore)
            m_floor = std::numeric_limits<std::int64_t>::min();
        m_story +=
            fmt::format("{} campaign {} at real {} device {:+} answered {:+} (back {})\n", load ? "launch" : "resume",
                        m_playing, m_truth, m_skew, now - m_truth, store.MovedBack());
        const bool newModel = NewModel(campaign, now, store.CalendarMoves());
        // A new campaign starts on the calendar as it is.
        if (load && !newModel)
        {
            // A move that came back to a time after the campaign's save takes none of its times back: the time that
            // the calendar came back over runs again, and so does its bonus.
            for (const CalendarMove& move : store.CalendarMoves())
                if (move.number > campaign.moves &&
                    campaign.model->timers.ValueOr(TimerKey::SAVED_AT) <= move.from - move.back)
                    campaign.watchedIn = -1;
            SavedTimes::FollowCalendar(*campaign.model, store.CalendarMoves(), 0);
        }
        const bool sameBoot = campaign.boot == m_boot && campaign.damage == m_damage;
        const std::int64_t real = m_truth - campaign.truthSaved;
        const std::int64_t last = campaign.model->timers.ValueOr(TimerKey::LAST_IDLE);
        const double machine = Time::CurrentBoot().clock - campaign.machineSaved;
        const std::int64_t away = std::min<std::int64_t>(now - last, sameBoot ? SaturateTime(machine) : WEEK);
        const std::int64_t paid = std::clamp<std::int64_t>(away, 0, WEEK);
        if (sameBoot)
        {
            // (a) and (c): the campaign's calendar ran no faster than the real time, so no countdown ran out unpaid.
            Check(paid <= real + Drifted(real), fmt::format("(a) paid {} s of {} s", paid, real));
            Check(now - last <= real + Drifted(real),
                  fmt::format("(c) countdowns spent {} s in {} s", now - last, real));
            // (d) And no slower: with no move since the campaign's save, and its record whole, all of the time away
            // counts, whatever the device's clock did meanwhile. A move may take back what it came back over.
            if (load && campaign.damaged == m_damaged && SavedTimes::LastMove(store.CalendarMoves()) == campaign.moves)
                Check(now - last >= real - Drifted(real),
                      fmt::format("(d) time away counted {} s of {} s", now - last, real));
        }
        else
            Check(paid <= real + WEEK + 1, fmt::format("(a) paid {} s of {} s after a restart", paid, real));
        // (d) At most a week ahead of a right clock from the first answer of an opening on, or, within a start, as far
        // as the lead kept before its first opening, which only that opening's reading can tell, and the half week that
        // whole weeks leave of the leap that it made.
        if (first)
            m_keptLead = store.KeptTime() > 0 ? store.KeptTime() - m_truth : 0;
        if (load && m_skew == 0 && m_damage == campaign.damage)
            Check(now - m_truth <= (first ? WEEK : std::max(WEEK, m_keptLead + WEEK / 2 + 3600)),
                  fmt::format("(d) {} s ahead of a right clock", now - m_truth));
        CheckFloor(store, now, load, first);
        m_firstOfBoot = false;
        auto& model = campaign.model->timers;
        std::int64_t daily = model.ValueOr("reset_daily");
        std::int64_t weekly = model.ValueOr("reset_weekly");
        Reset(campaign.daily, daily, now, DAY, 0, "daily");
        // 1970 began on a Thursday.
        Reset(campaign.weekly, weekly, now, WEEK, 4 * DAY, "weekly");
        model["reset_daily"] = daily;
        model["reset_weekly"] = weekly;
        model[TimerKey::LAST_IDLE] = now;
        model[TimerKey::SAVED_AT] = now;
        // (g) Within the stretch where it was watched, the bonus lasts no longer than its real hours, whatever moved.
        if (const std::int64_t left = model.ValueOr("bonus_end") - now; left > 0 && campaign.watchedIn == Segment())
        {
            const std::int64_t real = m_truth - campaign.watched;
            Check(left <= 4 * 3600 - real + Drifted(real),
                  fmt::format("(g) the bonus has {} s left after {} s of 4 h", left, real));
        }
        if (model.ValueOr("bonus_end") <= now && m_dice() % 2 == 0)
        {
            model["bonus_end"] = now + 4 * 3600;
            campaign.watched = m_truth;
            campaign.watchedIn = Segment();
        }
        campaign.truthSaved = m_truth;
        campaign.boot = m_boot;
        campaign.damage = m_damage;
        campaign.damaged = m_damaged;
        campaign.machineSaved = Time::CurrentBoot().clock;
        m_machineSaved = campaign.machineSaved;
        m_keptLost = false;
        // Damage is rare, and the log long.
        const bool damaged = std::exchange(m_damageToTell, false);
        const int toldBefore = damaged ? Told() : 0;
        store.UpdateUserData(fmt::format("campaign {}", m_playing), {{"user", "{}"}});
        // (e) What the save wrote reads back, and no damage is told again.
        BackendStore reread(m_file);
        Check(reread.CalendarMoves() == store.CalendarMoves(), "(e) the moves kept read back otherwise");
        Check(reread.KeptTime() == store.ServerTime() || store.ServerTime() < 0,
              "(e) the time kept reads back otherwise");
        const std::vector<CalendarMove> moves = reread.CalendarMoves();
        campaign.moves = SavedTimes::LastMove(moves);
        Check(store.MovedBack() == 0 || (!moves.empty() && moves.back().back == store.MovedBack()),
              "(e) this opening's move was not kept");
        Check(!damaged || Told() == toldBefore, "(e) damage told again after the save that puts it right");
    }

    // (f) The calendar's floor. A start's first opening is never behind the device's clock, nor a right one; a move
    // lands no further behind the device's clock than the two clocks may drift apart; and within a start the calendar
    // runs no slower than the real time from where its first opening left it, less, when that opening leapt ahead of
    // the time kept, the leap's nearest whole weeks: no more than the leap and half a week.
    void CheckFloor(BackendStore& store, std::int64_t now, bool load, bool first)
    {
        if (first)
        {
            Check(now >= std::min(Device(), m_truth) - 1,
                  fmt::format("(f) a start's first opening {} s behind the clock", std::min(Device(), m_truth) - now));
            const std::int64_t kept = store.KeptTime();
            m_floorTruth = m_truth;
            // A leap from no reading has nothing but the year of the build to bound it.
            m_floor = now <= kept ? now : kept > 0 ? kept - WEEK / 2 - DRIFT : std::numeric_limits<std::int64_t>::min();
        }
        else if (m_floor != std::numeric_limits<std::int64_t>::min())
        {
            const std::int64_t floor = m_floor + (m_truth - m_floorTruth) - Drifted(m_truth - m_floorTruth);
            Check(now >= floor, fmt::format("(f) {} s behind where the start's first opening left it", floor - now));
        }
        if (load && store.MovedBack() > 0)
            Check(now >= Device() - DRIFT - 1,
                  fmt::format("(f) a move landed {} s behind the device's clock", Device() - now));
    }

    bool NewModel(Campaign& campaign, std::int64_t now, const std::vector<CalendarMove>& moves)
    {
        if (campaign.model)
            return false;
        {
            campaign.model = UserModel::Deserialize(fmt::format(
                R"({{"timers": {{"createdAt": {0}, "savedAt": {0}, "lastIdle": {0}, "calendarMoves": {1}}}}})", now,
                SavedTimes::LastMove(moves)));
            campaign.truthSaved = m_truth;
            campaign.boot = m_boot;
            campaign.damage = m_damage;
            campaign.damaged = m_damaged;
            campaign.machineSaved = Time::CurrentBoot().clock;
        }
        return true;
    }

    int Told() const
    {
        return m_test.CountLogged("left aside") + m_test.CountLogged("are lost") +
               m_test.CountLogged("no clock reaches") + m_test.CountLogged("no play reaches");
    }

    ServiceStorageTest& m_test;
    std::filesystem::path m_file;
    std::mt19937 m_dice;
    std::int64_t m_truth = static_cast<std::int64_t>(EngineTest::START_DATE);
    std::int64_t m_skew = 0;
    int m_boot = 0;
    // Damage that loses the record of the start, and all damage.
    int m_damage = 0;
    int m_damaged = 0;
    std::unique_ptr<BackendStore> m_open;
    int m_playing = 0;
    Campaign m_campaigns[2];
    std::string m_story;
    int m_failures = 0;
    bool m_damageToTell = false;
    std::string m_failure;
    bool m_firstOfBoot = true;
    std::int64_t m_keptLead = 0;
    double m_drift = 0;
    // The machine's clock at the last save in this start, or -1.
    double m_machineSaved = -1;
    bool m_restored = false;
    bool m_keptLost = false;
    double m_machineFirst = 0;
    std::int64_t m_floor = 0;
    std::int64_t m_floorTruth = 0;
};

// Whichever reading was the wrong one, in any order of clock moves, real time, restarts, restores, sleeps, launches of
// two campaigns and damage: (a) time away paid within a start of the machine is at most the real time, and at most a
// week more after a restart; (b) a reset runs once a real day or week at most, and once more for a restart; (c) no
// countdown runs faster than the real time within a start; (d) the calendar is less than a week ahead of a right
// clock, and within a start runs no slower than the real time; (e) what a save writes reads back, and damage is told
// once; (f) the calendar is never further behind than its rule allows (CheckFloor); (g) a bonus lasts its real time
// within a start. Each within the machine's drift.
void RunCalendarTrials(ServiceStorageTest& test, std::uint32_t sequences)
{
    constexpr int STEPS = 30;
    std::map<std::string, int> failed;
    for (std::uint32_t seed = 1; seed <= sequences; ++seed)
    {
        CalendarTrial trial(test, test.DatabaseFile(), seed);
        for (int step = 0; step < STEPS && trial.Failures() == 0; ++step)
            trial.Step();
        if (trial.Failures() > 0 && ++failed[trial.Failure()] <= 2)
            ADD_FAILURE() << "seed " << seed << ":\n" << trial.Story();
    }
    EXPECT_THAT(failed, testing::IsEmpty()) << "of " << sequences << " sequences";
}

TEST_F(ServiceStorageTest, TheCalendarKeepsItsPromisesOverAnyOrderOfReadings)
{
    StartEngine();
    RunCalendarTrials(*this, 300);
}

// Too long for the test suite: scripts/soak runs it, with CALENDAR_SEQUENCES to choose how many.
class DISABLED_CalendarSoak : public ServiceStorageTest
{
};

TEST_F(DISABLED_CalendarSoak, TheCalendarKeepsItsPromisesOverThousandsOfOrdersOfReadings)
{
    StartEngine();
    const char* sequences = std::getenv("CALENDAR_SEQUENCES");
    RunCalendarTrials(*this, sequences ? Strings::Parse<std::uint32_t>(sequences).value() : 5000);
}

// The journal beside the records is folded back into them as a campaign plays, so that a small disk that holds the
// campaign keeps room for its next save, however many saves a session makes.
TEST_F(ServiceStorageTest, TheJournalOfTheSavesStaysSmallAsTheyGoOn)
{
    BackendStore store(DatabaseFile());
    const std::string player = store.CreatePlayer({"custom", "guest"}, "");
    std::uintmax_t largest = 0;
    for (int save = 0; save < 200; ++save)
    {
        store.UpdateUserData(player,
                             {{"user", std::string(8'000, char('a' + save % 26))}, {"count", std::to_string(save)}});
        largest = std::max(largest, std::filesystem::file_size(DataFolder() / "backend.sqlite-wal"));
    }
    EXPECT_LE(largest, 160'000u);
    EXPECT_EQ(store.GetUserData(player).Data.at("count"), "199");
}

TEST_F(ServiceStorageTest, APlayersFirstLoginIsKeptPast2038)
{
    StartEngine();
    BackendStore store(DatabaseFile());
    for (const std::int64_t when : {std::int64_t{2'147'483'648}, std::int64_t{4'102'444'800}})
    {
        Time::ShiftCalendar(static_cast<double>(when) - Time::UnixTime());
        EXPECT_EQ(store.GetAccount(store.CreatePlayer({"custom", std::to_string(when)}, "")).FirstLogin, when);
    }
}

TEST_F(ServiceStorageTest, ALogKeepsItsNewestRecordsWithinItsBound)
{
    for (int launch = 0; launch < 20; ++launch)
    {
        BoundedLog log(DataFolder() / "logs" / "test.jsonl", 1000);
        for (int record = 0; record < 7; ++record)
            log.Append("tick", {{"launch", launch}});
        EXPECT_EQ(log.Read("tick").back().at("launch"), launch);
    }
    std::uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(DataFolder() / "logs"))
        bytes += file.file_size();
    EXPECT_LE(bytes, 2000);
}

// A record cut short, by a kill or a full disk, loses only itself: the next one starts a line of its own, also when the
// disk has room again within the same launch.
TEST_F(ServiceStorageTest, ALogStartsEachLaunchOnANewLineAndWritesAgainOnceThereIsRoom)
{
    const std::filesystem::path file = DataFolder() / "logs" / "test.jsonl";
    const auto launches = [&](const BoundedLog& log)
    {
        std::vector<Json> found;
        for (const Dictionary& fields : log.Read("tick"))
            found.push_back(fields.at("launch"));
        return found;
    };
    {
        BoundedLog log(file);
        log.Append("tick", {{"launch", 1}});
    }
    std::ofstream(file, std::ios::app) << R"({"time": 0, "name": "tick", "fie)";
    BoundedLog log(file);
    log.Append("tick", {{"launch", 2}});
    EXPECT_EQ(launches(log), (std::vector<Json>{1, 2}));
    {
        FullDisk disk(std::filesystem::file_size(file) + 10);
        log.Append("tick", {{"launch", 3}});
    }
    log.Append("tick", {{"launch", 4}});
    log.Append("tick", {{"launch", 5}});
    EXPECT_EQ(launches(log), (std::vector<Json>{1, 2, 4, 5}));
}
}
}
