#pragma once

#include "core/lifecycle/FeatureManager.h"
#include "core/localization/LocalizationManager.h"
#include "services/backend/BackendTypes.h"
#include "session/SessionConfig.h"
#include "session/user/ReachableValues.h"

namespace landslide
{
struct UserModel;

// Logs the player in, loads the saved model and keeps it saved. Every backend error ends here.
class SessionManager : public FeatureManager<SessionManager>
{
public:
    enum class LoadContext
    {
        None,
        LocalStorage,
        NewUser,
        PlayFab,
        PlayFabFromLocalStorage,
    };
    BOOST_DESCRIBE_NESTED_ENUM(LoadContext, None, LocalStorage, NewUser, PlayFab, PlayFabFromLocalStorage)

    struct Events
    {
        static inline Signal<> OnResetUser;
        static void ResetUser() { OnResetUser(); }
    };

    static constexpr const char* USER_KEY = "user";
    static constexpr const char* USER_LOCAL_STORAGE_KEY = "user";
    static constexpr const char* GUID_LOCAL_STORAGE_KEY = "guid";
    static constexpr const char* ANON_GUID_DATA_PROCESSED = "AnonGuidDataProcessed";
    // The player left the account on purpose, so the next guest starts a campaign of their own without being asked.
    static constexpr const char* SIGNED_OUT_KEY = "signedOut";

    // These outlive every restart.
    static inline std::string staticSessionId;
    static inline int staticInitializedCount = 0;
    static const std::string& sessionId();

    Task PreInitialize();
    Task Initialize();
    Task Reset();
    Task SwitchMode() { return SyncServerTime(); }
    Task PreSwitchMode() = delete;

    std::string GetGuid();
    void SetGuid(std::string_view guid);
    bool ABTestingEnabled() const;

    Task LoadUser(bool sendRequest);
    std::shared_ptr<UserModel> GetDefaultUser() const;
    std::string GetLocalStorageUser() const;
    static std::vector<std::string> GetLegacyKeys(const BackendRecords& playerData);

    // Saves a few seconds after the last call.
    void SaveUser();
    // The callback runs only once the save is written. `forceSave` allows it during a restart; `forceUpdate` does not
    // wait for a write that is under way.
    void SaveUserImmediately(Callback<> successCallback = {}, bool forceSave = false, bool forceUpdate = false);
    // Writes the eligible event's world in place of the activated one.
    void SaveUserWithForcedEventImmediately(Callback<> successCallback = {}, bool forceSave = false,
                                            bool forceUpdate = false);
    Task SaveUserImmediatelyInternal(Callback<> successCallback = {}, bool forceSave = false, bool forceUpdate = false);
    Task SaveUserWithForcedEventImmediatelyInternal(Callback<> successCallback = {}, bool forceSave = false,
                                                    bool forceUpdate = false);
    bool savingUser() const;
    // Runs once a save holds the model as it is now, and is dropped with the model when that save fails: what the
    // device keeps or tells apart from the save (achievements, analytics, leaderboards) follows only what was kept.
    // The deeds run in the order they were asked for; one asked for while they run goes at once.
    void WhenSaved(Callback<> deed);
    // The record of a payment, which a save that fails takes back with the payment.
    void WritePlayerEventWhenSaved(std::string eventName, Dictionary body);
    void ResetUser();

    float GetQueueSavePeriod() const { return config ? config->queueSavePeriod : 0; }
    float GetAutoSavePeriod() const;
    float GetTimeRemainingUntilAutoSave() const;
    float GetTimeRemainingUntilQueueSave() const;
    float GetTimeSinceLastSave() const;

    // Plans the device's reminders anew from the state of the game.
    void ScheduleLocalNotifications();

    Task RefreshTitleData(bool sendRequest);
    Task SyncServerTime();
    Task RefreshServerTime();

    // None returns to its caller: each stops the session's tasks.
    Task HandlePlayFabError(std::optional<BackendError> error);
    Task DisplayRestartAlert(std::string alertKey, Replacements replacements = {});
    Task DisplayStorageQuestion(BackendErrorCode code);
    Task DisplayUnreadableSaveAlert(std::string reason);
    // Drops whatever is not saved.
    void RestartSession();

    std::string GetDisplayName() const;
    bool HasDisplayName() const { return !GetDisplayName().empty(); }
    void DisplayUpdateDisplayNameConfirmationDialog();

    bool initializing = false;
    bool resettingUser = false;
    std::shared_ptr<SessionConfig> config;
    LoadContext loadContext = LoadContext::None;
    std::int64_t savedAt = 0;
    // How far the save's calendar came back with the backend's at this load; 0 when it stayed.
    std::int64_t calendarMovedBack = 0;
    // What the campaign's content lets play reach, which the load checked and every save checks again.
    ReachableValues reachable;
    bool removeLegacyKeys = false;
    // In real time; 0 is never.
    double lastSaveTime = 0;
    double lastAutoSaveTime = 0;
    double lastSaveQueuedTime = 0;
    double lastTitleDataPollTime = 0;

private:
    static constexpr const char* UNREADABLE_SAVE_ALERT = "UnreadableSave";
    static constexpr const char* STORAGE_TROUBLE_ALERT = "StorageTrouble";

    enum class SavedEvent
    {
        Activated,
        Eligible,
    };

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    Task ConnectToPublisher();
    Task StartOnBackend(std::string anonCustomID);
    Task StartOnDevice();
    std::string GuestToMigrate() const;
    Task LogIn();
    Task LogInAsGuest();
    void ForgetSignOut();
    Task FindDeviceGuest();
    Task AskToSignIn(std::string account);
    Task AskBeforeStartingAnew();
    Task LogInFromGuest(std::string anonCustomID);
    Task CheckLoginError();
    void CompleteMigration(const std::string& anonCustomID);
    TaskHandle StartLink();
    void OnBrimwellGameAuthChanged();
    Task RestartForAnotherPlayer();
    void OnLinkBrimwellSuccess();
    void OnLinkBrimwellError(const BackendError& error);
    void UpdateDisplayName();
    void OnUpdateDisplayNameResult(const std::string& displayName);

    // Nothing when no model has been stored.
    std::optional<std::string> StoredUser() const;
    std::shared_ptr<UserModel> ChooseUser(std::shared_ptr<UserModel> user);
    void FollowBackendCalendar(UserModel& user);
    void AdoptUser(std::shared_ptr<UserModel> user);
    void OnLocalizationUpdated();
    Task ScheduleLocalNotificationsWhenReady();
    void WarnNotInitialized() const;
    void TellUnwrittenPreferences();
    void RunSaveTimers();
    Task Save(Callback<> successCallback, bool forceSave, bool forceUpdate, SavedEvent event);
    Task SaveToDevice();
    Task SaveToBackend(bool forceUpdate, SavedEvent event);
    // Those asked for before the model is written wait for that write.
    std::vector<Callback<>> TakeDeedsToFollow() { return std::exchange(m_whenSaved, {}); }
    void Follow(const std::vector<Callback<>>& deeds);
    Task WriteUserData(BackendRecords data, std::vector<std::string> keysToRemove, BackendEdits edits,
                       bool forceUpdate);
    Task RemoveLegacyKeys();
    void SetLastSaveTime();
    [[nodiscard]] bool SetLocalStorageUser(std::string_view serializedUser);
    Task ResetUserInternal();
    Task RemoveStoredEventModels();
    void OnResetUserSaved();

    void PollTitleData();
    Task CheckAppDown(BackendRecords titleData);
    Task CheckAppUpdate(BackendRecords titleData);
    Task DisplayAppUpdateAlert(std::string version, std::string url);
    void OnAppUpdateAlertClose(const std::string& version, const std::string& url);
    void OnRestartAlertClose() { RestartSession(); }
    Task DisplayBlockingAlert(std::string alertKey, Replacements replacements, Callback<> onClose,
                              bool holdsQuit = false);
    void StopSessionTasks();

    Task Pause();
    Task Resume();
    Task Quit();
    Task SaveOnLeaving();

    // Those that wait for their turn count too.
    int m_savesUnderWay = 0;
    bool m_quitting = false;
    // A sign-out is marked on the device only once the save made on leaving has been written or has failed, so that
    // the mark never tells of a sign-out that a kill cut short: the next start leads back to the account instead.
    std::optional<bool> m_signedOutAtRestart;
    TaskHandle m_resuming;
    std::vector<Callback<>> m_whenSaved;
    // Above 0 while the deeds of a written save run.
    int m_following = 0;
};
}
