#pragma once

#include "engine/base/Log.h"
#include "services/Database.h"
#include "services/backend/BackendTypes.h"

#include <set>

namespace landslide
{
// Enough to find the leap that began a lead among a player's weeks away since the last move.
constexpr std::size_t LEAPS_KEPT = 8;

// A reading more than a week past the one before it. One from no reading at all is the first opening's.
bool IsLeap(const ClockLeap& leap);

// What the calendar kept in the file, read as a save is: damage is told once in an opening, left aside, and put right
// by the next save. Every operation throws DatabaseError.
class CalendarRecord
{
public:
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

    explicit CalendarRecord(Database& database) : m_database(database) {}

    // The latest time reached at an earlier opening: 0 for none, and for one that no clock reaches.
    std::int64_t KeptTime();
    BootReading KeptBoot();
    // The leaps since the last move, no later than the time reached.
    std::vector<ClockLeap> KeptLeaps(std::int64_t reached);
    std::int64_t MovesMade();
    std::vector<CalendarMove> KeptMoves();
    void MendMoves(std::int64_t made);
    // Writes the move and its leap, the one place that both tables are written.
    void KeepMove(const CalendarMove& move);

private:
    void KeptBootCalendar(BootReading& boot);
    std::optional<CalendarMove> KeptMove(const Database::Row& row, std::int64_t made);
    bool Counted(const std::string& written, std::int64_t number, std::int64_t made);
    // Damage read again and again within an opening is told once.
    template<class... Args>
    void Warn(fmt::format_string<Args...> text, Args&&... args)
    {
        if (std::string told = fmt::format(text, std::forward<Args>(args)...); m_told.insert(told).second)
            Log::Warning("{}", told);
    }

    Database& m_database;
    std::set<std::string> m_told;
    // Some row of the moves was damage, which the next save puts right.
    bool m_mendMoves = false;
};
}
