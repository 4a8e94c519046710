#pragma once

#include "services/backend/BackendTypes.h"
#include "session/user/UserModel.h"

#include <span>
#include <string_view>

namespace landslide
{
// Every time that a model keeps, listed once, so that the check of a save and the move of its calendar cannot drift
// apart. Durations among the timers are no times and are left out.
namespace SavedTimes
{
// The timers that hold durations.
bool IsDuration(std::string_view timer);

// Calls visit(field, name, time) for each time, with a reference that the caller may change when the model may.
template<class Model, class Visit>
void ForEach(Model& model, Visit visit)
{
    for (auto& [name, time] : model.timers)
        if (!IsDuration(name))
            visit("timers", name, time);
    for (auto& [name, time] : model.upgrades)
        visit("upgrades", name, time);
    for (auto& [name, spell] : model.spells)
        for (auto& end : spell.endTimes)
            visit("spells", name, end);
    for (auto& [name, box] : model.gachaBoxes)
        visit("gachaBoxes", name, box.lastFreePullAdViewedTimestamp);
    for (auto& [type, logs] : model.gameLogs)
        for (auto& log : logs)
            visit("gameLogs", type, log.ts);
    if (model.FinishedContracs)
        for (auto& [name, contract] : *model.FinishedContracs)
            visit("FinishedContracs", name, contract.StartingDate);
    if (model.ImportantAnnouncements)
        for (auto& [name, announcement] : *model.ImportantAnnouncements)
            visit("ImportantAnnouncements", name, announcement.lastExecution);
    for (auto& stretch : model.timeAwayBeforePrize)
    {
        visit("timeAwayBeforePrize", "from", stretch.from);
        visit("timeAwayBeforePrize", "until", stretch.until);
    }
}

// Whether moving every time later than `after`, and from the end of the leap on, back by the seconds keeps every time
// after 1970 and in its order; with no leap, after every time that it leaves too.
bool CanMoveBack(const UserModel& model, std::int64_t seconds, std::int64_t after = 0, const ClockLeap& leap = {});
// Moves every time later than `after`, and from the end of the leap on, back by the seconds, and notes the move in the
// model, when it can; a model that it cannot is left as it is. A time that is not set stays unset, and one set before
// the leap stays where it is, even one still ahead.
bool MoveBack(UserModel& model, std::int64_t seconds, std::int64_t after = 0, const ClockLeap& leap = {});
// How far the calendar of the campaign that the model belongs to has been moved back, all told.
std::int64_t MovedBack(const UserModel& model);
// Follows each of the calendar's moves that the model has not, and returns how far they took it back. A model saved on
// the calendar that a move took back comes back with it, but only its times that the move took back: what was past
// where the calendar came back to stays where it is, and so does what was set before the leap that put the calendar
// ahead, when the move knows it. A model saved before the clock ran ahead, or since the move, is on the true calendar
// already. The player's time travel is in every saved time.
std::int64_t FollowCalendar(UserModel& model, std::span<const CalendarMove> moves, std::int64_t timeTravel);
// The number of the last move on record: a model begun now has followed every move up to it.
std::int64_t LastMove(std::span<const CalendarMove> moves);
// A world saved before it noted the moves it followed catches up with the campaign's moves back, all told.
void FollowCampaign(UserModel& world, const UserModel& campaign);
}
}
