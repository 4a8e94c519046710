#include "liveops/events/UserEventManager.h"

#include "core/time/TimeManager.h"
#include "session/SessionManager.h"
#include "session/backend/PlayFabManager.h"
#include "session/user/ReachableValues.h"
#include "session/user/SavedTimes.h"
#include "session/user/UserManager.h"
#include "session/user/UserModel.h"

namespace landslide
{
namespace
{
// Three digits and a semicolon, anywhere in it.
bool IsEventKey(std::string_view key)
{
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t at = key.find(';', 3); at != key.npos; at = key.find(';', at + 1))
        if (std::ranges::all_of(key.substr(at - 3, 3), isDigit))
            return true;
    return false;
}

// A key that holds nothing yet, and that is never pruned.
std::string KeyToSetAside(std::string_view scheduleName)
{
    const auto& stored = PlayFabManager::instance().userData;
    std::string key = "unreadable_" + Strings::Replace(scheduleName, ";", "_");
    while (stored && stored->contains(key))
        key += "_again";
    return key;
}
}

UserModel* UserEventManager::GetEventUserModel(std::string_view scheduleName)
{
    if (scheduleName.empty())
        return nullptr;
    if (!eventUserModels.contains(scheduleName))
    {
        auto fresh = SessionManager::instance().GetDefaultUser();
        eventUserModels[scheduleName] = std::move(fresh);
    }
    return eventUserModels.at(scheduleName).get();
}

UserModel* UserEventManager::GetActivatedEventUserModel()
{
    return activatedSchedule ? GetEventUserModel(activatedSchedule->name) : nullptr;
}

UserModel* UserEventManager::GetLastEligibleEventUserModel()
{
    const Schedule* schedule = GetLastExpiredScheduleConfig();
    return schedule ? GetEventUserModel(schedule->name) : nullptr;
}

// Until the stored models have been loaded, a fresh one must not take the place of any.
std::optional<StringMap<std::string>> UserEventManager::GetRecordsToSave(const std::string& scheduleName)
{
    UserModel* model = m_loadEventUserModelsOnNextInit ? nullptr : GetEventUserModel(scheduleName);
    if (!model)
        return StringMap<std::string>();
    // As the campaign does, so that a later move of the calendar can tell whether it took the world back.
    model->timers[TimerKey::SAVED_AT] = TimeManager::instance().GetGlobalSavedAtTime();
    if (!ReachableIn(scheduleName).ReadsBack(*model, scheduleName))
        return std::nullopt;
    StringMap<std::string> records{{scheduleName, UserModel::Serialize(*model)}};
    if (const std::string* unreadable = m_unreadableModels.Find(scheduleName))
        records[KeyToSetAside(scheduleName)] = *unreadable;
    m_unreadableModels.erase(scheduleName);
    return records;
}

void UserEventManager::LoadUserEventModelsFromPlayFabUserData()
{
    const auto& stored = PlayFabManager::instance().userData;
    if (!stored)
        return Log::Warning("Unable to load user event models from playFab user data, PlayFab user data is null.");
    for (const auto& [key, text] : *stored)
        if (scheduleConfigsByName.contains(key) && !text.empty())
            LoadEventUserModel(key, text);

    if (!config || config->prunePeriod <= 0)
        return Log::Warning("Unable to process event names to prune, user event data config is null.");
    eventNamesToPrune.clear();
    for (const auto& [key, text] : *stored)
        if (ShouldPrune(key))
            eventNamesToPrune.push_back(key);
}

void UserEventManager::LoadEventUserModel(const std::string& scheduleName, const std::string& text)
{
    std::string fault;
    auto model = UserModel::TryDeserialize(text, &fault);
    const std::string unreachable = model ? ReachableIn(scheduleName).FindUnreachable(*model) : "";
    if (model && unreachable.empty())
    {
        // A world keeps the campaign's calendar, also when it was saved before the calendar came back.
        if (const UserModel* campaign = UserManager::instance().GetDefaultGameModeUser())
            FollowCalendar(*model, *campaign);
        eventUserModels[scheduleName] = std::move(model);
        return;
    }
    Log::Error("The saved world of event {} cannot be read, as {}; it will be kept under another key.", scheduleName,
               Strings::AsClause(unreachable.empty() ? fault : unreachable + ", which no play reaches"));
    m_unreadableModels[scheduleName] = text;
}

// One saved before worlds noted the moves they followed goes by the moves that the campaign has followed.
void UserEventManager::FollowCalendar(UserModel& world, const UserModel& campaign)
{
    if (!world.timers.contains(TimerKey::CALENDAR_MOVES))
        SavedTimes::FollowCampaign(world, campaign);
    SavedTimes::FollowCalendar(world, PlayFabManager::instance().calendarMoves,
                               campaign.timers.ValueOr(TimerKey::TIME_TRAVEL));
}

ReachableValues UserEventManager::ReachableIn(const std::string& scheduleName) const
{
    const Schedule* schedule = scheduleConfigsByName.ValueOr(scheduleName);
    const UserEventTemplateConfig* world = schedule ? GetTemplateConfig(schedule->templateName) : nullptr;
    return world ? ReachableValues::Of(world->GetCandidatesConfig().get(), world->GetPoliticianConfig().get())
                 : ReachableValues();
}

// A calendar run ahead comes back by as many weeks as the clock was put right, into any run that content names, and
// the device cannot tell a clock set forward from a player who was away: only a run gone from content is over for
// good.
bool UserEventManager::ShouldPrune(const std::string& key) const
{
    return IsEventKey(key) && !GetScheduleConfig(key);
}

void UserEventManager::ResetAllEventUserModels()
{
    for (auto& [name, model] : eventUserModels)
        model = SessionManager::instance().GetDefaultUser();
}

// The next login may be another player's.
void UserEventManager::ReloadEventUserModelsOnNextInit()
{
    eventUserModels.clear();
    m_unreadableModels.clear();
    eventNamesToPrune.clear();
    m_loadEventUserModelsOnNextInit = true;
}
}
