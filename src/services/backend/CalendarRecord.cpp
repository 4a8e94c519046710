#include "services/backend/CalendarRecord.h"

#include "engine/base/Math.h"

#include <algorithm>

namespace landslide
{
namespace
{
// Of the moves counted, oldest first, how many have lost their rows since the latest move of 0 s from 0: a save that
// put the record right wrote that one in place of the latest row lost, so the rows lost below it were told of.
std::int64_t LostSinceMark(const std::vector<CalendarMove>& moves, std::int64_t made)
{
    const auto mark = std::ranges::find_if(moves.rbegin(), moves.rend(),
                                           [](const CalendarMove& move) { return move.from == 0 && move.back == 0; });
    const std::int64_t told = mark == moves.rend() ? 0 : mark->number;
    return made - told - std::ranges::count_if(moves, [told](const CalendarMove& move) { return move.number > told; });
}

// The latest number counted that has no row, or 0.
std::int64_t LatestLost(const std::vector<CalendarMove>& moves, std::int64_t made)
{
    std::int64_t number = made;
    for (auto move = moves.rbegin(); move != moves.rend() && move->number == number; ++move)
        --number;
    return number;
}
}

// A reading more than a week past the one before it. One from no reading at all is the first opening's.
bool IsLeap(const ClockLeap& leap)
{
    return leap.from > 0 && HeldReading(leap.to) == leap.to &&
           SaturatedTimeDifference(leap.to, leap.from) > CalendarMove::WEEK;
}

// The record of the machine's start that no opening could have written is left aside, and this opening notes its own:
// an offset at its bound would count every later reading as set back, and one read as 0 would count none. The columns'
// integer affinity already stores any whole number written as text as a number, so a field that still reads as text,
// a fraction or bytes fails to parse as a whole number; the id's type alone needs asking, as any bytes read as an id.
CalendarRecord::BootReading CalendarRecord::KeptBoot()
{
    const std::vector<Database::Row> kept =
        m_database.Run("SELECT boot, boot_offset, "
                       "typeof(boot), substr(quote(boot_offset), 1, 40) FROM calendar");
    if (kept.empty())
        return {};
    const std::optional<std::int64_t> offset = Strings::Parse<std::int64_t>(kept[0][1]);
    if (kept[0][2] == "text" && offset && IsHeldTime(*offset))
    {
        BootReading boot{kept[0][0], *offset};
        KeptBootCalendar(boot);
        return boot;
    }
    // The id is told by its type only: a text would reach the log as it stands.
    Warn("The calendar's record of the machine's start, a {} id with its clock {} ahead, is one that no opening notes; "
         "it is left aside.",
         kept[0][2], kept[0][3]);
    return {};
}

// Without what the start's first opening read, no later one can tell what it did: the next opening counts as the
// first, as after a restart.
void CalendarRecord::KeptBootCalendar(BootReading& boot)
{
    const std::vector<Database::Row> row =
        m_database.Run("SELECT kept, reading, moved, substr(quote(kept), 1, 40), substr(quote(reading), 1, 40), "
                       "substr(quote(moved), 1, 40) FROM boot_calendar");
    const auto whole = [&row](std::size_t column) { return Strings::Parse<std::int64_t>(row[0][column]); };
    if (row.empty())
        return void(boot.id.clear());
    const std::optional<std::int64_t> kept = whole(0), reading = whole(1), moved = whole(2);
    if (kept && *kept >= 0 && *kept <= LATEST_READING && reading && HeldReading(*reading) == *reading && moved &&
        *moved >= 0 && *moved % CalendarMove::WEEK == 0 && *moved <= LATEST_READING)
    {
        boot.kept = *kept;
        boot.reading = *reading;
        boot.moved = *moved;
        return;
    }
    Warn("The calendar's record of the machine's first opening, from {} to {} and back {} s since, is one that no "
         "opening notes; it is left aside.",
         row[0][3], row[0][4], row[0][5]);
    boot.id.clear();
}

// A time that no clock reaches would hold every timer of the game at its end, and one before 1970 is none that a save
// keeps.
std::int64_t CalendarRecord::KeptTime()
{
    const std::vector<Database::Row> row = m_database.Run("SELECT latest, substr(quote(latest), 1, 40) FROM clock");
    if (row.empty())
        return 0;
    const std::optional<std::int64_t> kept = Strings::Parse<std::int64_t>(row[0][0]);
    if (kept && *kept >= 0 && *kept <= LATEST_READING)
        return *kept;
    Warn("The kept clock reads {}, a time that no clock reaches; the device's clock is followed instead.", row[0][1]);
    return 0;
}

// Only the latest leaps since the last move tell where a lead began: that move took back what the calendar had reached.
// One that no clock makes, or past the time reached, is damage.
std::vector<ClockLeap> CalendarRecord::KeptLeaps(std::int64_t reached)
{
    std::vector<ClockLeap> leaps;
    for (const Database::Row& row : m_database.Run(
             "SELECT from_time, to_time, substr(quote(from_time), 1, 40), substr(quote(to_time), 1, 40) "
             "FROM (SELECT number, from_time, to_time FROM clock_leaps WHERE moves = ? ORDER BY number DESC LIMIT ?) "
             "ORDER BY number",
             {MovesMade(), static_cast<std::int64_t>(LEAPS_KEPT)}))
    {
        const ClockLeap leap{Strings::Parse<std::int64_t>(row[0]).value_or(0),
                             Strings::Parse<std::int64_t>(row[1]).value_or(0)};
        if (IsLeap(leap) && leap.to <= reached)
            leaps.push_back(leap);
        else
            Warn("The clock's leap from {} to {} is one that no clock made; it is left aside.", row[2], row[3]);
    }
    return leaps;
}

// How many moves the record has held. A file from before it counted them has the last row's number, and so does a
// count that no opening reaches: each move takes an opening and a week's lead, and far below the bound of the saves'
// counts, so that later moves still fit.
std::int64_t CalendarRecord::MovesMade()
{
    constexpr std::int64_t MOST_MOVES = std::int64_t{1} << 30;
    const std::int64_t rows =
        Strings::Parse<std::int64_t>(m_database.Scalar("SELECT max(number) FROM calendar_moves")).value_or(0);
    const std::vector<Database::Row> counted =
        m_database.Run("SELECT moves, substr(quote(moves), 1, 40) FROM calendar");
    if (counted.empty())
        return std::clamp<std::int64_t>(rows, 0, MOST_MOVES);
    const std::optional<std::int64_t> count = Strings::Parse<std::int64_t>(counted[0][0]);
    if (count && *count >= 0 && *count <= MOST_MOVES)
        return *count;
    Warn("The calendar counts {} moves made, which no play reaches; its rows are counted instead.", counted[0][1]);
    m_mendMoves = true;
    return std::clamp<std::int64_t>(rows, 0, MOST_MOVES);
}

// A row beyond the count is damage. One lost below it, with its table, say, cannot be followed, but the count still
// tells every save which moves it followed, and the next move is never taken for one of them.
std::vector<CalendarMove> CalendarRecord::KeptMoves()
{
    const std::int64_t made = MovesMade();
    std::vector<CalendarMove> moves;
    // A leap kept for another move of that number, by a build that did not keep them, is not this move's.
    for (const Database::Row& row :
         m_database.Run("SELECT number, from_time, back, leap_from, leap_to, leap_from IS NULL AND leap_to IS NULL, "
                        "substr(quote(from_time), 1, 40), substr(quote(back), 1, 40), "
                        "substr(quote(leap_from), 1, 40), substr(quote(leap_to), 1, 40) "
                        "FROM calendar_moves LEFT JOIN calendar_leaps USING (number, from_time) ORDER BY number"))
        if (const std::optional<CalendarMove> move = KeptMove(row, made))
            moves.push_back(*move);
    const std::int64_t lost = LostSinceMark(moves, made);
    m_mendMoves = m_mendMoves || lost > 0;
    if (lost > 0)
        Warn("{} of the {} moves of the calendar are lost; a save that missed them keeps its times.", lost, made);
    return moves;
}

// A row numbered outside the count is left aside. One whose times are not whole numbers, as text, a fraction or bytes,
// or that no clock makes, keeps its number but moves nothing: read as 0, it would take every time back. A leap that did
// not begin the lead cannot tell what ran ahead, and the move takes back all that it came back over.
std::optional<CalendarMove> CalendarRecord::KeptMove(const Database::Row& row, std::int64_t made)
{
    const auto whole = [&row](std::size_t column) { return Strings::Parse<std::int64_t>(row[column]); };
    const std::int64_t number = whole(0).value_or(0);
    if (!Counted(row[0], number, made))
        return std::nullopt;
    // No leap on record, or both its ends whole numbers.
    const bool leapRead = row[5] == "1" || (whole(3) && whole(4));
    CalendarMove move{whole(1).value_or(0), whole(2).value_or(0), number, {whole(3).value_or(0), whole(4).value_or(0)}};
    // The mark of a row that a save put right.
    if (whole(1) == 0 && whole(2) == 0 && leapRead)
        return move;
    m_mendMoves = m_mendMoves || !leapRead || !move.HoldsLeap() || !whole(1) || !whole(2) || !move.IsHeld();
    if (!leapRead || !move.HoldsLeap())
    {
        Warn("Move {} of the calendar names a leap from {} to {} that did not begin its lead; it takes back all that "
             "it came back over.",
             number, row[8], row[9]);
        move.leap = {};
    }
    if (!whole(1) || !whole(2) || !move.IsHeld())
    {
        Warn("Move {} of the calendar, back {} s from {}, is one that no clock makes; it is left aside.", number,
             row[7], row[6]);
        move = {0, 0, number};
    }
    return move;
}

bool CalendarRecord::Counted(const std::string& written, std::int64_t number, std::int64_t made)
{
    if (number < 1)
        Warn("Move {} of the calendar is numbered below 1, where no move is; it is left aside.", written);
    else if (number > made)
        Warn("Move {} of the calendar is beyond the {} made; it is left aside.", written, made);
    m_mendMoves = m_mendMoves || number < 1 || number > made;
    return number >= 1 && number <= made;
}

// Damage told is put right by the next save, so that no later opening tells it again: a row that moves nothing is
// kept as a move of 0 s, which every opening reads as one that moves nothing, and so is the latest row lost, whatever
// the count, which marks those below it as told. One outside the count goes, as the next move would take its number.
void CalendarRecord::MendMoves(std::int64_t made)
{
    std::vector<CalendarMove> kept = KeptMoves();
    if (!std::exchange(m_mendMoves, false))
        return;
    if (const std::int64_t lost = LatestLost(kept, made); lost > 0)
        kept.push_back({0, 0, lost});
    m_database.Run("DELETE FROM calendar_moves");
    m_database.Run("DELETE FROM calendar_leaps");
    for (const CalendarMove& move : kept)
        KeepMove(move);
}

// In place of any row of its number: a leap kept for an earlier row of that number is not this move's.
void CalendarRecord::KeepMove(const CalendarMove& move)
{
    m_database.Run("INSERT OR REPLACE INTO calendar_moves VALUES (?, ?, ?)", {move.number, move.from, move.back});
    m_database.Run("DELETE FROM calendar_leaps WHERE number = ?", {move.number});
    if (move.leap != ClockLeap{})
        m_database.Run("INSERT INTO calendar_leaps VALUES (?, ?, ?, ?)",
                       {move.number, move.from, move.leap.from, move.leap.to});
}
}
