#pragma once

#include "engine/base/Log.h"
#include "engine/time/Time.h"
#include "services/Database.h"
#include "services/backend/BackendTypes.h"
#include "services/backend/CalendarRecord.h"

namespace landslide
{
// The device's clock as the first opening within a start of the machine reads it, but never behind a time that the
// game has reached before: a clock set back and forward again would otherwise pay the same time away twice. From
// there on, within that start, it runs at the pace of the machine's own clock, whatever the device's clock does, so
// that no reading pays time away twice, runs a reset twice or spends a countdown. A calendar further ahead of the
// device's than the week of time away that the game pays at most comes back to it at the first answer of an opening,
// by whole weeks, so that the resets keep their weekday and hour: at a start's first opening, unless the device's clock
// is plainly wrong, and later within that start only to undo the leap that its first opening made. The move is kept on
// record with the next save, and so is the time reached. Every operation throws DatabaseError.
class DeviceCalendar
{
public:
    explicit DeviceCalendar(Database& database);

    std::int64_t ServerTime();
    // How far that answer moved the calendar back: 0, or whole weeks.
    std::int64_t MovedBack() const { return m_move ? m_move->back : 0; }
    // Every move of the calendar kept so far, oldest first, and this opening's until a save keeps it.
    std::vector<CalendarMove> CalendarMoves();
    // The latest time reached at an earlier opening: 0 for none, and for one that no clock reaches.
    std::int64_t KeptTime() { return m_record.KeptTime(); }

    // Each save carries the game's times, so it keeps the time reached for the next opening, and the move that the
    // times followed: within the save's transaction, then once it is written.
    void KeepWithSave();
    void SaveWritten() { m_moveKept = m_move.has_value(); }

private:
    using BootReading = CalendarRecord::BootReading;

    void MoveClockOn();
    void AnswerFirst(std::int64_t device);
    void FollowDevice(std::int64_t device);
    bool RunOnWithMachine(const Time::Boot& boot);
    void UndoFirstLeap(std::int64_t device, const Time::Boot& boot);
    void MoveBackTo(std::int64_t device);
    void MoveBack(std::int64_t back, const ClockLeap& leap);
    // The kept clock notes where it leapt ahead, so that a move can tell what ran ahead with it.
    void NoteLeap(std::int64_t device);
    ClockLeap LeapPast(std::int64_t device) const;

    Database& m_database;
    CalendarRecord m_record;
    // The latest time reached, and the real time when it was.
    std::int64_t m_reached = 0;
    double m_reachedAt = 0;
    bool m_answered = false;
    std::optional<CalendarMove> m_move;
    bool m_moveKept = false;
    // Since the last move, the latest few.
    std::vector<ClockLeap> m_leaps;
    BootReading m_boot;
};
}
