#pragma once

#include "engine/base/Log.h"
#include "engine/time/Time.h"
#include "services/Database.h"
#include "services/backend/BackendTypes.h"

#include <set>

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
    std::int64_t KeptTime();

    // Each save carries the game's times, so it keeps the time reached for the next opening, and the move that the
    // times followed: within the save's transaction, then once it is written.
    void KeepWithSave();
    void SaveWritten() { m_moveKept = m_move.has_value(); }

private:
    // The start of the machine, how far the device's clock read ahead of the machine's at its first opening there, the
    // time kept before that opening (0 for none), the device's reading then, and the seconds that the calendar came
    // back since to undo the leap that it made.
    struct BootReading
    {
        std::string id;
        std::int64_t offset = 0;
        std::int64_t kept = 0;
        std::int64_t reading = 0;
        std::int64_t moved = 0;
    };

    BootReading KeptBoot();
    void KeptBootCalendar(BootReading& boot);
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
    std::vector<ClockLeap> KeptLeaps();
    std::int64_t MovesMade();
    std::vector<CalendarMove> KeptMoves();
    std::optional<CalendarMove> KeptMove(const Database::Row& row, std::int64_t made);
    bool Counted(const std::string& written, std::int64_t number, std::int64_t made);
    void MendMoves(std::int64_t made);
    // Damage read again and again within an opening is told once.
    template<class... Args>
    void Warn(fmt::format_string<Args...> text, Args&&... args)
    {
        if (std::string told = fmt::format(text, std::forward<Args>(args)...); m_told.insert(told).second)
            Log::Warning("{}", told);
    }

    Database& m_database;
    // The latest time reached, and the real time when it was.
    std::int64_t m_reached = 0;
    double m_reachedAt = 0;
    bool m_answered = false;
    std::optional<CalendarMove> m_move;
    bool m_moveKept = false;
    // Since the last move, the latest few.
    std::vector<ClockLeap> m_leaps;
    BootReading m_boot;
    std::set<std::string> m_told;
    // Some row of the moves was damage, which the next save puts right.
    bool m_mendMoves = false;
};
}
