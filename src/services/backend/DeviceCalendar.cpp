#include "services/backend/DeviceCalendar.h"

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace landslide
{
namespace
{
// No copy of the game was built before 2026: a device's clock that reads earlier is plainly wrong, as that of a machine
// without a clock battery that starts in 1970 before the network sets it.
constexpr std::int64_t BUILT_AFTER = 1'767'225'600;
// How far the machine's clock and the device's may drift apart within one start of the machine.
constexpr std::int64_t BOOT_DRIFT = 3600;
void KeepLatest(std::vector<ClockLeap>& leaps)
{
    if (leaps.size() > LEAPS_KEPT)
        leaps.erase(leaps.begin(), leaps.end() - LEAPS_KEPT);
}
}

DeviceCalendar::DeviceCalendar(Database& database) : m_database(database), m_record(database)
{
    m_reached = KeptTime();
    m_reachedAt = Time::RealTime();
    m_leaps = m_record.KeptLeaps(m_reached);
    m_boot = m_record.KeptBoot();
}

// Only a save keeps the time, so that a launch that refuses its save leaves the file as it was. A machine that tells
// no start of its own leaves the device's clock as the one guide, within an opening too.
std::int64_t DeviceCalendar::ServerTime()
{
    MoveClockOn();
    const std::int64_t device = SaturateTime(Time::UnixTime());
    if (!std::exchange(m_answered, true))
        AnswerFirst(device);
    else if (m_boot.id.empty())
        FollowDevice(device);
    return m_reached;
}

// From the latest answer on, the game's time runs at the real pace, and so does this clock, up to the bound of every
// reading.
void DeviceCalendar::MoveClockOn()
{
    const auto passed = static_cast<std::int64_t>(Time::RealTime() - m_reachedAt);
    m_reached = HeldReading(SaturatedTimeSum(m_reached, passed));
    m_reachedAt += static_cast<double>(passed);
}

namespace
{
// What a start's first opening answers, from the time kept and the device's reading: the reading, but never behind the
// kept time, unless that is more than a week ahead of a reading that can be right, and comes back by whole weeks.
std::int64_t FirstAnswer(std::int64_t kept, std::int64_t device)
{
    const std::int64_t lead = SaturatedTimeDifference(kept, device);
    if (lead > CalendarMove::WEEK && device >= BUILT_AFTER)
        return kept - lead / CalendarMove::WEEK * CalendarMove::WEEK;
    return std::max(kept, device);
}
}

// The first opening within a start of the machine takes the device's reading; the later ones run on with the machine's
// clock from it, whatever the device's clock reads then, and it can only tell them what to undo.
void DeviceCalendar::AnswerFirst(std::int64_t device)
{
    const Time::Boot boot = Time::CurrentBoot();
    if (!boot.id.empty() && boot.id == m_boot.id && RunOnWithMachine(boot))
        return UndoFirstLeap(device, boot);
    const std::int64_t kept = m_reached;
    MoveBackTo(device);
    FollowDevice(device);
    m_boot = {boot.id, SaturatedTimeDifference(device, static_cast<std::int64_t>(boot.clock)), kept, device};
}

void DeviceCalendar::FollowDevice(std::int64_t device)
{
    if (device > m_reached)
    {
        NoteLeap(device);
        m_reached = device;
        m_reachedAt = Time::RealTime();
    }
}

// While the game was closed the machine's clock ran on, and so did the calendar, from where the start's first opening
// left it, less what came back since. A machine's clock behind the time kept, or behind its reading at that first
// opening when the time kept is lost, did not run on from that start, whatever its id says, as on a machine restored
// to a snapshot, and the opening is a start's first, as the time away counts it.
bool DeviceCalendar::RunOnWithMachine(const Time::Boot& boot)
{
    const std::int64_t machineAtFirst = SaturatedTimeDifference(m_boot.reading, m_boot.offset);
    const std::int64_t ahead = SaturatedTimeDifference(FirstAnswer(m_boot.kept, m_boot.reading), machineAtFirst);
    const auto machine = static_cast<std::int64_t>(boot.clock);
    const std::int64_t calendar = HeldReading(SaturatedTimeDifference(SaturatedTimeSum(machine, ahead), m_boot.moved));
    if (SaturatedTimeSum(calendar, 2) < m_reached || SaturatedTimeSum(machine, 2) < machineAtFirst)
        return false;
    m_reached = std::max(m_reached, calendar);
    return true;
}

// A device's clock set back since the start's first opening is the one that is wrong, not the calendar that it read
// then, unless that opening leapt ahead, from the time kept or from none as in a new folder: then the reading now may
// be the right one. The calendar comes back by whole weeks of its lead over it, as at a first opening, but never by
// more weeks than the leap's own, so that no reading within the start takes back what it did not bring.
// An hour leaves room for the two clocks' drift, and for the seconds that a clock put right by hand misses.
void DeviceCalendar::UndoFirstLeap(std::int64_t device, const Time::Boot& boot)
{
    constexpr std::int64_t WEEK = CalendarMove::WEEK;
    const std::int64_t offset = SaturatedTimeDifference(device, static_cast<std::int64_t>(boot.clock));
    const std::int64_t shift = SaturatedTimeDifference(offset, m_boot.offset);
    const std::int64_t lead = SaturatedTimeDifference(m_reached, device);
    if (shift >= -BOOT_DRIFT || lead <= BOOT_DRIFT)
        return;
    const bool leapt = FirstAnswer(m_boot.kept, m_boot.reading) == m_boot.reading && m_boot.reading > m_boot.kept;
    // A leap from no reading has no size to bound it: only the year of the build does.
    const std::int64_t undone = !leapt || SaturatedTimeSum(m_boot.reading, shift) < BUILT_AFTER
                                    ? 0
                                    : std::min(-shift, SaturatedTimeDifference(m_boot.reading, m_boot.kept));
    // The leap's nearest whole weeks, so that the calendar lands within half a week of where it ran without the leap,
    // less those that came back already.
    const std::int64_t weeks =
        std::min(SaturatedTimeSum(lead, BOOT_DRIFT) / WEEK, (undone + WEEK / 2) / WEEK - m_boot.moved / WEEK);
    // Set back further than the leap explains, the clock is wrong past what the leap brought; within half a week of
    // the leap, the calendar stays ahead by it, as by any lead under a week.
    if (-shift > SaturatedTimeSum(undone, BOOT_DRIFT))
    {
        if (weeks <= 0)
            Log::Info("The device's clock reads {}, which is plainly wrong; the calendar stays where it is.", device);
        else
            Log::Info("The device's clock reads {}, set back further than this start's first opening leapt; the "
                      "calendar comes back only by that leap's whole weeks, {} days.",
                      device, weeks * 7);
    }
    if (weeks <= 0)
        return;
    // Only what was written since the leap ran ahead with it, however short the leap or from no reading, so every save
    // follows the move: without it, the move would take back the times from before the leap too, past those that it
    // leaves. What was written since lies where the weeks that came back already left it.
    MoveBack(weeks * WEEK, ClockLeap{m_boot.kept, SaturatedTimeDifference(m_boot.reading, m_boot.moved)});
    m_boot.moved += weeks * WEEK;
}

// Further ahead, the lead would hold back the time away for as long, and the live events' calendar with it. A device
// whose clock is plainly wrong keeps the calendar where it is: a move would take the campaign's past back with it.
// The weeks are the first answer's, so that a later opening of the start reckons that answer as this one made it.
void DeviceCalendar::MoveBackTo(std::int64_t device)
{
    if (const std::int64_t answer = FirstAnswer(m_reached, device); answer < m_reached)
        MoveBack(m_reached - answer, LeapPast(device));
    else if (SaturatedTimeDifference(m_reached, device) > CalendarMove::WEEK)
        Log::Info("The device's clock reads {}, which is plainly wrong; the calendar stays where it is.", device);
}

void DeviceCalendar::MoveBack(std::int64_t back, const ClockLeap& leap)
{
    m_move = CalendarMove{m_reached, back, m_record.MovesMade() + 1, leap};
    if (!m_move->HoldsLeap())
        m_move->leap = {};
    m_reached -= m_move->back;
    // What the calendar reached before it came back is taken back with it.
    m_leaps.clear();
}

void DeviceCalendar::NoteLeap(std::int64_t device)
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
ClockLeap DeviceCalendar::LeapPast(std::int64_t device) const
{
    const std::int64_t ahead = SaturatedTimeSum(device, CalendarMove::WEEK);
    const auto leap =
        std::ranges::find_if(m_leaps, [ahead](const ClockLeap& kept) { return kept.from <= ahead && ahead < kept.to; });
    return leap == m_leaps.end() ? ClockLeap{} : *leap;
}

std::vector<CalendarMove> DeviceCalendar::CalendarMoves()
{
    std::vector<CalendarMove> moves = m_record.KeptMoves();
    if (m_move && !m_moveKept)
        moves.push_back(*m_move);
    return moves;
}

// What it keeps is never earlier than what it read, unless that was damage or the calendar came back to the device's
// clock; that move is kept on record with it, once, for every save that has yet to follow it, in place of any row
// that was left aside.
void DeviceCalendar::KeepWithSave()
{
    MoveClockOn();
    std::int64_t made = m_record.MovesMade();
    m_record.MendMoves(made);
    if (m_move && !m_moveKept)
    {
        m_move->number = ++made;
        m_record.KeepMove(*m_move);
    }
    m_database.Run("INSERT INTO clock VALUES (0, ?) ON CONFLICT (id) DO UPDATE SET latest = excluded.latest",
                   {m_reached});
    m_database.Run("INSERT OR REPLACE INTO calendar VALUES (0, ?, ?, ?)", {made, m_boot.id, m_boot.offset});
    m_database.Run("INSERT OR REPLACE INTO boot_calendar VALUES (0, ?, ?, ?)",
                   {m_boot.kept, m_boot.reading, m_boot.moved});
    // Every leap kept is one since the last move, which the count tells a later opening.
    m_database.Run("DELETE FROM clock_leaps");
    for (std::int64_t number = 0; const ClockLeap& leap : m_leaps)
        m_database.Run("INSERT INTO clock_leaps VALUES (?, ?, ?, ?)", {++number, leap.from, leap.to, made});
}

}
