#include "session/SessionManager.h"

#include "core/storage/LocalStorage.h"
#include "core/time/TimeManager.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Time.h"
#include "liveops/events/UserEventManager.h"
#include "liveops/inbox/InboxManager.h"
#include "session/backend/PlayFabManager.h"
#include "session/platform/PlatformUtil.h"
#include "session/user/UserManager.h"

#include <cerrno>

namespace landslide
{
namespace
{
// The cause that the storage alert names, from the reason the system gave. A file past its limit is kept no more than
// on a full disk.
BackendErrorCode CauseOf(std::error_code failed)
{
    using enum BackendErrorCode;
    switch (failed.value())
    {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return StorageFull;
    case EROFS:
        return StorageReadOnly;
    case EACCES:
    case EPERM:
        return StorageDenied;
    case ENOENT:
        return StorageFolderGone;
    default:
        return StorageFailure;
    }
}

BackendError PreferencesNotWritten(std::error_code failed)
{
    return {CauseOf(failed), fmt::format("The preferences cannot be written: {}.", failed.message())};
}

// Counted from the mark or from the last save, whichever is later.
float TimeRemaining(double mark, double lastSaveTime, float period)
{
    return static_cast<float>(std::max(mark, lastSaveTime) + period - Time::RealTime());
}

Wait NoWritePending()
{
    return Until([] { return !PlayFabManager::instance().updateUserData.IsPending(); });
}

// None when the next launch would refuse the campaign or the world: what pays and what it paid for are written together.
std::optional<BackendRecords> RecordsToSave(const std::string& eventName)
{
    const UserModel& user = *UserManager::instance().GetDefaultGameModeUser();
    if (!SessionManager::instance().reachable.ReadsBack(user, SessionManager::USER_KEY))
        return std::nullopt;
    std::optional<StringMap<std::string>> world = UserEventManager::instance().GetRecordsToSave(eventName);
    if (!world)
        return std::nullopt;
    BackendRecords data{{SessionManager::USER_KEY, UserModel::Serialize(user)}};
    for (auto& [key, text] : *world)
        data[key] = std::move(text);
    return data;
}

// The game never makes such a save; the player is told that the play since the last one is not kept. The storage is
// sound, and the same model would be refused again, so the alert has a cause of its own.
const BackendError REFUSED_SAVE{BackendErrorCode::SaveRefused, "The save holds a value that the next launch refuses."};

// Worked out from the record as it is stored at the write, which another writer may change at any moment.
BackendEdits EditsToSave()
{
    BackendEdits edits;
    if (RecordEdit inbox = InboxManager::instance().TakeClaimsOut())
        edits[InboxManager::INBOX_KEY] = std::move(inbox);
    return edits;
}

// Those that do not fit are found again by the next load.
std::vector<std::string> TakeKeysToPrune(const BackendRecords& data, const BackendEdits& edits)
{
    std::vector<std::string> keys = std::exchange(UserEventManager::instance().eventNamesToPrune, {});
    keys.resize(std::min(keys.size(), PlayFabManager::UPDATE_USER_DATA_KEY_LIMIT - data.size() - edits.size()));
    return keys;
}
}

void SessionManager::SaveUser()
{
    lastSaveQueuedTime = Time::RealTime();
}

void SessionManager::SaveUserImmediately(Callback<> successCallback, bool forceSave, bool forceUpdate)
{
    StartTask(SaveUserImmediatelyInternal(std::move(successCallback), forceSave, forceUpdate));
}

void SessionManager::SaveUserWithForcedEventImmediately(Callback<> successCallback, bool forceSave, bool forceUpdate)
{
    StartTask(SaveUserWithForcedEventImmediatelyInternal(std::move(successCallback), forceSave, forceUpdate));
}

Task SessionManager::SaveUserImmediatelyInternal(Callback<> successCallback, bool forceSave, bool forceUpdate)
{
    return Save(std::move(successCallback), forceSave, forceUpdate, SavedEvent::Activated);
}

Task SessionManager::SaveUserWithForcedEventImmediatelyInternal(Callback<> successCallback, bool forceSave,
                                                                bool forceUpdate)
{
    return Save(std::move(successCallback), forceSave, forceUpdate, SavedEvent::Eligible);
}

bool SessionManager::savingUser() const
{
    return m_savesUnderWay > 0 || PlayFabManager::instance().updateUserData.IsPending();
}

void SessionManager::WhenSaved(Callback<> deed)
{
    // One asked for by a deed that follows a save is of play that this save holds.
    if (m_following > 0)
        return Guarded(deed);
    m_whenSaved.push_back(std::move(deed));
}

void SessionManager::WritePlayerEventWhenSaved(std::string eventName, Dictionary body)
{
    WhenSaved(Callback<>::Unowned([eventName = std::move(eventName), body = std::move(body)]
                                  { PlayFabManager::instance().WritePlayerEvent(eventName, body); }));
}

void SessionManager::Follow(const std::vector<Callback<>>& deeds)
{
    ++m_following;
    for (const Callback<>& deed : deeds)
        Guarded(deed);
    --m_following;
}

float SessionManager::GetAutoSavePeriod() const
{
    if (!config)
        return 0;
    return PlatformUtil::isWeb() ? config->autoSavePeriodWeb : config->autoSavePeriod;
}

float SessionManager::GetTimeRemainingUntilAutoSave() const
{
    const float period = GetAutoSavePeriod();
    return period > 0 && lastSaveQueuedTime <= 0 ? TimeRemaining(lastAutoSaveTime, lastSaveTime, period) : 0;
}

float SessionManager::GetTimeRemainingUntilQueueSave() const
{
    const float period = GetQueueSavePeriod();
    return period > 0 && lastSaveQueuedTime > 0 ? TimeRemaining(lastSaveQueuedTime, lastSaveTime, period) : 0;
}

float SessionManager::GetTimeSinceLastSave() const
{
    return lastSaveTime > 0 ? static_cast<float>(Time::RealTime() - lastSaveTime) : 0;
}

// What the device keeps beside the save (settings, achievements, accounts) would be lost at quit without a word, as a
// save that fails would be.
void SessionManager::TellUnwrittenPreferences()
{
    if (const std::error_code failed = Preferences::TakeFailure())
        StartTask(HandlePlayFabError(PreferencesNotWritten(failed)));
}

void SessionManager::RunSaveTimers()
{
    const bool neverSaved = loadContext == LoadContext::NewUser && lastSaveTime <= 0 && !savingUser();
    if (GetTimeRemainingUntilQueueSave() < 0)
        lastSaveQueuedTime = 0;
    else if (GetTimeRemainingUntilAutoSave() < 0)
        lastAutoSaveTime = Time::RealTime();
    else if (!neverSaved)
        return;
    SaveUserImmediately();
}

void SessionManager::WarnNotInitialized() const
{
    Log::Warning("{} has not been initialized yet.", GetTypeName());
}

// A save that fails ends in HandlePlayFabError, and never reaches its callback.
Task SessionManager::Save(Callback<> successCallback, bool forceSave, bool forceUpdate, SavedEvent event)
{
    if (!initialized || (!forceSave && !GameManager::IsReady()))
        co_return WarnNotInitialized();
    if (!UserManager::instance().HasUser())
        co_return Log::Warning("Cannot save user; user is null.");
    if (!PlayFabManager::instance().IsEnabled())
    {
        co_await SaveToDevice();
        co_return successCallback();
    }
    ++m_savesUnderWay;
    co_await SaveToBackend(forceUpdate, event);
    // The callback still sees the save under way; one that throws must not leave it so for ever.
    Guarded(successCallback);
    --m_savesUnderWay;
    ScheduleLocalNotifications();
}

Task SessionManager::SaveToDevice()
{
    SetLastSaveTime();
    const std::vector<Callback<>> deeds = TakeDeedsToFollow();
    const UserModel& user = *UserManager::instance().GetDefaultGameModeUser();
    if (!reachable.ReadsBack(user, USER_KEY))
        co_return co_await HandlePlayFabError(REFUSED_SAVE);
    if (SetLocalStorageUser(UserModel::Serialize(user)))
        co_return Follow(deeds);
    // Told here, and not again by the next frame.
    Preferences::TakeFailure();
    co_await HandlePlayFabError(PreferencesNotWritten(Preferences::Failure()));
}

// One that is put off behind a write saves the model as it is when its turn comes.
Task SessionManager::SaveToBackend(bool forceUpdate, SavedEvent event)
{
    if (!forceUpdate)
        co_await NoWritePending();
    SetLastSaveTime();
    const UserEventManager& events = UserEventManager::instance();
    std::optional<BackendRecords> data = RecordsToSave(
        event == SavedEvent::Activated ? events.GetActivatedScheduleName() : events.GetEligibleScheduleName());
    if (!data)
    {
        // As after a write that failed, what was to follow the save is not told of.
        TakeDeedsToFollow();
        co_return co_await HandlePlayFabError(REFUSED_SAVE);
    }
    BackendEdits edits = EditsToSave();
    const std::vector<std::string> pruned = TakeKeysToPrune(*data, edits);
    const std::vector<Callback<>> deeds = TakeDeedsToFollow();
    co_await WriteUserData(std::move(*data), pruned, std::move(edits), forceUpdate);
    Follow(deeds);
    if (!pruned.empty())
        PlayFabManager::instance().WritePlayerEvent("player_removed_keys", {{"KeysRemoved", WriteJson(pruned)}});
    if (std::exchange(removeLegacyKeys, false))
        co_await RemoveLegacyKeys();
}

Task SessionManager::WriteUserData(BackendRecords data, std::vector<std::string> keysToRemove, BackendEdits edits,
                                   bool forceUpdate)
{
    if (!forceUpdate)
        co_await NoWritePending();
    co_await PlayFabManager::Run(&PlayFabManager::UpdateUserData, std::move(data), std::move(keysToRemove),
                                 std::move(edits), forceUpdate);
    if (const OptionalBackendError& error = PlayFabManager::instance().updateUserData.error)
        co_await HandlePlayFabError(error);
}

// When this fails the keys stay, and the next session tries again.
Task SessionManager::RemoveLegacyKeys()
{
    co_await NoWritePending();
    PlayFabManager& backend = PlayFabManager::instance();
    const std::vector<std::string> keys = GetLegacyKeys(backend.userData.value_or(BackendRecords()));
    if (keys.empty())
        co_return;
    co_await backend.StartTask(backend.UpdateUserData({}, keys));
    if (!backend.updateUserData.error)
        backend.WritePlayerEvent("player_migrated_to_single_key", {{"KeysRemoved", WriteJson(keys)}});
}

void SessionManager::SetLastSaveTime()
{
    lastSaveTime = Time::RealTime();
    savedAt = ServerTime();
    TimeManager::instance().SetGlobalSavedAtTime(savedAt);
}

bool SessionManager::SetLocalStorageUser(std::string_view serializedUser)
{
    LocalStorage::Set(USER_LOCAL_STORAGE_KEY, serializedUser, false);
    if (!LocalStorage::Save())
        return false;
    LogOutsideEditor("Saved to LocalStorage.");
    return true;
}
}
