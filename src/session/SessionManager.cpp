/*
 * Brings the session up: it connects to the publisher, then starts either on the backend or on the
 * device alone, and ends with a loaded user. PreInitialize comes first, as it fetches the config;
 * Initialize does the work once, and Reset clears the flags and runs it again. Once the session
 * runs, Update drives the save timers and the title data poll.
 */
#include "session/SessionManager.h"

#include "core/config/ConfigManager.h"
#include "core/storage/LocalStorage.h"
#include "core/time/TimeManager.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "session/backend/PlayFabManager.h"
#include "session/platform/CrashlyticsManager.h"
#include "session/platform/PlatformBindings.h"
#include "session/platform/PlatformUtil.h"
#include "session/publisher/BrimwellManager.h"
#include "ui/shell/UIManager.h"

namespace landslide
{
const std::string& SessionManager::sessionId()
{
    // The id is drawn on first use and kept in a static, so a Reset leaves it unchanged.
    if (staticSessionId.empty())
        staticSessionId = Random::Guid();
    return staticSessionId;
}

void SessionManager::Awake()
{
    CrashlyticsManager::instance().SetKeyValue("sessionId", sessionId());
}

void SessionManager::Update()
{
    if (!IsRunning())
        return;
    TellUnwrittenPreferences();
    RunSaveTimers();
    PollTitleData();
}

Task SessionManager::PreInitialize()
{
    config = ConfigManager::GetConfig<SessionConfig>("config", "session");
    if (!config)
        co_await Halt();
    co_await BrimwellManager::Run(&BrimwellManager::PreInitialize);
    co_await PlayFabManager::Run(&PlayFabManager::PreInitialize);
    if (!PlatformUtil::isWeb())
        PlatformBindings::AutoAuthenticateGameCenter();
    co_await NextFrame();
}

Task SessionManager::Initialize()
{
    // A second call waits one frame and returns; it does not wait for the first to finish.
    if (initializing || initialized)
        co_return co_await NextFrame();
    // Set before the first await, so that a call made meanwhile sees it. LoadUser also refuses to
    // run unless this or initialized is set.
    initializing = true;
    co_await ConnectToPublisher();
    UIManager::ShowLoadingText("InitializePlayFab");
    co_await PlayFabManager::Run(&PlayFabManager::Initialize);

    // Read only after the backend's own Initialize. It decides where the user is loaded from, and
    // a guest is looked for only when online.
    const bool online = PlayFabManager::instance().IsEnabled();
    const std::string anonCustomID = online ? GuestToMigrate() : "";
    co_await (online ? StartOnBackend(anonCustomID) : StartOnDevice());
    BrimwellManager::instance().SetUserProp("local_notifs_enabled", PlatformBindings::AreLocalNotificationsEnabled());
    initialized = true;
    initializing = false;
    // Counted after the start, so StartOnBackend still sees 0 the first time. Reset does not clear
    // it.
    ++staticInitializedCount;

    // After a link the guest's account is the publisher's, and there is nothing to carry over.
    if (!anonCustomID.empty() && !PlayFabManager::instance().loginError)
        co_await SaveUserImmediatelyInternal({this, [this, anonCustomID] { CompleteMigration(anonCustomID); }}, true);
    co_await NextFrame();
}

Task SessionManager::Reset()
{
    // Without this, the Initialize below would return at its guard.
    initialized = initializing = false;
    loadContext = LoadContext::None;
    savedAt = 0;
    lastSaveTime = lastAutoSaveTime = lastSaveQueuedTime = 0;
    // ConnectToPublisher adds the listener again.
    BrimwellManager::instance().GameAuthChangedListeners.RemoveAll(this);
    BrimwellManager::instance().Reset();
    PlayFabManager::instance().Reset();
    co_await NextFrame();
    co_await Initialize();
}

Task SessionManager::ConnectToPublisher()
{
    UIManager::ShowLoadingText("InitializeBrimwell");
    co_await BrimwellManager::Run(&BrimwellManager::Initialize);
    // In the editor, play goes on without a publisher. Elsewhere the alert does not return, so the
    // start ends here.
    if (BrimwellManager& publisher = BrimwellManager::instance(); publisher.IsReady())
        publisher.GameAuthChangedListeners.Add(this, &SessionManager::OnBrimwellGameAuthChanged);
    else if (!PlatformUtil::isEditor())
        co_await DisplayRestartAlert("ConnectionError");
}

Task SessionManager::StartOnDevice()
{
    // The device's clock stands in for the server's, and must be set before the load because a new
    // user is stamped with ServerTime().
    TimeManager::instance().SetServerTime(TimeUtil::GetDeviceTime(), true);
    co_await LoadUser(false);
}

// The login brings the title data and the player data with it.
Task SessionManager::StartOnBackend(std::string anonCustomID)
{
    UIManager::ShowLoadingText("LoginPlayFab");
    co_await (anonCustomID.empty() ? LogIn() : LogInFromGuest(anonCustomID));
    co_await CheckLoginError();
    // Written at the first start only, not after each restart.
    if (staticInitializedCount == 0)
        PlayFabManager::instance().WritePlayerEvent("player_started_session");
    // The login has just brought the title data, so the poll's wait counts from now.
    lastTitleDataPollTime = Time::RealTime();
    co_await RefreshTitleData(false);
    if (ABTestingEnabled())
        co_await BrimwellManager::instance().SendBrimInitializationEvent();
    // Comes before LoadUser, which dates a new campaign by the server's time.
    co_await RefreshServerTime();
    UpdateDisplayName();
    co_await LoadUser(false);
}

bool SessionManager::ABTestingEnabled() const
{
    const PlayFabManager& backend = PlayFabManager::instance();
    // The value is trimmed but its case matters: " true " switches testing on, "True" does not.
    return backend.IsEnabled() && backend.titleData &&
           Strings::Trim(backend.titleData->ValueOr("EnableABTesting")) == "true";
}
}
