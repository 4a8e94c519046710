#pragma once

#include "session/user/UserModel.h"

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
}

// Moves every time back by the seconds, and notes the move in the model. A time that is not set stays unset.
void MoveBack(UserModel& model, std::int64_t seconds);
// How far the calendar of the campaign that the model belongs to has been moved back, all told.
std::int64_t MovedBack(const UserModel& model);
// Moves a model saved before the campaign's latest moves back by what it missed of them.
void FollowCalendar(UserModel& model, std::int64_t movedBack);
}
}
