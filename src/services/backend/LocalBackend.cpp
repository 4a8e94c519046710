/*
 * Answers the game's backend calls from a database file on the device. A call wraps its work in a
 * closure and hands it to Serve, or to ServePlayer when somebody has to be logged in. Attempt runs
 * that work and turns whatever it throws into a BackendError, and the courier then posts the
 * result or the error. The work reaches the data through store(), which opens the file at first
 * need. LogIn sets m_player, and ServePlayer copies it at the moment of the call, so a login has
 * to succeed before the player calls can.
 */
#include "services/backend/LocalBackend.h"

#include "engine/storage/HeldFolder.h"
#include "engine/time/Time.h"

namespace landslide
{
namespace
{
using enum BackendErrorCode;

// The kind half of a BackendStore::Login. Both go to the store together with the id, so changing
// either text would keep existing logins from being found.
constexpr const char* CUSTOM_LOGIN = "custom";
constexpr const char* BRIMWELL_LOGIN = "brimwell";
constexpr std::size_t MAX_KEYS_PER_WRITE = 10;

// Gives storage trouble and planned faults the form of an HTTP 500 answer. Refusals of a request
// are thrown with a code and a message alone.
BackendError ServerError(BackendErrorCode code, std::string message)
{
    return {code, std::move(message), 500, "InternalServerError"};
}

// Only a file that cannot be read is damaged; the rest of the storage's trouble may pass.
BackendErrorCode CodeOf(const DatabaseError& error)
{
    using enum DatabaseError::Cause;
    switch (error.cause)
    {
    case Damaged:
        return StorageUnreadable;
    case Full:
        return StorageFull;
    case ReadOnly:
        return StorageReadOnly;
    case FolderReadOnly:
        return StorageFolderReadOnly;
    case Denied:
        return StorageDenied;
    case Layout:
        return StorageOutdated;
    case InUse:
        return StorageInUse;
    case Failing:
        break;
    }
    return StorageFailure;
}
}

// Leaves the database closed: m_store stays empty until store() is first called. The server
// function captures this, so the object must stay at its address.
LocalBackend::LocalBackend(const std::filesystem::path& dataFolder, CredentialCheck checkCredentials)
    : serverFunctions{{"getServerTime",
                       [this](const std::string&, const Dictionary&)
                       {
                           // Asked before the moves are listed, because the first answer of an
                           // opening may itself move the calendar, and the list has to include
                           // that move.
                           const std::int64_t time = store().ServerTime();
                           return Json(Dictionary{{"serverTime", time},
                                                  {"deviceClock", true},
                                                  {"calendarMoves", WriteJson(store().CalendarMoves())}});
                       }}},
      playerEvents(dataFolder / "logs" / "player_events.jsonl"), m_folder(dataFolder), m_file(dataFolder / FILE_NAME),
      m_checkCredentials(std::move(checkCredentials))
{
}

// The open file still reads and writes once its folder is deleted, and all of it goes when the game ends.
BackendStore& LocalBackend::store()
{
    if (!IsNamed(m_folder))
        throw ServerError(StorageFolderGone, "The data folder has been deleted.");
    try
    {
        // An opening that throws leaves m_store empty, so the next call tries again.
        return m_store ? *m_store : m_store.emplace(m_file);
    }
    catch (const DatabaseError& error)
    {
        throw ServerError(CodeOf(error), error.what());
    }
}

void LocalBackend::LoginWithCustomID(std::string customId, bool createAccount, Reply<LoginResult> reply)
{
    Serve("LoginWithCustomID", reply, [=, this] { return LogIn({CUSTOM_LOGIN, customId}, "", createAccount); });
}

void LocalBackend::LoginWithBrimwell(BrimwellCredentials credentials, bool createAccount, Reply<LoginResult> reply)
{
    // The credentials are checked before LogIn is entered, so a token that proves nothing neither
    // opens the file nor creates an account.
    Serve("LoginWithBrimwell", reply, [=, this]
          { return LogIn({BRIMWELL_LOGIN, credentials.BrimwellId}, NameProvenBy(credentials), createAccount); });
}

void LocalBackend::LinkBrimwell(BrimwellCredentials credentials, Reply<EmptyResult> reply)
{
    ServePlayer("LinkBrimwell", reply,
                [=, this](const std::string& player)
                {
                    const std::string name = NameProvenBy(credentials);
                    const BackendStore::Login login{BRIMWELL_LOGIN, credentials.BrimwellId};
                    // An empty owner means that nobody holds the login yet. Linking an account
                    // that this player already holds passes, and only another player's is refused,
                    // before anything is written.
                    if (const std::string owner = store().FindPlayer(login); !owner.empty() && owner != player)
                        throw BackendError{LinkedAccountAlreadyClaimed, "The account belongs to another player."};
                    store().AddLogin(player, login, name);
                    store().RecordDeviceLogin(login);
                    return EmptyResult();
                });
}

void LocalBackend::UnlinkCustomID(std::string customId, Reply<EmptyResult> reply)
{
    ServePlayer("UnlinkCustomID", reply,
                [=, this](const std::string& player)
                {
                    store().RemoveLogin(player, {CUSTOM_LOGIN, customId});
                    return EmptyResult();
                });
}

void LocalBackend::GetDeviceGuest(Reply<DeviceGuest> reply)
{
    // Goes through Serve rather than ServePlayer, as the device asks this before anyone is logged
    // in.
    Serve("GetDeviceGuest", reply, [this] { return store().FindDeviceLogin(CUSTOM_LOGIN); });
}

void LocalBackend::GetTitleData(Reply<BackendRecords> reply)
{
    Serve("GetTitleData", reply, [this] { return store().GetTitleData(); });
}

void LocalBackend::GetUserData(Reply<UserDataResult> reply)
{
    ServePlayer("GetUserData", reply, [this](const std::string& player) { return store().GetUserData(player); });
}

void LocalBackend::UpdateUserData(BackendRecords data, std::vector<std::string> keysToRemove, BackendEdits edits,
                                  Reply<std::uint32_t> reply)
{
    ServePlayer("UpdateUserData", reply,
                [this, data = std::move(data), keysToRemove, edits = std::move(edits)](const std::string& player)
                {
                    // The three kinds of change share one limit: 6 values, 3 removals and 1 edit
                    // pass, and one more of any kind refuses the whole write before the store is
                    // touched.
                    if (data.size() + keysToRemove.size() + edits.size() > MAX_KEYS_PER_WRITE)
                        throw BackendError{InvalidRequest, "The write has too many keys."};
                    return store().UpdateUserData(player, data, keysToRemove, edits);
                });
}

void LocalBackend::UpdateUserTitleDisplayName(std::string displayName, Reply<std::string> reply)
{
    ServePlayer("UpdateUserTitleDisplayName", reply,
                [=, this](const std::string& player)
                {
                    store().SetDisplayName(player, displayName);
                    return displayName;
                });
}

void LocalBackend::UpdatePlayerStatistics(std::vector<StatisticUpdate> statistics, Reply<EmptyResult> reply)
{
    ServePlayer("UpdatePlayerStatistics", reply,
                [=, this](const std::string& player)
                {
                    store().UpdateStatistics(player, statistics);
                    return EmptyResult();
                });
}

void LocalBackend::GetLeaderboard(std::string statisticName, int startPosition, int maxResults,
                                  Reply<LeaderboardResult> reply)
{
    // The board doesn't depend on who asks, but ServePlayer still refuses the call when nobody is
    // logged in.
    ServePlayer("GetLeaderboard", reply, [=, this](const std::string&)
                { return LeaderboardResult{store().GetLeaderboard(statisticName, startPosition, maxResults)}; });
}

void LocalBackend::GetLeaderboardAroundPlayer(std::string statisticName, int maxResults, Reply<LeaderboardResult> reply)
{
    ServePlayer("GetLeaderboardAroundPlayer", reply, [=, this](const std::string& player)
                { return LeaderboardResult{store().GetLeaderboardAround(player, statisticName, maxResults)}; });
}

void LocalBackend::ExecuteCloudScript(std::string functionName, Dictionary parameters, Reply<Json> reply)
{
    ServePlayer("ExecuteCloudScript", reply,
                [=, this](const std::string& player)
                {
                    // Checked first so that an unknown name is refused as InvalidRequest. An
                    // exception out of the lookup itself would reach the caller as StorageFailure.
                    if (!serverFunctions.contains(functionName))
                        throw BackendError{InvalidRequest, "There is no server function " + functionName + "."};
                    return serverFunctions.at(functionName)(player, parameters);
                });
}

void LocalBackend::WritePlayerEvent(std::string eventName, Dictionary body, std::int64_t timestamp,
                                    Reply<EmptyResult> reply)
{
    // A timestamp of 0 means that none was given, and the body then goes out as it came. Any other
    // value replaces a "Timestamp" already in it.
    if (timestamp != 0)
        body["Timestamp"] = timestamp;
    ServePlayer("WritePlayerEvent", reply,
                [=, this](const std::string&)
                {
                    // Goes to the log file and not through store(), so events are still taken when
                    // the database can't be opened.
                    playerEvents.Append(eventName, body);
                    return EmptyResult();
                });
}

// Returns nothing when the work is done and its reply may go out. The work's own result travels
// through the closure that Serve passes in.
std::optional<BackendError> LocalBackend::Attempt(const Fault& fault, const std::function<void()>& work)
{
    // A planned error comes before the work, so the call changes nothing.
    if (fault.error)
        return ServerError(*fault.error, "The call was told to fail.");
    try
    {
        work();
    }
    catch (const BackendError& refusal)
    {
        return refusal;
    }
    catch (const DatabaseError& error)
    {
        // Has a handler of its own because CodeOf needs the cause, which the general one below
        // would lose.
        return ServerError(CodeOf(error), error.what());
    }
    catch (const std::exception& error)
    {
        return ServerError(StorageFailure, error.what());
    }
    // The work is done and stays done, though the caller hears of a lost connection. A login that
    // created an account this way finds it when tried again, with isNew false.
    return fault.losesReply ? std::optional(ServerError(ConnectionLost, "No reply came.")) : std::nullopt;
}

// Takes the player copied by ServePlayer, so a login that finishes in between doesn't redirect the
// work to somebody else.
std::string LocalBackend::LoggedIn(const std::string& player)
{
    if (player.empty())
        throw BackendError{NotLoggedIn, "Nobody is logged in."};
    return player;
}

std::string LocalBackend::NameProvenBy(const BrimwellCredentials& credentials) const
{
    // Tests whether there is a name at all, not whether it has letters: an empty name still counts
    // as proof.
    if (const auto name = m_checkCredentials(credentials))
        return *name;
    throw BackendError{InvalidBrimwellToken, "The token is not that account's."};
}

// SQLite takes an empty file for a new database, and would write over what is left of it. A login is the first call
// only where the device names a guest or an account that has played here, which an empty file cannot hold: a device
// that names nobody looks for its last guest first.
LoginResult LocalBackend::LogIn(const BackendStore::Login& login, std::string_view loginName, bool createAccount)
{
    if (login.id.empty())
        throw BackendError{InvalidRequest, "The login has no id."};
    // Asked only while the store is closed. A missing file passes and becomes a new database, and
    // a size that can't be read isn't 0, so it passes too and is left to the opening.
    if (std::error_code error;
        !m_store && std::filesystem::is_regular_file(m_file, error) && std::filesystem::file_size(m_file, error) == 0)
        throw ServerError(StorageUnreadable, "The file is empty, though the device has played in it.");
    std::string player = store().FindPlayer(login);
    const bool isNew = player.empty();
    // Thrown before any write, so asking for an unknown login without createAccount leaves no
    // trace.
    if (isNew && !createAccount)
        throw BackendError{AccountNotFound, "There is no such account."};
    if (isNew)
        player = store().CreatePlayer(login, loginName);
    store().RecordDeviceLogin(login);
    LoginResult result{player,
                       isNew,
                       store().GetAccount(player),
                       store().GetTitleData(),
                       store().GetUserData(player),
                       store().GetReadOnlyData(player)};
    // Set last: if one of the reads above throws, whoever was logged in before stays so.
    m_player = player;
    return result;
}
}
