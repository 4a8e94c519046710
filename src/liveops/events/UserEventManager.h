#pragma once

#include "core/lifecycle/FeatureManager.h"
#include "liveops/events/UserEventsConfig.h"

namespace landslide
{
struct ReachableValues;
struct UserModel;

// Decides which timed event is live, and owns the saved model of each event world.
class UserEventManager : public FeatureManager<UserEventManager>
{
public:
    using Schedule = UserEventScheduleConfig;

    enum class RedDotState
    {
        NotInitialized,
        On,
        Off,
    };

    static constexpr float UPDATE_INTERVAL = 1;

    Task PreInitialize();
    Task Initialize();
    Task PreSwitchMode() = delete;

    bool IsReady() const;
    bool IsUnlocked() const;
    bool IsReadyAndUnlocked() const { return IsReady() && IsUnlocked(); }
    // The feature's prerequisites pass.
    bool IsEnabled() const;
    bool ButtonShown() const;
    bool ButtonUnlocked() const;

    const Schedule* GetScheduleConfig(std::string_view scheduleName) const;
    const UserEventTemplateConfig* GetTemplateConfig(std::string_view templateName) const;
    const Schedule* GetUserEventScheduleConfigByTemplateName(std::string_view templateName) const;

    bool IsEventEligible(const Schedule* scheduleConfig) const;
    // Without the check, the one that was last found eligible, even if it has ended since.
    const Schedule* GetEligibleScheduleConfig(bool checkIfIsEligible = true) const;
    std::string GetEligibleScheduleName() const;
    std::string GetEligibleTemplateName(bool checkIfIsEligible = true) const;
    bool HasEligibleEvent() const { return GetEligibleScheduleConfig() != nullptr; }
    const Schedule* GetLastExpiredScheduleConfig() const;
    std::string GetLastExpiredTemplateName() const;
    const Schedule* GetNextEventScheduledToStart() const;
    const Schedule* GetNextEventScheduledToEnd() const;

    bool CanActivateEvent(std::string_view scheduleName) const
    {
        return CanActivateEvent(GetScheduleConfig(scheduleName));
    }
    bool CanActivateEvent(const Schedule* scheduleConfig) const;
    void ActivateEvent(std::string_view scheduleName);
    void DeactivateEvent();
    bool HasActivatedEvent() const { return activatedTemplate && activatedSchedule; }
    std::string GetActivatedTemplateName() const { return activatedTemplate ? activatedTemplate->name : ""; }
    std::string GetActivatedScheduleName() const { return activatedSchedule ? activatedSchedule->name : ""; }

    // A world that has no model gets a new player's.
    UserModel* GetEventUserModel(std::string_view scheduleName);
    UserModel* GetActivatedEventUserModel();
    UserModel* GetEligibleEventUserModel() { return GetEventUserModel(GetEligibleScheduleName()); }
    UserModel* GetLastEligibleEventUserModel();
    // The player-data records that save one world; none when the next launch would refuse the world.
    std::optional<StringMap<std::string>> GetRecordsToSave(const std::string& scheduleName);
    void LoadUserEventModelsFromPlayFabUserData();
    void ResetAllEventUserModels();
    void ReloadEventUserModelsOnNextInit();

    bool ShowRedDot() const { return m_redDotState == RedDotState::On; }
    void TurnOffRedDot() { m_redDotState = RedDotState::Off; }
    void SetEventOnFirstDayFlag();
    void SetEventOnLastDayFlag();
    bool EventIsOnFirstDay() const;
    bool EventIsOnLastDay() const;
    void DisplayFeatureLockedDialog() const;

    std::shared_ptr<UserEventsConfig> config;
    StringMap<const UserEventTemplateConfig*> templateConfigsByName;
    StringMap<const Schedule*> scheduleConfigsByName;
    const UserEventTemplateConfig* activatedTemplate = nullptr;
    const Schedule* activatedSchedule = nullptr;
    StringMap<std::shared_ptr<UserModel>> eventUserModels;
    // The next save deletes these from the backend.
    std::vector<std::string> eventNamesToPrune;

private:
    // How the schedules stand in one second. Years of them are listed, and the game asks many times a frame.
    struct Calendar
    {
        std::int64_t now = -1;
        std::vector<const Schedule*> open;
        const Schedule* lastEnded = nullptr;
        const Schedule* nextToStart = nullptr;
        const Schedule* nextToEnd = nullptr;

        void Enter(const Schedule& schedule);
    };

    void Update() override;
    void ClearRunState() override { m_expireDialogActive = false; }

    bool Passes(const Prerequisites& prereqs) const;
    bool HasSchedulesToOffer() const { return !scheduleConfigsByName.empty() && IsReady(); }
    const Calendar& CurrentCalendar() const;
    const Schedule* FindEligibleSchedule() const;
    void LoadEventUserModel(const std::string& scheduleName, const std::string& text);
    static void FollowCalendar(UserModel& world, const UserModel& campaign);
    ReachableValues ReachableIn(const std::string& scheduleName) const;
    bool ShouldPrune(const std::string& key) const;
    bool RequireActivatedSchedule() const;
    void DisplayExpiredAlert();
    void OnExpiredAlertClose();

    bool m_loadEventUserModelsOnNextInit = false;
    // The stored texts that did not read as models, by schedule.
    StringMap<std::string> m_unreadableModels;
    float m_intervalTimer = 0;
    bool m_expireDialogActive = false;
    RedDotState m_redDotState = RedDotState::NotInitialized;
    mutable const Schedule* m_lastScheduledEvent = nullptr;
    mutable Calendar m_calendar;
    mutable bool m_choosing = false;
};
}
