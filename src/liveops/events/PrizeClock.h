#pragma once

#include "economy/idle/CalendarStretch.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace landslide
{
// A timed prize covers the time away since its run's end, which the replays paid without it, and then runs on from the
// moment it comes: the time played before it came went without it. So it starts as long before now as that time away
// lasted, and a moment of its own clock before now falls within that time away, stretch after stretch.
class PrizeClock
{
public:
    PrizeClock(std::int64_t runEnd, std::int64_t now, std::vector<CalendarStretch> timeAway)
        : m_now(now), m_away(std::move(timeAway))
    {
        std::erase_if(m_away, [](const CalendarStretch& stretch) { return stretch.from >= stretch.until; });
        std::ranges::sort(m_away, {}, &CalendarStretch::from);
        std::int64_t away = 0;
        for (const CalendarStretch& stretch : m_away)
            away += stretch.until - stretch.from;
        m_start = std::clamp(now - away, runEnd, std::max(runEnd, now));
    }

    std::int64_t Start() const { return m_start; }

    // Where on the calendar a moment of the prize's clock falls.
    std::int64_t ToCalendar(std::int64_t moment) const
    {
        if (moment >= m_now)
            return moment;
        std::int64_t left = std::max<std::int64_t>(moment - m_start, 0);
        for (const CalendarStretch& stretch : m_away)
        {
            if (left <= stretch.until - stretch.from)
                return stretch.from + left;
            left -= stretch.until - stretch.from;
        }
        return m_now;
    }

private:
    std::int64_t m_now;
    std::int64_t m_start = 0;
    std::vector<CalendarStretch> m_away;
};
}
