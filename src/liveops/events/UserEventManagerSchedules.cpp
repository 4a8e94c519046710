/*
 * Answers which schedule is open, ended last, or starts or ends next. The time questions read one
 * calendar, rebuilt from all schedules when the server second changes, while prerequisites are
 * checked afresh on each request for the eligible one. Outside callers get null until the manager
 * is ready and has schedules. The most recent eligible schedule is remembered, so it can still be
 * had after its run is over.
 */
#include "liveops/events/UserEventManager.h"

#include "core/time/TimeManager.h"

namespace landslide
{
namespace
{
using Schedule = UserEventScheduleConfig;

std::string TemplateNameOf(const Schedule* schedule)
{
    return schedule ? schedule->templateName : "";
}
}

const Schedule* UserEventManager::GetScheduleConfig(std::string_view scheduleName) const
{
    const Schedule* schedule = scheduleConfigsByName.ValueOr(scheduleName);
    if (!schedule)
        Log::Warning("Cannot find user event schedule config for {}.", scheduleName);
    return schedule;
}

const UserEventTemplateConfig* UserEventManager::GetTemplateConfig(std::string_view templateName) const
{
    const UserEventTemplateConfig* world = templateConfigsByName.ValueOr(templateName);
    if (!world)
        Log::Warning("Cannot find user event template config for {}.", templateName);
    return world;
}

const Schedule* UserEventManager::GetUserEventScheduleConfigByTemplateName(std::string_view templateName) const
{
    if (templateName.empty())
    {
        Log::Warning("Unable to get user event schedule config by template name. Null or empty template name");
        return nullptr;
    }
    // Several schedules may share a template. The first in the map's order is returned, whatever
    // its dates.
    for (const auto& [name, schedule] : scheduleConfigsByName)
        if (schedule->templateName == templateName)
            return schedule;
    Log::Warning("Unable to find user event schedule config under the name {}", templateName);
    return nullptr;
}

bool UserEventManager::IsEventEligible(const Schedule* scheduleConfig) const
{
    // Dates are not looked at here; FindEligibleSchedule passes in only schedules that are open
    // now. The prerequisites come last, after the cheap lookups.
    return scheduleConfig && GetTemplateConfig(scheduleConfig->templateName) && Passes(scheduleConfig->prereqs);
}

const Schedule* UserEventManager::GetEligibleScheduleConfig(bool checkIfIsEligible) const
{
    // Within a prerequisite check this returns null, because IsReady goes through Passes, which
    // refuses nested calls.
    if (!HasSchedulesToOffer())
        return nullptr;
    return checkIfIsEligible ? FindEligibleSchedule() : m_lastScheduledEvent;
}

// From a copy: the second may turn while a prerequisite is checked.
const Schedule* UserEventManager::FindEligibleSchedule() const
{
    // If several open schedules qualify, the first in calendar order wins, which is the order of
    // the name map.
    for (const auto open = CurrentCalendar().open; const Schedule* schedule : open)
        if (IsEventEligible(schedule))
            return m_lastScheduledEvent = schedule;
    return nullptr;
}

std::string UserEventManager::GetEligibleScheduleName() const
{
    const Schedule* schedule = GetEligibleScheduleConfig();
    return schedule ? schedule->name : "";
}

std::string UserEventManager::GetEligibleTemplateName(bool checkIfIsEligible) const
{
    return TemplateNameOf(GetEligibleScheduleConfig(checkIfIsEligible));
}

const Schedule* UserEventManager::GetLastExpiredScheduleConfig() const
{
    // Does not ask for IsUnlocked, unlike the two questions about the next event.
    return HasSchedulesToOffer() ? CurrentCalendar().lastEnded : nullptr;
}

std::string UserEventManager::GetLastExpiredTemplateName() const
{
    return TemplateNameOf(GetLastExpiredScheduleConfig());
}

const Schedule* UserEventManager::GetNextEventScheduledToStart() const
{
    return HasSchedulesToOffer() && IsUnlocked() ? CurrentCalendar().nextToStart : nullptr;
}

const Schedule* UserEventManager::GetNextEventScheduledToEnd() const
{
    return HasSchedulesToOffer() && IsUnlocked() ? CurrentCalendar().nextToEnd : nullptr;
}

const UserEventManager::Calendar& UserEventManager::CurrentCalendar() const
{
    // Compares for inequality, so a server clock that steps back also causes a rebuild. The
    // returned reference is to the shared cache, and a later call in another second overwrites
    // what it shows.
    if (const std::int64_t now = ServerTime(); now != m_calendar.now)
    {
        m_calendar = {now};
        for (const auto& [name, schedule] : scheduleConfigsByName)
            m_calendar.Enter(*schedule);
    }
    return m_calendar;
}

// On equal times the schedule that was entered first stays.
void UserEventManager::Calendar::Enter(const Schedule& schedule)
{
    const std::int64_t start = schedule.GetStartTimestamp();
    const std::int64_t end = schedule.GetEndTimestamp();
    // Both bounds are inclusive: at second 100 a run from 50 to 100 is still open. An end of 0
    // sets no closing time.
    if (start <= now && (end == 0 || now <= end))
        open.push_back(&schedule);
    // The latest end wins: at second 100, of runs that ended at 40 and 70, the one that ended at
    // 70 is kept in whichever order they come.
    if (end < now && (!lastEnded || end > lastEnded->GetEndTimestamp()))
        lastEnded = &schedule;
    if (start > now && (!nextToStart || start < nextToStart->GetStartTimestamp()))
        nextToStart = &schedule;
    // Only the end is compared, so a run that has not begun can be chosen: at second 100, one from
    // 120 to 150 comes before one from 50 to 200.
    if (end > now && (!nextToEnd || end < nextToEnd->GetEndTimestamp()))
        nextToEnd = &schedule;
}
}
