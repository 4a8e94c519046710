#include "session/user/SavedTimes.h"

#include "core/time/TimeManager.h"
#include "economy/speedboost/InvestmentSpeedBoostManager.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"

namespace landslide
{
bool SavedTimes::IsDuration(std::string_view timer)
{
    return timer == TimerKey::TIME_TRAVEL || timer == TimerKey::CALENDAR_MOVED_BACK ||
           timer == TimerKey::CALENDAR_MOVES || timer == InvestmentSpeedBoostManager::BOOST_DURATION_TIMER_KEY;
}

namespace
{
constexpr std::int64_t DAY = 86400;

// Of the times later than where a move landed, those from the end of the leap on: the ones written while the calendar
// ran ahead. A finished contract is dated at the midnight before it finished, so one finished on the day that the
// calendar leapt to reads earlier than the leap's end, and one finished before the leap no later than its start.
// Without a leap, every one of them.
bool TakenBack(std::string_view field, std::int64_t time, std::int64_t after, const ClockLeap& leap)
{
    const std::int64_t ahead = field == "FinishedContracs" ? leap.to - (leap.to % DAY + DAY) % DAY : leap.to;
    return time > std::max<std::int64_t>(after, 0) && time >= ahead;
}

// A time that the move leaves and that it must not overtake. When the move knows its leap, none: a time set before it
// was set on the calendar from before the leap, which could stand ahead of the device's clock by up to a week, or lie
// ahead still.
bool Followed(std::int64_t time, const ClockLeap& leap)
{
    return time > 0 && leap == ClockLeap{};
}

// The player's time travel is in every saved time, the leap's ends among them.
ClockLeap Travelled(const ClockLeap& leap, std::int64_t timeTravel)
{
    if (leap == ClockLeap{})
        return leap;
    return {SaturatedTimeSum(leap.from, timeTravel), SaturatedTimeSum(leap.to, timeTravel)};
}
}

// A move that would put a time it takes back at or before 1970, or before one that it leaves, finds a model that was
// on the calendar it came back to: its past reaches beyond where the calendar came back.
bool SavedTimes::CanMoveBack(const UserModel& model, std::int64_t seconds, std::int64_t after, const ClockLeap& leap)
{
    std::int64_t latestLeft = 0;
    std::int64_t earliestMoved = std::numeric_limits<std::int64_t>::max();
    ForEach(model,
            [&](std::string_view field, std::string_view, std::int64_t time)
            {
                if (TakenBack(field, time, after, leap))
                    earliestMoved = std::min(earliestMoved, time);
                else if (Followed(time, leap))
                    latestLeft = std::max(latestLeft, time);
            });
    const std::int64_t landed = SaturatedTimeDifference(earliestMoved, seconds);
    return earliestMoved == std::numeric_limits<std::int64_t>::max() || (landed >= latestLeft && landed > 0);
}

bool SavedTimes::MoveBack(UserModel& model, std::int64_t seconds, std::int64_t after, const ClockLeap& leap)
{
    if (!CanMoveBack(model, seconds, after, leap))
        return false;
    ForEach(model,
            [&](std::string_view field, std::string_view, std::int64_t& time)
            {
                // 0 reads as never, and a time long past stays in the past.
                if (TakenBack(field, time, after, leap))
                    time = SaturatedTimeDifference(time, seconds);
            });
    // The sum grows with every move, and the check of a save reads it against the same bound as a time.
    std::int64_t& moved = model.timers[TimerKey::CALENDAR_MOVED_BACK];
    moved = std::min(SaturatedTimeSum(moved, seconds), LATEST_TIME);
    return true;
}

std::int64_t SavedTimes::MovedBack(const UserModel& model)
{
    return model.timers.ValueOr(TimerKey::CALENDAR_MOVED_BACK);
}

// A count of moves followed that the record does not hold cannot tell which of them the model followed: it follows none,
// rather than one twice or a later one never.
std::int64_t SavedTimes::FollowCalendar(UserModel& model, std::span<const CalendarMove> moves, std::int64_t timeTravel)
{
    const std::int64_t known = LastMove(moves);
    std::int64_t noted = model.timers.ValueOr(TimerKey::CALENDAR_MOVES);
    if (noted < 0 || noted > known)
    {
        Log::Warning(
            "The save counts {} moves of the calendar followed, where {} are on record; it follows none of them.",
            noted, known);
        noted = known;
    }
    std::int64_t moved = 0;
    for (const CalendarMove& move : moves)
    {
        if (move.number <= noted)
            continue;
        const std::int64_t landed = SaturatedTimeSum(SaturatedTimeDifference(move.from, move.back), timeTravel);
        const ClockLeap leap = Travelled(move.leap, timeTravel);
        // A model saved before the leap was not on the calendar that ran ahead.
        if (const std::int64_t savedAt = model.timers.ValueOr(TimerKey::SAVED_AT);
            move.back > 0 && savedAt > landed && savedAt >= leap.to)
        {
            if (MoveBack(model, move.back, landed, leap))
                moved = SaturatedTimeSum(moved, move.back);
            else
                Log::Info("A move of the calendar would take the save's times out of their order; it keeps them.");
        }
    }
    model.timers[TimerKey::CALENDAR_MOVES] = known;
    return moved;
}

std::int64_t SavedTimes::LastMove(std::span<const CalendarMove> moves)
{
    return moves.empty() ? 0 : moves.back().number;
}

void SavedTimes::FollowCampaign(UserModel& world, const UserModel& campaign)
{
    if (const std::int64_t behind = SaturatedTimeDifference(MovedBack(campaign), MovedBack(world)); behind > 0)
        MoveBack(world, behind);
}
}
