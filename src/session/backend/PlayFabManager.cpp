/*
 * Loads the backend settings and runs each backend request through one shared cycle of admission,
 * sending and retrying. PreInitialize must fetch the configuration before Initialize reads the
 * title from it. Admit decides whether a request may start; Send then makes attempts until one
 * succeeds or ShouldRetry declines. A sender reports back through the Attempt it is given, and
 * ErrorHandler supplies the failing side of that report.
 */
#include "session/backend/PlayFabManager.h"

#include "core/config/ConfigManager.h"
#include "core/diagnostics/LogManager.h"
#include "services/backend/Backend.h"
#include "session/platform/PlatformUtil.h"

namespace landslide
{
Task PlayFabManager::PreInitialize()
{
    config = ConfigManager::GetConfig<PlayFabConfig>("config", "playfab");
    if (!config)
        co_await Halt();
    environment = EnvironmentManager::instance().GetConfigValue("playfab");
    if (!environment)
    {
        Log::Error("Failed to load playfab environment config.");
        co_await Halt();
    }
    co_await NextFrame();
}

Task PlayFabManager::Initialize()
{
    if (WarnIfInitialized())
        co_return;
    titleId = environment["titleId"].AsString();
    Backend::Current().SetTitleId(titleId);
    enableInEditor = environment["enableInEditor"].AsBool();
    isExistingAnonUserDetected = false;
    // Set only after the title is known, because Admit lets requests that need initialization
    // through from here on.
    initialized = true;
    co_await NextFrame();
}

void PlayFabManager::Reset()
{
    // Tasks are stopped before the state is cleared, so that no retry loop resumes on emptied
    // settings.
    StopAllTasks();
    initialized = false;
    static_cast<PlayFabState&>(*this) = {};
}

bool PlayFabManager::IsEnabled() const
{
    return !PlatformUtil::isEditor() || enableInEditor;
}

bool PlayFabManager::IsClientLoggedIn() const
{
    return initialized && Backend::Current().IsClientLoggedIn();
}

// A request that is refused leaves the one in flight alone.
bool PlayFabManager::Admit(const BackendRequest& request, bool forced) const
{
    if (request.infoLine)
        LogOutsideEditor(request.infoLine);
    // Forcing overrides only the pending check; a request that needs initialization is refused
    // before it even when forced.
    if (request.needsInitialization && !initialized)
        Log::Warning("{} is not initialized yet.", GetTypeName());
    else if (request.IsPending() && !forced)
        Log::Error("{} is already pending{}", request.description,
                   request.statisticName.empty() ? "." : " for statistic " + request.statisticName);
    else
        return true;
    return false;
}

Task PlayFabManager::Send(Request which, Sender send, bool forced)
{
    BackendRequest& request = this->*which;
    // A count and not a flag, since a forced request may overlap one already in flight.
    ++request.inFlight;
    std::shared_ptr<Attempt> attempt;
    do
    {
        // Each attempt has its own record, so a late answer to an earlier one cannot settle the
        // current one.
        attempt = std::make_shared<Attempt>(Attempt{request, attempt ? attempt->number + 1 : 1});
        request.attempt = attempt->number;
        request.error.reset();
        // A forced request retries without waiting.
        if (attempt->number > 1 && !forced)
            co_await Seconds(RetryWait(attempt->number));
        send(attempt);
        // The sender must see that settled is set on every outcome, success included, or this wait
        // never ends.
        co_await Until([attempt] { return attempt->settled; });
    } while (ShouldRetry(*attempt));
    // Overlapping sends share the request's error, so this one restores its own result before its
    // count falls.
    request.error = attempt->error;
    --request.inFlight;
}

Callback<const BackendError&> PlayFabManager::ErrorHandler(const std::shared_ptr<Attempt>& attempt)
{
    return {this, [attempt](const BackendError& error)
            {
                LogError(error, attempt->request.apiName, attempt->number);
                // The error is stored before settled is set, because Send judges the attempt as
                // soon as it sees it settled.
                attempt->request.error = attempt->error = error;
                attempt->settled = true;
            }};
}

bool PlayFabManager::ShouldRetry(const Attempt& attempt) const
{
    // The first attempt is made whatever the limit, so a maxAttempts of 0 or 1 means no retry.
    // With 3, a listed error on attempt 2 is retried and one on attempt 3 is final.
    return attempt.error && config && attempt.number < config->maxAttempts &&
           std::ranges::count(config->retryableErrorCodes, attempt.error->Error) > 0;
}

float PlayFabManager::RetryWait(int attemptNumber) const
{
    const std::vector<float>& periods = config->retryAttemptWaitPeriods;
    // Attempt 2 takes the first period, hence the offset. With periods 1 and 4, attempt 2 waits 1
    // second, and attempts 3 and 5 both wait 4. ShouldRetry has already found config present by
    // then.
    return periods.empty() ? 0 : periods[std::min<std::size_t>(attemptNumber - 2, periods.size() - 1)];
}

void PlayFabManager::LogError(const BackendError& error, std::string_view apiName, int attempt)
{
    const int code = static_cast<int>(error.Error);
    Log::Warning("PlayFabError Code:{} Name:{} Message:{} HttpCode:{} HttpStatus:{} Attempt:{}", code,
                 EnumName(error.Error), error.ErrorMessage, error.HttpCode, error.HttpStatus, attempt);
    // Sent for each failed attempt, including those retried, so one request may leave several
    // entries that differ in Attempt.
    LogManager::instance().SendLog("PlayFabError", {{"API", std::string(apiName)},
                                                    {"Attempt", std::to_string(attempt)},
                                                    {"ErrorCode", std::to_string(code)},
                                                    {"ErrorName", EnumName(error.Error)},
                                                    {"ErrorMessage", error.ErrorMessage},
                                                    {"HttpCode", std::to_string(error.HttpCode)},
                                                    {"HttpStatus", error.HttpStatus}});
}
}
