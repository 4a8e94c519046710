#include "session/user/SavedTimes.h"

#include "core/time/TimeManager.h"
#include "economy/speedboost/InvestmentSpeedBoostManager.h"
#include "engine/base/Math.h"

namespace landslide
{
bool SavedTimes::IsDuration(std::string_view timer)
{
    return timer == TimerKey::TIME_TRAVEL || timer == TimerKey::CALENDAR_MOVED_BACK ||
           timer == TimerKey::CALENDAR_MOVES || timer == InvestmentSpeedBoostManager::BOOST_DURATION_TIMER_KEY;
}

void SavedTimes::MoveBack(UserModel& model, std::int64_t seconds, std::int64_t after)
{
    ForEach(model,
            [seconds, after](std::string_view, std::string_view, std::int64_t& time)
            {
                // 0 reads as never, and a time long past stays in the past.
                if (time > std::max<std::int64_t>(after, 0))
                    time = std::max<std::int64_t>(SaturatedTimeDifference(time, seconds), 1);
            });
    std::int64_t& moved = model.timers[TimerKey::CALENDAR_MOVED_BACK];
    moved = SaturatedTimeSum(moved, seconds);
}

std::int64_t SavedTimes::MovedBack(const UserModel& model)
{
    return model.timers.ValueOr(TimerKey::CALENDAR_MOVED_BACK);
}

std::int64_t SavedTimes::FollowCalendar(UserModel& model, std::span<const CalendarMove> moves, std::int64_t timeTravel)
{
    const auto known = static_cast<std::int64_t>(moves.size());
    const std::int64_t followed = std::clamp<std::int64_t>(model.timers.ValueOr(TimerKey::CALENDAR_MOVES), 0, known);
    std::int64_t moved = 0;
    for (const CalendarMove& move : moves.subspan(static_cast<std::size_t>(followed)))
    {
        const std::int64_t landed = SaturatedTimeSum(SaturatedTimeDifference(move.from, move.back), timeTravel);
        if (move.back > 0 && model.timers.ValueOr(TimerKey::SAVED_AT) > landed)
        {
            MoveBack(model, move.back, landed);
            moved = SaturatedTimeSum(moved, move.back);
        }
    }
    std::int64_t& noted = model.timers[TimerKey::CALENDAR_MOVES];
    noted = std::max(noted, known);
    return moved;
}

void SavedTimes::FollowCampaign(UserModel& world, const UserModel& campaign)
{
    if (const std::int64_t behind = SaturatedTimeDifference(MovedBack(campaign), MovedBack(world)); behind > 0)
        MoveBack(world, behind);
}
}
