/*
 * Turns errors and exceptions from the local log into form posts to a remote one. Awake subscribes
 * to the log, but nothing is posted until Initialize has built the url from the config. Each
 * message must pass Admit, which takes a connection and a place in the current interval;
 * SendLogInternal then gathers the fields, posts them and gives the connection back. Update starts
 * each new interval and counts those that were throttled, and too many of them stop the sending
 * until the counters are reset.
 */
#include "core/diagnostics/LogManager.h"

#include "core/config/EnvironmentManager.h"
#include "core/diagnostics/BuildManifest.h"
#include "core/diagnostics/PerformanceManager.h"
#include "core/diagnostics/SystemInfoHelper.h"
#include "engine/SystemInfo.h"
#include "engine/net/Http.h"
#include "engine/time/Time.h"
#include "session/SessionManager.h"
#include "session/backend/PlayFabManager.h"
#include "session/platform/CrashlyticsManager.h"
#include "session/publisher/BrimwellManager.h"
#include "session/user/UserManager.h"
#include "shop/purchases/IAPManager.h"

#include <execinfo.h>
#include <span>

namespace landslide
{
namespace
{
std::string CurrentStackTrace()
{
    std::array<void*, 24> frames{};
    const int depth = backtrace(frames.data(), frames.size());
    // backtrace_symbols returns one malloc'ed block that holds both the pointers and the strings,
    // so a single free releases it all. It may return null, and then the trace is empty.
    const std::unique_ptr<char*, void (*)(void*)> names(backtrace_symbols(frames.data(), depth), std::free);
    std::vector<std::string> lines;
    // What precedes the last slash is dropped, which leaves the module's file name and the address
    // or symbol after it.
    for (const char* name : std::span(names.get(), names ? depth : 0))
        lines.push_back(std::filesystem::path(name).filename());
    return Strings::Join(lines, "\n");
}

std::string NameOf(LogType type)
{
    // The enumerator's number is the index, so these names must stay in the order of LogType.
    return std::array{"Error", "Assert", "Warning", "Log", "Exception"}[static_cast<std::size_t>(type)];
}

// An error may come in the middle of a tear-down, so this creates no manager.
void AddPlayerFields(LogManager::Fields& fields)
{
    // The placeholders go in first, so that the three fields are present even when a manager is
    // absent or not signed in.
    for (const char* name : {"BrimwellUserId", "BrimwellUserName", "PlayFabId"})
        fields[name] = LogManager::NOT_AVAILABLE;
    const BrimwellManager* publisher = BrimwellManager::existing();
    if (publisher && publisher->IsReady())
    {
        fields["BrimwellUserId"] = std::to_string(publisher->userId);
        fields["BrimwellUserName"] = publisher->username;
    }
    if (const PlayFabManager* backend = PlayFabManager::existing(); backend && backend->IsClientLoggedIn())
        fields["PlayFabId"] = backend->playFabId;
    // The existing() checks must come first: instance() is reached only once both managers are
    // known to be there.
    fields["IsPayer"] =
        IAPManager::existing() && UserManager::existing() && IAPManager::instance().GetIsPayer(GameMode::Default)
            ? "True"
            : "False";
    const PerformanceManager* performance = PerformanceManager::existing();
    fields["AverageFPS"] = fmt::format("{:.7g}", performance ? performance->averageFPS() : 0);
    fields["bsid"] = publisher ? publisher->GetSessionId() : "n/a";
    fields["sid"] = SessionManager::sessionId();
}
}

void LogManager::Initialize()
{
    // Repeated calls return here; Reset clears the flag to let the config be read again.
    if (std::exchange(initialized, true))
        return;
    ResetPrivateVars();
    config = EnvironmentManager::instance().GetConfigValue("loggly").AsJson();
    const EnvironmentNode settings(&config);
    if (!settings)
        return Log::Warning("Loggly config is missing. Remote logging will be disabled.");
    for (const char* required : {"token", "tag", "baseUrl"})
        if (settings[required].AsString().empty())
            return Log::Warning("Loggly {} is null. Remote logging will be disabled.", required);
    url = fmt::format("{}/inputs/{}/tag/{}/", settings["baseUrl"].AsString(), settings["token"].AsString(),
                      settings["tag"].AsString());
}

// Leaves numConnections alone, because posts still under way will each subtract themselves when
// they finish.
Task LogManager::Reset()
{
    initialized = false;
    Initialize();
    co_return;
}

void LogManager::AddBreadcrumb(std::string_view breadcrumb)
{
    // Dropping the oldest before adding keeps the trail at ten entries or fewer.
    if (m_breadcrumbs.size() >= MAX_BREADCRUMBS)
        m_breadcrumbs.pop_front();
    m_breadcrumbs.emplace_back(Strings::Left(breadcrumb, MAX_BREADCRUMB_SIZE));
    if (CrashlyticsManager* reporter = CrashlyticsManager::existing())
        reporter->Log("breadcrumb: " + m_breadcrumbs.back());
}

std::string LogManager::GetBreadcrumbs() const
{
    return Strings::Join({m_breadcrumbs.rbegin(), m_breadcrumbs.rend()}, ",");
}

void LogManager::SetBrowserAgent(std::string agent)
{
    Log::Info("Browser Agent: {}", agent);
    m_browserAgent = std::move(agent);
}

void LogManager::SendLog(std::string message, std::string stackTrace, LogType type, Fields extraFields)
{
    // Once Admit says yes, a connection is already counted, so the task must be started to give it
    // back.
    if (Admit())
        StartTask(SendLogInternal(std::move(message), std::move(stackTrace), type, std::move(extraFields)));
}

void LogManager::SendLog(std::string message, Fields extraFields)
{
    // The stack is walked only when there is somewhere to send it.
    SendLog(std::move(message), url.empty() ? "" : CurrentStackTrace(), LogType::Error, std::move(extraFields));
}

void LogManager::Awake()
{
    object().KeepAcrossScenes();
    Log::MessageLogged().Add(this, &LogManager::OnLogMessageReceived);
}

void LogManager::Update()
{
    if (Time::RealTime() <= m_maxIntervalCheck + MAX_ERROR_LOGS_INTERVAL)
        return;
    // The count is cleared before the throttling is reported, so that the report, itself an error
    // that comes back through OnLogMessageReceived, finds room in the new interval.
    m_errorIntervalCount = 0;
    m_maxIntervalCheck = Time::RealTime();
    // Each interval with a refusal counts once, however many messages were refused. The fifth one
    // brings the count to MAX_ERROR_THROTTLES, and from then on Admit turns everything away.
    if (m_throttled)
        Log::Error("Error logs are throttled. NumConnections: {} errorThrottleCount: {}", numConnections,
                   ++m_errorThrottleCount);
    // Cleared after the report, so that a refusal of the report itself during the call does not
    // mark the new interval as throttled.
    m_throttled = false;
}

void LogManager::ResetPrivateVars()
{
    m_errorIntervalCount = m_errorThrottleCount = 0;
    m_maxIntervalCheck = 0;
}

void LogManager::OnLogMessageReceived(const LogEntry& entry)
{
    // Warnings are not passed on, so the ones this class logs while it sends cannot set off
    // further posts.
    if (!url.empty() && (entry.type == LogType::Error || entry.type == LogType::Exception))
        SendLog(entry.message, CurrentStackTrace(), entry.type);
}

// A yes has a cost: it takes a place in the interval and a connection. With no post pending, five
// errors in one interval pass, and a sixth is refused and marks the interval as throttled.
// Refusals by the first test leave no mark.
bool LogManager::Admit()
{
    if (!initialized || url.empty() || m_errorThrottleCount >= MAX_ERROR_THROTTLES)
        return false;
    if (numConnections >= MAX_CONNECTIONS || m_errorIntervalCount >= MAX_ERROR_LOGS_WITHIN_INTERVAL)
    {
        m_throttled = true;
        return false;
    }
    ++m_errorIntervalCount;
    ++numConnections;
    return true;
}

// The arguments are taken by value because the coroutine outlives the call that started it.
Task LogManager::SendLogInternal(std::string message, std::string stackTrace, LogType type, Fields extraFields)
{
    Fields fields{{"Message", message}, {"StackTrace", stackTrace}, {"Type", NameOf(type)}};
    // The first value of a name wins: message, stack and type, then the context, then the caller's
    // extras. A later duplicate is dropped with a warning.
    for (const Fields& more : {Context(), extraFields})
        for (const auto& [name, value] : more)
            if (fields.contains(name))
                Log::Warning("Log field already exists {}", name);
            else
                fields[name] = value;

    const HttpRequest request = HttpRequest::PostForm(url, {fields.begin(), fields.end()});
    co_await Until([&] { return request.IsDone(); });
    // Pairs with the increment in Admit, and waits for the request to end so that the limit covers
    // posts under way.
    --numConnections;
}

LogManager::Fields LogManager::Context() const
{
    // Conns includes the post being built, since Admit has already counted it.
    Fields fields{{"Breadcrumbs", GetBreadcrumbs()},          {"Conns", std::to_string(numConnections)},
                  {"DeviceModel", SystemInfo::DeviceModel()}, {"OS", SystemInfo::OperatingSystem()},
                  {"Platform", SystemInfoHelper::platform()}, {"Version", SystemInfoHelper::bundleVersion()}};
    if (const BuildManifest* build = BuildManifest::GetLocalManifest())
    {
        fields["BuildNumber"] = build->buildNumber;
        fields["BuildTarget"] = build->cloudBuildTargetName;
        fields["BuildProject"] = build->projectId;
    }
    AddPlayerFields(fields);
    if (!m_browserAgent.empty() && SystemInfoHelper::platform() == "WebGLPlayer")
        fields["Agent"] = m_browserAgent;
    return fields;
}
}
