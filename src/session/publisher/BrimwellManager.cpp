/*
 * Starts the publisher's SDK, keeps the player's identity and turns the SDK's text messages into
 * signals. PreInitialize loads the config and environment that the later phases read, so it must
 * run first. Initialize copies the environment into the SDK's static settings, starts the SDK and,
 * outside the editor, waits for the identity. SendBrimInitializationEvent needs the SDK pointer
 * that Initialize sets, and fills the parameters that the resource getters look up. The waits
 * share one timedOut flag and each overwrites it, so it has to be read straight after a wait.
 */
#include "session/publisher/BrimwellManager.h"

#include "core/config/ConfigManager.h"
#include "core/diagnostics/LogManager.h"
#include "core/time/TimeUtil.h"
#include "engine/time/Time.h"
#include "services/analytics/BrimDeltaUtils.h"
#include "services/publisher/BrimwellAPI.h"
#include "session/backend/PlayFabManager.h"
#include "session/platform/CrashlyticsManager.h"
#include "session/platform/PlatformBindings.h"
#include "session/platform/PlatformUtil.h"
#include "session/publisher/BrimwellCommonPropsHelper.h"
#include "shop/purchases/BrimwellZeltsManager.h"

namespace landslide
{
namespace
{
constexpr const char* EVENT_FUNCTION = "OnEvent";

// The flag is static and Reset leaves it alone, so once it is set a later session passes the first
// wait of SendBrimInitializationEvent at once.
void OnAnalyticsSessionConfigured()
{
    BrimSessionGlobals::analyticsSessionConfigured = true;
}
}

Task BrimwellManager::PreInitialize()
{
    config = ConfigManager::GetConfig<BrimwellConfig>("config", "brimwell");
    // The login bonus code reads config without a null check, so start-up must not get past a
    // missing one.
    if (!config)
        co_await Halt();
    environment = EnvironmentManager::instance().GetConfigValue("brimwell");
    if (!environment)
    {
        Log::Error("Failed to load brimwell environment config.");
        co_await Halt();
    }
    co_await NextFrame();
}

// After a time-out the manager is initialized but not ready.
Task BrimwellManager::Initialize()
{
    // A second call returns at once instead of waiting for the first, so its return does not mean
    // that the SDK is up.
    if (initializing || initialized)
        co_return;
    initializing = true;
    ReadEnvironment();
    StartSdk();
    if (PlatformUtil::isEditor())
        UseTestUser();
    else
        co_await ConnectIdentity();
    // After a time-out the identity fields have not been read. Because this flag is set all the
    // same, the next GAME_AUTH_TOKEN_CHANGED event is let through and fills them.
    initialized = true;
    initializing = false;
}

void BrimwellManager::Reset()
{
    // A stopped Initialize never reaches its last lines, so initializing must be cleared here or
    // every later Initialize would return at once. The SDK pointer is kept.
    StopAllTasks();
    initialized = initializing = timedOut = isGuest = false;
    userId = 0;
    authToken.clear();
    username.clear();
}

void BrimwellManager::Pause()
{
    // The pointer is null until StartSdk has run, and initialized is set only after that.
    if (initialized)
        m_api->OnPause();
}

void BrimwellManager::Resume()
{
    if (initialized)
        m_api->OnResume();
}

bool BrimwellManager::IsReady() const
{
    return initialized && m_api->IsReady();
}

void BrimwellManager::ReadEnvironment()
{
    // A period that is not above zero leaves the current value, 10 seconds by default. Otherwise
    // the waits would give up almost at once.
    if (const double period = environment["timeoutPeriod"].AsNumber(); period > 0)
        timeoutPeriod = static_cast<float>(period);
    apiKey = environment["apiKey"].AsString();
    gameId = environment[PlatformUtil::isWeb() ? "webGameId" : "gameID"].AsInteger();

    BrimwellSettings& settings = BrimwellAPI::Settings;
    settings.WebEnabled = PlatformUtil::isWeb();
    settings.Debug = environment["debug"].AsBool();
    settings.ApiDomain = environment["apiDomain"].AsString();
    settings.PanelOrientationOverride = "portraitSensor";
    ReadEngagementSettings();
    ReadAttributionSettings(environment["adjust"]);
    ReadTelemetrySettings(environment["telemetry"]);
}

void BrimwellManager::ReadEngagementSettings()
{
    // Every platform but web, iPhone included, reads the Android node. Only the push settings
    // below are limited to Android itself.
    const EnvironmentNode platform = environment[PlatformUtil::isWeb() ? "WebPlayer" : "Android"];
    BrimwellSettings& settings = BrimwellAPI::Settings;
    settings.SwrveAppId = Saturate(platform["swrveAppID"].AsInteger());
    settings.SwrveApiKey = platform["swrveApiKey"].AsString();
    if (PlatformUtil::isAndroid())
        settings.SwrveConfig = {{"swrve.pushEnabled", true}, {"swrve.senderId", platform["pushSenderId"].AsString()}};
}

void BrimwellManager::ReadAttributionSettings(EnvironmentNode adjust)
{
    // On web, or without this node, cpe and the two adjust names keep the values they had.
    if (!adjust || PlatformUtil::isWeb())
        return;
    BrimwellSettings& settings = BrimwellAPI::Settings;
    settings.AdjustAppToken = adjust["appToken"].AsString();
    settings.AdjustEnvironment = adjust["environment"].AsString();
    // The key is built from the event's name: "sale" reads "saleEventToken" and is stored under
    // "sale".
    for (const std::string event : {"install", "sale", "session"})
        settings.AdjustEventTokenMap[event] = adjust[event + "EventToken"].AsString();
    adjustOfferwall = adjust["offerwall"].AsString();
    adjustRewardVideo = adjust["rewardvideo"].AsString();
    cpe = adjust["cpe"];
}

void BrimwellManager::ReadTelemetrySettings(EnvironmentNode telemetry)
{
    if (!telemetry)
        return;
    BrimwellSettings& settings = BrimwellAPI::Settings;
    // A non-empty key also changes where resources come from: GetResourceAsString and
    // GetResourceAsInt then stop asking the SDK and use only the delta parameters or the default.
    settings.DeltaEnvironmentKey = deltaEnvKey = telemetry["environmentKey"].AsString();
    settings.DeltaCollectUrl = telemetry["collectURL"].AsString();
    settings.DeltaEngageUrl = telemetry["engageURL"].AsString();
    settings.BrimAnalyticsId = telemetry["analyticsID"].AsString();
    settings.BrimAnalyticsKey = telemetry["analyticsKey"].AsString();
}

void BrimwellManager::StartSdk()
{
    LogOutsideEditor(fmt::format("gameId: {}", gameId));
    // This has to come before the SDK is initialized below. The missing API object marks the first
    // start, so later sessions do not add the same listener again.
    if (!BrimwellAPI::GetAPI())
        AnalyticsService::Current().sessionConfigured.Add(OnAnalyticsSessionConfigured);
    // A new session, at a sign-in or a sign-out, goes on with the SDK that an earlier one started.
    BrimwellAPI* started = BrimwellAPI::GetAPI();
    // An SDK object that exists but is not ready is not reused as it is: Initialize is called
    // again with the current id and key.
    m_api = started && started->IsReady() ? started : &BrimwellAPI::Initialize(gameId, apiKey);
    m_api->Mobile.ButtonSetNativeRendering(false);
    // Messages come back with this function name, and OnMessage compares them with the same
    // constant.
    m_api->SetEventListener(object().name(), EVENT_FUNCTION);
    // Each delivery replaces the whole map, so a parameter missing from the newest one is gone.
    m_api->Analytics.SetDeltaParameterListener(
        {this, [this](const Dictionary& parameters) { m_deltaParams = parameters; }});
    m_api->Analytics.SetCommonPropsCallback(BrimwellCommonPropsHelper::GetCommonProps);
}

Task BrimwellManager::WaitAtMostTimeout(std::function<bool()> condition)
{
    // With a period of 10 and a start at 100, the wait gives up at the first check made after 110.
    const double deadline = Time::RealTime() + timeoutPeriod;
    co_await Until([&] { return condition() || Time::RealTime() > deadline; });
    // The condition is asked once more, so one that has come true by the last check counts as a
    // success even when the deadline has passed too.
    timedOut = !condition();
}

Task BrimwellManager::ConnectIdentity()
{
    co_await WaitAtMostTimeout([this] { return m_api->IsReady(); });
    if (timedOut)
        co_return Log::Error("Brimwell API connection timed out after waiting for {} seconds.", timeoutPeriod);
    // The SDK's identity is read only once it reports ready. The crash reporter is filled
    // afterwards because it takes its values from the fields set here.
    ReadIdentity();
    CrashlyticsManager& reporter = CrashlyticsManager::instance();
    reporter.SetKeyValue("brimwellId", std::to_string(userId));
    reporter.SetKeyValue("brimwellIsGuest", isGuest ? "True" : "False");
    reporter.SetKeyValue("bSessionId", m_api->Analytics.GetAutoStringProperty("session_id"));
    reporter.SetUserName(username);
}

void BrimwellManager::UseTestUser()
{
    const EnvironmentNode testUser = environment["testUser"];
    // A disabled test user means playing as a guest, and the id, token and name stay as they were.
    // The editor does not wait for the SDK in either case.
    isGuest = !testUser["enabled"].AsBool();
    if (isGuest)
        return;
    userId = testUser["userId"].AsInteger();
    authToken = testUser["authToken"].AsString();
    username = testUser["username"].AsString();
}

void BrimwellManager::ReadIdentity()
{
    isGuest = m_api->Services.IsGuest();
    userId = m_api->Services.GetUserId();
    authToken = m_api->Services.GetGameAuthToken();
    username = m_api->Services.GetUsername();
}

void BrimwellManager::OnMessage(std::string_view function, const std::string& text)
{
    // Messages for other function names are dropped.
    if (function == EVENT_FUNCTION)
        OnEvent(text);
}

void BrimwellManager::OnEvent(std::string_view name)
{
    Log::Info("OnEvent {}", name);
    // This test stands apart from the chain below, which has no branch for READY. On other
    // platforms the event is only logged.
    if (name == BrimwellEvent::READY && PlatformUtil::isWeb())
        BrimwellZeltsManager::instance().OnBrimwellAPILoaded();
    if (name == BrimwellEvent::GAME_AUTH_TOKEN_CHANGED)
        OnGameAuthChanged();
    else if (name == BrimwellEvent::SWRVE_RESOURCES_UPDATED)
        ResourcesUpdatedEvent();
    else if (name == BrimwellEvent::CLOSED_BRIMWELL)
        PanelClosedListeners();
    else if (name == BrimwellEvent::OPENING_BRIMWELL)
        PanelOpeningListeners();
    else if (name == BrimwellEvent::SERVICE_UNAVAILABLE)
        Log::Error("{}", name);
}

void BrimwellManager::OnGameAuthChanged()
{
    // Before that, ConnectIdentity reads the identity itself when the SDK is ready.
    if (!initialized)
        return;
    // The order matters: the grant checks isGuest, so the identity must be fresh, and the
    // listeners then see both the new identity and the granted item.
    ReadIdentity();
    TryGrantLoginBonusItem();
    GameAuthChangedListeners();
}

// The answer to this event holds the player's experiment parameters. Without it the game goes on with none.
Task BrimwellManager::SendBrimInitializationEvent()
{
    // This wait and the one for the answer each get a full period, so with the default of 10
    // seconds the call can take about 20.
    co_await WaitAtMostTimeout([] { return BrimSessionGlobals::analyticsSessionConfigured; });
    if (timedOut)
        co_return ReportTimeout("AnalyticsSessionConfigurationError",
                                "The analytics service's session configuration failed to initialize");

    const Pending<const Dictionary&> answer;
    // The parameters are stored before the wait is released, so whoever resumes can read them. The
    // handler stores them even if the wait has already given up.
    const auto onAnswer = [this, resolve = answer.Resolver()](const Dictionary& parameters)
    { resolve(m_deltaParams = parameters); };
    AnalyticsService::Current().RecordEvent("brimInitialization", InitializationParameters(), {{this, onAnswer}});
    co_await WaitAtMostTimeout([answer] { return answer.IsAnswered(); });
    if (timedOut)
        ReportTimeout("ABInitializationError", "A/B tests are enabled, and the A/B initialization of the publisher SDK "
                                               "and the analytics service timed out");
    co_await EndOfFrame();
}

Dictionary BrimwellManager::InitializationParameters() const
{
    const PlayFabManager& backend = PlayFabManager::instance();
    // The same fact goes out in two types: a new account sends true and 1, an old one false and 0.
    Dictionary parameters{{"newlyCreated", backend.newlyCreated}, {"newlyCreatedInt", int(backend.newlyCreated)}};
    // A first play time that does not parse is left out of the event rather than sent as a made-up
    // date.
    if (const auto firstPlay = TimeUtil::ParseDateTime(m_api->Analytics.GetAutoUTCProperty("first_play_time")))
        parameters["firstPlayTime"] = BrimDeltaUtils::FormatUtcDate(TimeUtil::ToUnixTimestamp(*firstPlay));
    // One that no clock reaches has no date.
    if (backend.accountInfo && backend.accountInfo->FirstLogin > 0 && IsHeldTime(backend.accountInfo->FirstLogin))
        parameters["playfabFirstPlayTime"] = BrimDeltaUtils::FormatUtcDate(backend.accountInfo->FirstLogin);
    parameters["clientVersion"] = PlatformBindings::GetBundleVersion();
    return parameters;
}

void BrimwellManager::ReportTimeout(std::string_view subject, std::string_view sentence) const
{
    const std::string message = fmt::format("{} after waiting for {} seconds.", sentence, timeoutPeriod);
    Log::Error("{}", message);
    LogManager::instance().SendLog(std::string(subject),
                                   {{"Event", "SendBrimInitializationEvent"}, {"ErrorMessage", message}});
}
}
