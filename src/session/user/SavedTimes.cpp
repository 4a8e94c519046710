#include "session/user/SavedTimes.h"

#include "core/time/TimeManager.h"
#include "economy/speedboost/InvestmentSpeedBoostManager.h"
#include "engine/base/Math.h"

namespace landslide
{
bool SavedTimes::IsDuration(std::string_view timer)
{
    return timer == TimerKey::TIME_TRAVEL || timer == TimerKey::CALENDAR_MOVED_BACK ||
           timer == InvestmentSpeedBoostManager::BOOST_DURATION_TIMER_KEY;
}

void SavedTimes::MoveBack(UserModel& model, std::int64_t seconds)
{
    ForEach(model,
            [seconds](std::string_view, std::string_view, std::int64_t& time)
            {
                // 0 reads as never, and a time long past stays in the past.
                if (time > 0)
                    time = std::max<std::int64_t>(SaturatedTimeDifference(time, seconds), 1);
            });
    std::int64_t& moved = model.timers[TimerKey::CALENDAR_MOVED_BACK];
    moved = SaturatedTimeSum(moved, seconds);
}

std::int64_t SavedTimes::MovedBack(const UserModel& model)
{
    return model.timers.ValueOr(TimerKey::CALENDAR_MOVED_BACK);
}

void SavedTimes::FollowCalendar(UserModel& model, std::int64_t movedBack)
{
    if (const std::int64_t behind = SaturatedTimeDifference(movedBack, MovedBack(model)); behind > 0)
        MoveBack(model, behind);
}
}
