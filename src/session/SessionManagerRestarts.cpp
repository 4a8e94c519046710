#include "session/SessionManager.h"

#include "core/diagnostics/BuildManifest.h"
#include "core/storage/LocalStorage.h"
#include "engine/Engine.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Time.h"
#include "liveops/events/UserEventManager.h"
#include "session/backend/PlayFabManager.h"
#include "session/platform/PlatformBindings.h"
#include "session/platform/PlatformUtil.h"
#include "session/publisher/BrimwellManager.h"
#include "session/user/UserManager.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/shell/UIManager.h"

namespace landslide
{
namespace
{
// The "version" that the running platform requires, and the "url" where it is to be had.
StringMap<std::string> RequiredClient(const std::string& clientVersion)
{
    try
    {
        return Deserialize<StringMap<StringMap<std::string>>>(clientVersion).ValueOr(PlatformUtil::platformName());
    }
    catch (const JsonError&)
    {
        Log::Error("Failed to deserialize ClientVersion.");
        return {};
    }
}

// A folder that was deleted took the save with it.
Replacements StorageTroubleTexts(BackendErrorCode code, bool quitting)
{
    const std::string cause = EnumName(code);
    return {{"cause", Localize("StorageTrouble_" + cause)},
            {"kept", Localize(code == BackendErrorCode::StorageFolderGone ? "StorageKept_" + cause : "StorageKept")},
            {"remedy", Localize(quitting ? "StorageRemedy_Quitting" : "StorageRemedy_" + cause)}};
}

// A window shows play that the reload drops: a speech would stand over an alert and come back after it, and any other
// window would go on showing what it held once the campaign is loaded again.
void DismissWindows()
{
    if (DialogManager* dialogs = DialogManager::existing())
        dialogs->DismissAll();
}

// An interface that is half built would go on to lift the loading panel, with pages that nothing rebuilds.
void AbandonRestart()
{
    GameManager::instance().CancelRestartInProgress();
    if (UIManager* root = UIManager::existing())
        root->StopAllTasks();
}

Task StopGameAndAlert(std::string alertKey, Replacements replacements, Callback<> onClose)
{
    co_await GameManager::Run(&GameManager::PreRestart);
    LogOutsideEditor("Stopped for the alert " + alertKey);
    DismissWindows();
    const Ref<AlertDialog> alert = DialogHelper::DisplayAlert(alertKey, replacements, onClose);
    co_await Until([alert] { return !alert || alert->IsClosed(); });
}

// Storage that keeps refusing would bring the same alert back at every try, so the player may close the game instead.
Task StopGameAndAsk(std::string alertKey, Replacements replacements, std::string retry, Callback<> onRetry)
{
    co_await GameManager::Run(&GameManager::PreRestart);
    LogOutsideEditor("Stopped for the alert " + alertKey);
    DismissWindows();
    const Ref<ConfirmDialog> question =
        DialogHelper::DisplayConfirm({.titleText = Localize("AlertTitle_" + alertKey),
                                      .messageText = Localize("AlertMessage_" + alertKey, replacements),
                                      .acceptButtonText = Localize(retry),
                                      .acceptButtonCallback = onRetry,
                                      .cancelButtonText = Localize("ConfirmButton_CloseGame"),
                                      .cancelButtonCallback = Callback<>::Unowned([] { Engine::Quit(); }),
                                      .closeButtonCallback = onRetry});
    co_await Until([question] { return !question || question->IsClosed(); });
}

// Trying again mends nothing of these: the button that goes on says only that.
bool RetryMendsNothing(BackendErrorCode code)
{
    return code == BackendErrorCode::StorageOutdated || code == BackendErrorCode::StorageFolderGone;
}
}

void SessionManager::PollTitleData()
{
    const float period = config ? config->pollTitleDataPeriod : 0;
    if (period <= 0 || Time::RealTime() <= lastTitleDataPollTime + period || !PlayFabManager::instance().IsEnabled())
        return;
    lastTitleDataPollTime = Time::RealTime();
    StartTask(RefreshTitleData(true));
}

// What a poll fetches is checked by the next one.
Task SessionManager::RefreshTitleData(bool sendRequest)
{
    const PlayFabManager& backend = PlayFabManager::instance();
    if (sendRequest)
    {
        co_await PlayFabManager::Run(&PlayFabManager::GetTitleData);
        if (backend.getTitleData.error)
            co_await HandlePlayFabError(backend.getTitleData.error);
    }
    const BackendRecords titleData = backend.titleData.value_or(BackendRecords());
    co_await CheckAppDown(titleData);
    co_await CheckAppUpdate(titleData);
}

Task SessionManager::CheckAppDown(BackendRecords titleData)
{
    if (Strings::EqualsIgnoreCase(Strings::Trim(titleData.ValueOr("AppDown")), "true"))
        co_await DisplayRestartAlert("AppDown");
}

Task SessionManager::CheckAppUpdate(BackendRecords titleData)
{
    if (!titleData.contains("ClientVersion"))
        co_return;
    const StringMap<std::string> required = RequiredClient(titleData.at("ClientVersion"));
    if (!VersionUtil::MeetsOrExceedsVersion(required.ValueOr("version"), PlatformBindings::GetBundleVersion()))
        co_await DisplayAppUpdateAlert(required.ValueOr("version"), required.ValueOr("url"));
}

Task SessionManager::DisplayAppUpdateAlert(std::string version, std::string url)
{
    co_await DisplayBlockingAlert("AppUpdate", {{"version", version}, {"url", url}},
                                  {this, [this, version, url] { OnAppUpdateAlertClose(version, url); }});
}

// There is no way past this alert but a newer build.
void SessionManager::OnAppUpdateAlertClose(const std::string& version, const std::string& url)
{
    if (!PlatformUtil::isWeb())
        PlatformBindings::OpenURL(url);
    StartTask(DisplayAppUpdateAlert(version, url));
}

Task SessionManager::HandlePlayFabError(std::optional<BackendError> error)
{
    using enum BackendErrorCode;
    const BackendErrorCode code = error ? error->Error : ConnectionLost;
    if (code == ExpiredAuthToken || code == InvalidTicket)
        RestartSession();
    else if (code == StorageUnreadable)
        co_await DisplayRestartAlert(UNREADABLE_SAVE_ALERT);
    // The save is whole, and the next try may find the trouble gone.
    else if (code == StorageFull || code == StorageReadOnly || code == StorageFolderReadOnly || code == StorageDenied ||
             code == StorageFailure || code == StorageOutdated || code == StorageFolderGone || code == SaveRefused ||
             code == StorageInUse)
    {
        // The alert tells of the storage, which refused the preferences too, if they failed: they are no news after it.
        if (code != StorageOutdated && code != SaveRefused)
            Preferences::TakeFailure();
        if (m_quitting || code == SaveRefused)
            co_await DisplayRestartAlert(STORAGE_TROUBLE_ALERT, StorageTroubleTexts(code, m_quitting));
        else
            co_await DisplayStorageQuestion(code);
    }
    else
        co_await DisplayRestartAlert("ConnectionError");
}

// On the way out nothing restarts: the window waits until the player has read what was not kept, and then closes.
Task SessionManager::DisplayRestartAlert(std::string alertKey, Replacements replacements)
{
    if (m_quitting)
        return DisplayBlockingAlert(std::move(alertKey), std::move(replacements), {}, true);
    return DisplayBlockingAlert(std::move(alertKey), std::move(replacements),
                                {this, &SessionManager::OnRestartAlertClose});
}

// As a restart alert, with a second answer that closes the game.
Task SessionManager::DisplayStorageQuestion(BackendErrorCode code)
{
    StopSessionTasks();
    AbandonRestart();
    StartTask(StopGameAndAsk(STORAGE_TROUBLE_ALERT, StorageTroubleTexts(code, false),
                             RetryMendsNothing(code) ? "ConfirmButton_PlayOn" : "ConfirmButton_TryAgain",
                             {this, &SessionManager::OnRestartAlertClose}));
    co_return;
}

// The session's tasks stop first, so that none of them saves or raises a second alert meanwhile.
Task SessionManager::DisplayBlockingAlert(std::string alertKey, Replacements replacements, Callback<> onClose,
                                          bool holdsQuit)
{
    StopSessionTasks();
    AbandonRestart();
    const TaskHandle alert =
        StartTask(StopGameAndAlert(std::move(alertKey), std::move(replacements), std::move(onClose)));
    if (holdsQuit)
        Engine::HoldQuitFor(alert);
    co_return;
}

void SessionManager::RestartSession()
{
    StopSessionTasks();
    if (const std::optional<bool> signedOut = std::exchange(m_signedOutAtRestart, std::nullopt))
        LocalStorage::Set(SIGNED_OUT_KEY, *signedOut);
    BrimwellManager::instance().StopAllTasks();
    PlayFabManager::instance().StopAllTasks();
    UserManager::instance().SetUser(nullptr);
    UserManager::instance().SetUserReadOnly(nullptr);
    UserEventManager::instance().ReloadEventUserModelsOnNextInit();
    DismissWindows();
    // Preferences that the storage refused are tried again, as the reload tries the save again; failing again, they are
    // no news.
    if (Preferences::Failure())
        Preferences::Save();

    // A boot or a restart that is under way would go on without a player.
    AbandonRestart();
    GameManager& game = GameManager::instance();
    game.StopAllTasks();
    game.StartTask(game.initialized ? game.SoftRestart(true) : game.HardRestart(false));
}

void SessionManager::StopSessionTasks()
{
    initialized = initializing = resettingUser = false;
    m_savesUnderWay = 0;
    // What they followed is not kept.
    m_whenSaved.clear();
    StopAllTasks();
}
}
