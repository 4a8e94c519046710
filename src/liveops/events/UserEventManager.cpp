/*
 * Runs the life of the event feature: the configuration is indexed by name first, the saved event
 * worlds are loaded next, and only then does the manager report itself ready. Activating an event
 * sets a schedule and its template together, and deactivating clears both. Once per interval the
 * update either watches the activated event for its end or, outside events, settles the red dot.
 * The indexes and the activated pair are plain pointers into the configuration, which the manager
 * holds.
 */
#include "liveops/events/UserEventManager.h"

#include "core/config/ConfigManager.h"
#include "core/time/TimeManager.h"
#include "engine/time/Time.h"
#include "rules/prerequisites/PrerequisiteHelper.h"
#include "session/user/UserManager.h"
#include "tutorials/TutorialManager.h"
#include "ui/dialogs/DialogHelper.h"

namespace landslide
{
namespace
{
template<class Record>
void IndexByName(const std::vector<Record>& records, StringMap<const Record*>& index)
{
    // The index points into the vector, so the records must neither move nor be freed while it is
    // in use. The first of two records with one name stays, and the second is logged and left out.
    for (const Record& record : records)
    {
        if (record.name.empty() || index.contains(record.name))
            Log::Error("Every {} needs a name of its own: \"{}\".", TypeName<Record>(), record.name);
        else
            index[record.name] = &record;
    }
}

bool HasReachedLevel(int level)
{
    // Reads the figure of the default mode, not that of an event world. The level itself is
    // enough: for level 5, a saved 5 passes and a 4 does not.
    return UserManager::instance().GetSavedStatAllMaxValue("candidate_elected", GameMode::Default) >= level;
}

}

Task UserEventManager::PreInitialize()
{
    ReloadEventUserModelsOnNextInit();
    // Both maps point into the configuration loaded before, so they are emptied before it is
    // replaced. If none loads, they stay empty and no schedule is offered.
    templateConfigsByName.clear();
    scheduleConfigsByName.clear();
    config = ConfigManager::GetConfig<UserEventsConfig>("config", "user_events", true);
    co_await NextFrame();
    if (!config)
        co_return;
    IndexByName(config->templates, templateConfigsByName);
    IndexByName(config->schedules, scheduleConfigsByName);
    // Drops pointers into the former schedules and puts the cached second back to -1, so the next
    // question rebuilds the calendar from the new map.
    m_calendar = {};
}

Task UserEventManager::Initialize()
{
    if (WarnIfInitialized())
        co_return;
    // The exchange lowers the flag as it reads it, so the stored worlds are loaded once for each
    // reload that was asked for.
    if (std::exchange(m_loadEventUserModelsOnNextInit, false))
        LoadUserEventModelsFromPlayFabUserData();
    initialized = true;
    co_await NextFrame();
}

bool UserEventManager::IsReady() const
{
    return initialized && TutorialManager::instance().IsFTUEFinished() && IsEnabled();
}

bool UserEventManager::IsUnlocked() const
{
    return UserManager::instance().AreAdvancedFeaturesUnlocked();
}

bool UserEventManager::IsEnabled() const
{
    return !config || Passes(config->prereqs);
}

// A prerequisite may ask which event is live. While one is being checked, none is.
bool UserEventManager::Passes(const Prerequisites& prereqs) const
{
    // A nested call leaves the flag alone and fails; only the outermost call lowers it again. This
    // stops a prerequisite that asks for the live event from recursing without end.
    if (std::exchange(m_choosing, true))
        return false;
    // Starts as false, so a check that delivers no result counts as failed.
    bool passes = false;
    Guarded([&] { passes = PrerequisiteHelper::CheckPrerequisites(prereqs); });
    m_choosing = false;
    return passes;
}

bool UserEventManager::ButtonShown() const
{
    return config && HasReachedLevel(config->MinLevelToShowEventButton);
}

bool UserEventManager::ButtonUnlocked() const
{
    return config && HasReachedLevel(config->MinLevelToUnlockEventButton);
}

bool UserEventManager::CanActivateEvent(const Schedule* scheduleConfig) const
{
    return IsReadyAndUnlocked() && IsEventEligible(scheduleConfig);
}

void UserEventManager::ActivateEvent(std::string_view scheduleName)
{
    const Schedule* schedule = GetScheduleConfig(scheduleName);
    // A null schedule fails this check too. Once it passes, the template is known to exist, so
    // both pointers set below are valid. On failure the event activated before stays as it was.
    if (!CanActivateEvent(schedule))
        return Log::Error("Unable to activate event {}, activation check failed.", scheduleName);
    activatedSchedule = schedule;
    activatedTemplate = GetTemplateConfig(schedule->templateName);
}

void UserEventManager::DeactivateEvent()
{
    activatedSchedule = nullptr;
    activatedTemplate = nullptr;
}

void UserEventManager::Update()
{
    if (!IsRunning() || !Time::Elapsed(m_intervalTimer, UPDATE_INTERVAL))
        return;
    // Inside an event only the expiry matters. Outside, the dot is decided once: after it leaves
    // NotInitialized this branch no longer runs, so a dot turned off stays off.
    if (GameManager::InEvent())
    {
        if (activatedSchedule && !m_expireDialogActive && activatedSchedule->GetTimeLeftToEnd() <= 0)
            DisplayExpiredAlert();
    }
    else if (config && m_redDotState == RedDotState::NotInitialized && IsReadyAndUnlocked())
        m_redDotState = HasEligibleEvent() ? RedDotState::On : RedDotState::Off;
}

void UserEventManager::DisplayExpiredAlert()
{
    // Raised until the alert is closed; otherwise each further interval past the end would open
    // another one.
    m_expireDialogActive = true;
    DialogHelper::DisplayFancyAlert(NarratorState::idle, Localize("AlertMessage_UserEventExpired"),
                                    {this, &UserEventManager::OnExpiredAlertClose}, true, false);
}

void UserEventManager::OnExpiredAlertClose()
{
    m_expireDialogActive = false;
    GameManager::Run(&GameManager::SwitchModeToDefault);
}

void UserEventManager::DisplayFeatureLockedDialog() const
{
    const std::string level = std::to_string(UserManager::instance().GetAdvancedFeaturesUnlockLevel());
    DialogHelper::DisplayFancyAlert(NarratorState::idle,
                                    Localize("AlertMessage_UserEventFeatureLocked", {{"level", level}}));
}

void UserEventManager::SetEventOnFirstDayFlag()
{
    if (activatedSchedule)
        UserManager::instance().SetFlag("event_on_first_day", EventIsOnFirstDay(), GameMode::UserEvent);
}

void UserEventManager::SetEventOnLastDayFlag()
{
    if (activatedSchedule)
        UserManager::instance().SetFlag("event_on_last_day", EventIsOnLastDay(), GameMode::UserEvent);
}

bool UserEventManager::EventIsOnFirstDay() const
{
    // Negating the time left to the start gives the time since it. A run begun 3600 seconds ago
    // has -3600 left, and 3600 is within the 86400 of a day; one begun 90000 seconds ago is past
    // it.
    return RequireActivatedSchedule() && -activatedSchedule->GetTimeLeftToStart() <= TimeUtil::SECONDS_PER_DAY;
}

bool UserEventManager::EventIsOnLastDay() const
{
    return RequireActivatedSchedule() && activatedSchedule->GetTimeLeftToEnd() <= TimeUtil::SECONDS_PER_DAY;
}

bool UserEventManager::RequireActivatedSchedule() const
{
    if (!activatedSchedule)
        Log::Error("ActivatedSchedule null reference");
    return activatedSchedule != nullptr;
}
}
