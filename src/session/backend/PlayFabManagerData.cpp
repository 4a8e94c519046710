/*
 * Reads and writes the logged-in account's data through the backend. The tasks share one path:
 * Admit may turn a call away, Send runs a sender for an attempt, and the reply, wrapped by
 * ReplyTo, settles that attempt and stores its result in the manager's state. Server time takes a
 * longer way, through ExecuteCloudScript, and its reply also brings the calendar's moves and sets
 * off the retention check. Cloud functions and player events go straight to the backend, without
 * Admit or Send.
 */
#include "session/backend/PlayFabManager.h"

#include "core/storage/LocalStorage.h"
#include "core/time/TimeUtil.h"
#include "engine/SystemInfo.h"
#include "engine/storage/Preferences.h"
#include "services/backend/Backend.h"
#include "session/SessionManager.h"
#include "session/analytics/AnalyticsHelper.h"
#include "session/platform/PlatformBindings.h"
#include "session/platform/PlatformUtil.h"
#include "session/user/UserManager.h"

namespace landslide
{
namespace
{
// What each key of the preferences may hold.
[[maybe_unused]] const bool DECLARED =
    Preferences::Declare(PlayFabManager::PLAYER_FIRST_LOGIN_TIMESTAMP, Preferences::Moment()) &&
    Preferences::Declare(PlayFabManager::PLAYER_HAS_SENT_D3_ADJUST_EVENT, Preferences::Flag()) &&
    Preferences::Declare(PlayFabManager::PLAYER_HAS_SENT_D7_ADJUST_EVENT, Preferences::Flag());
}

namespace
{
// The age must be strictly more than the given days. An account of exactly three days does not
// count yet, and one first seen at eight days passes both the three-day and the seven-day check in
// the same call.
void TrackRetainedOnce(std::int64_t accountAge, int days, const char* handledKey, std::string_view milestone)
{
    if (accountAge <= std::int64_t{days} * TimeUtil::SECONDS_PER_DAY || LocalStorage::Get(handledKey, false))
        return;
    AnalyticsHelper::TrackCPEEvent(milestone);
    // Stored on the device, so later calls stop at the check above.
    LocalStorage::Set(handledKey, true);
}

// Yields 0 for a key that is absent or holds no number. Callers take 0 to mean that there is no
// time.
std::int64_t TimeIn(const Dictionary& reply, std::string_view key)
{
    const Json* time = reply.if_contains(key);
    if (time && time->is_int64())
        return time->as_int64();
    // Numbers not stored as a signed 64-bit integer, such as 1.7e9, pass through double and are
    // bounded by SaturateTime on the way back.
    return time && time->is_number() ? SaturateTime(time->to_number<double>()) : 0;
}

// A move that no clock makes keeps its number, so that the saves still tell which they followed, but moves nothing: it
// would take every time out of the bounds that the next launch reads them against. A leap that did not begin its lead
// cannot tell what ran ahead, and the move takes back all it came back over, as one made before leaps were noted. One
// out of the order of the numbers tells nothing of those before it.
std::vector<CalendarMove> HeldMoves(const std::vector<CalendarMove>& moves)
{
    std::vector<CalendarMove> held;
    for (CalendarMove move : moves)
    {
        // Compared with the last move held, not the last one read, and the first must be at least
        // 1. Numbers 1, 3, 2, 4 leave 1, 3, 4.
        if (move.number <= (held.empty() ? 0 : held.back().number))
        {
            Log::Warning("Move {} of the calendar comes out of order; it is left aside.", move.number);
            continue;
        }
        if (!move.HoldsLeap())
        {
            Log::Warning(
                "Move {} of the calendar names a leap from {} to {} that did not begin its lead; it takes back "
                "all that it came back over.",
                move.number, move.leap.from, move.leap.to);
            move.leap = {};
        }
        // A move of 0 s moves nothing: the mark of a row that the record left aside, and told of already.
        if (move.back != 0 && !move.IsHeld())
        {
            Log::Warning("Move {} of the calendar, back {} s from {}, is one that no clock makes; it is left aside.",
                         move.number, move.back, move.from);
            move.back = 0;
        }
        // A move set to 0 s above is held too, so its number still counts in the order check for
        // the next one.
        held.push_back(move);
    }
    return held;
}

// A list that cannot be read is taken for none: the saves then keep their times as they are.
std::vector<CalendarMove> CalendarMovesIn(const Dictionary& reply)
{
    try
    {
        const Json* moves = reply.if_contains("calendarMoves");
        // A reply without the key gives an empty list with no warning; only a list of the wrong
        // shape reaches the catch.
        return moves ? HeldMoves(FromJson<std::vector<CalendarMove>>(*moves)) : std::vector<CalendarMove>();
    }
    catch (const JsonError& error)
    {
        Log::Warning("The calendar's moves cannot be read: {}", error.what());
        return {};
    }
}
}

Task PlayFabManager::GetTitleData()
{
    if (!Admit(getTitleData))
        co_return;
    co_await Send(&PlayFabManager::getTitleData,
                  [this](const auto& attempt)
                  {
                      Backend::Current().GetTitleData(
                          ReplyTo<BackendRecords>(attempt, [this](const BackendRecords& data) { titleData = data; }));
                      // Title data already held settles the attempt at once, so the task need not
                      // wait. The reply still replaces titleData when it comes.
                      attempt->settled = titleData.has_value();
                  });
}

Task PlayFabManager::GetUserData()
{
    if (!Admit(getUserData))
        co_return;
    // Captures nothing but the manager, and ReplyTo copies it. A reply that arrives after the task
    // has ended therefore does not reach into the task's own variables.
    const auto onLoaded = [this](const UserDataResult& result)
    {
        LogOutsideEditor(fmt::format("Loaded from cloud. {}", result.DataVersion));
        userData = result.Data;
        dataVersion = result.DataVersion;
    };
    co_await Send(&PlayFabManager::getUserData,
                  [&](const auto& attempt)
                  {
                      Backend::Current().GetUserData(ReplyTo<UserDataResult>(attempt, onLoaded));
                      attempt->settled = userData.has_value();
                  });
}

Task PlayFabManager::GetServerTime()
{
    if (!Admit(getServerTime))
        co_return;
    // Cleared after Admit, so a refused call leaves the time as it was. If the request then fails,
    // the time stays 0 and TrackRetention does nothing.
    serverTime = 0;
    co_await Send(&PlayFabManager::getServerTime,
                  [this](const auto& attempt)
                  {
                      const auto onResult = [this, onError = ErrorHandler(attempt)](const Dictionary& result)
                      {
                          OnGetServerTimeResult(result);
                          // A reply that arrives but holds no usable time goes to the attempt's
                          // error handler. For instance, a serverTime given as text makes TimeIn
                          // return 0, which ends here as InvalidReply.
                          if (serverTime == 0)
                              onError({BackendErrorCode::InvalidReply, "The reply holds no server time."});
                      };
                      const Reply<Dictionary> reply = ReplyTo<Dictionary>(attempt, onResult);
                      ExecuteCloudScript("getServerTime", {}, reply.onResult, reply.onError);
                  });
}

// The time is stored first because TrackRetention reads it from the member.
void PlayFabManager::OnGetServerTimeResult(const Dictionary& reply)
{
    serverTime = TimeIn(reply, "serverTime");
    calendarMoves = CalendarMovesIn(reply);
    const Json* deviceClock = reply.if_contains("deviceClock");
    // Only a JSON true sets the flag; a missing key, a 1 or the text "true" leaves it false.
    serverTimeIsDeviceClock = deviceClock && deviceClock->is_bool() && deviceClock->as_bool();
    if (UserManager::instance().HasUser())
        TrackRetention();
}

// Measures from the first login noted on this device, so it needs both that time and a server time
// above 0.
void PlayFabManager::TrackRetention() const
{
    if (serverTime <= 0)
        return;
    // While newlyCreated holds, each call writes the time anew and checks no milestone.
    if (newlyCreated)
        return LocalStorage::SetTime(PLAYER_FIRST_LOGIN_TIMESTAMP, serverTime);
    const std::int64_t firstLogin = LocalStorage::GetTime(PLAYER_FIRST_LOGIN_TIMESTAMP);
    // Nothing was noted on this device, so there is no age to measure.
    if (firstLogin <= 0)
        return;
    // With a first login at 1,000,000 and a server time of 1,300,000 the age is 300,000 s: past
    // three days (259,200 s) but short of seven (604,800 s), so the first call tracks and the
    // second does not.
    TrackRetainedOnce(serverTime - firstLogin, 3, PLAYER_HAS_SENT_D3_ADJUST_EVENT, "ADJUST_PLAYER_RETAINS_D3");
    TrackRetainedOnce(serverTime - firstLogin, 7, PLAYER_HAS_SENT_D7_ADJUST_EVENT, "ADJUST_PLAYER_RETAINS_D7");
}

Task PlayFabManager::UpdateUserData(BackendRecords data, std::vector<std::string> keysToRemove, BackendEdits edits,
                                    bool forceUpdate)
{
    if (!Admit(updateUserData, forceUpdate))
        co_return;
    // Takes over the new version alone; userData keeps what was last read.
    const auto onWritten = [this](std::uint32_t version)
    {
        LogOutsideEditor(fmt::format("Saved to cloud. {}", version));
        dataVersion = version;
    };
    // The arguments are passed without being moved from, so a retry sends the same data, removals
    // and edits again.
    const auto write = [&](const auto& attempt)
    { Backend::Current().UpdateUserData(data, keysToRemove, edits, ReplyTo<std::uint32_t>(attempt, onWritten)); };
    co_await Send(&PlayFabManager::updateUserData, write, forceUpdate);
}

Task PlayFabManager::UpdateUserTitleDisplayName(std::string newDisplayName, Callback<const std::string&> onSuccess)
{
    if (!Admit(updateUserTitleDisplayName))
        co_return;
    co_await Send(
        &PlayFabManager::updateUserTitleDisplayName, [&](const auto& attempt)
        { Backend::Current().UpdateUserTitleDisplayName(newDisplayName, ReplyTo<std::string>(attempt, onSuccess)); });
}

void PlayFabManager::ExecuteCloudScript(std::string functionName, Dictionary parameters,
                                        Callback<const Dictionary&> onSuccess, Callback<const BackendError&> onError)
{
    // Shared by a failed call and by a result of the wrong shape, so both are logged and reach
    // onError alike. The attempt is logged as 1 because nothing here sends twice.
    const auto fail = [onError](const BackendError& error)
    {
        LogError(error, "ExecuteCloudScript", 1);
        onError(error);
    };
    const auto answer = [onSuccess, fail](const Json& result)
    {
        // A null result counts as success, like a map. A number, a text or a list goes to fail
        // instead.
        if (result.is_object() || result.is_null())
            onSuccess(FromJson<Dictionary>(result));
        else
            fail({BackendErrorCode::InvalidReply, "The function's result is not a map."});
    };
    Backend::Current().ExecuteCloudScript(std::move(functionName), std::move(parameters),
                                          {{this, answer}, {this, fail}});
}

void PlayFabManager::WritePlayerEvent(std::string eventName, Dictionary body, std::int64_t timestamp)
{
    LogOutsideEditor("WritePlayerEvent");
    if (!IsEnabled())
        return;
    // The event is dropped, not kept for later.
    if (!initialized)
        return Log::Warning("{} is not initialized yet.", GetTypeName());
    // The system that it truly runs on: the name that content is chosen by is the phone's, also on a desktop.
    body["Platform"] = SystemInfo::OperatingSystem();
    // These assignments come after the caller's entries, so a value that the caller put under one
    // of these names is replaced.
    body["Version"] = PlatformBindings::GetBundleVersion();
    body["DeviceModel"] = SystemInfo::DeviceModel();
    body["SessionId"] = SessionManager::sessionId();
    const auto onError = [this](const BackendError& error)
    {
        LogError(error, "WritePlayerEvent", 1);
        writePlayerEventError = error;
    };
    // Success has no callback, so an earlier writePlayerEventError is not cleared by it.
    Backend::Current().WritePlayerEvent(std::move(eventName), std::move(body), timestamp, {{}, {this, onError}});
}
}
