#pragma once

#include "core/config/EnvironmentManager.h"
#include "core/lifecycle/FeatureManager.h"
#include "session/backend/PlayFabConfig.h"

namespace landslide
{
using OptionalBackendError = std::optional<BackendError>;
using LeaderboardCallback = Callback<const std::string& /*statisticName*/, const LeaderboardResult&>;

// One kind of backend request, and how it stands.
struct BackendRequest
{
    const char* apiName;
    // Opens the error that refuses a second request of the kind.
    const char* description;
    // Logged at the start, when there is one.
    const char* infoLine = nullptr;
    bool needsInitialization = true;

    int inFlight = 0;
    int attempt = 0;
    OptionalBackendError error;
    // Of a leaderboard read: the board that it is for.
    std::string statisticName;

    bool IsPending() const { return inFlight > 0; }
};

// What the client knows of the logged-in account, and forgets at a reset.
struct PlayFabState
{
    enum class AuthContext
    {
        None,
        CustomId,
        Brimwell,
    };

    AuthContext authContext = AuthContext::None;
    std::string customId;
    std::string playFabId;
    bool newlyCreated = false;
    bool isExistingAnonUserDetected = false;
    std::optional<AccountInfo> accountInfo;
    std::optional<BackendRecords> titleData;
    // As last read: writes do not show here.
    std::optional<BackendRecords> userData;
    std::optional<BackendRecords> userReadOnlyData;
    std::optional<DeviceGuest> deviceGuest;
    std::uint32_t dataVersion = 0;
    std::int64_t serverTime = 0;
    // The backend on this device answers with the device's own clock.
    bool serverTimeIsDeviceClock = false;
    // Every move of the calendar back to the device's clock, oldest first; none from a server with a clock of its own.
    std::vector<CalendarMove> calendarMoves;
    // Of whichever login ended last.
    OptionalBackendError loginError;
    OptionalBackendError writePlayerEventError;

    BackendRequest customLogin{"Login", "Login request", "LoginWithCustomId"};
    BackendRequest brimwellLogin{"Login", "Login request", "LoginWithBrimwell"};
    BackendRequest linkBrimwell{"LinkBrimwell", "Link request", "LinkBrimwell"};
    BackendRequest unlinkCustomId{"UnlinkCustomId", "Unlink request", "UnlinkCustomId"};
    BackendRequest getDeviceGuest{"GetDeviceGuest", "Get device guest request", "GetDeviceGuest"};
    BackendRequest getTitleData{"GetTitleData", "Get title data request", "GetTitleData", false};
    BackendRequest getServerTime{"GetServerTime", "Get server time request"};
    BackendRequest getUserData{"GetUserData", "Get user data request", "GetUserData"};
    BackendRequest updateUserData{"UpdateUserData", "Update user data request", "UpdateUserData"};
    BackendRequest updateUserTitleDisplayName{"UpdateUserTitleDisplayName", "Update user title display name"};
    BackendRequest getLeaderboard{"GetLeaderboard", "Get leaderboard request"};
    BackendRequest getLeaderboardAroundPlayer{"GetLeaderboardAroundPlayer", "Get leaderboard around player request"};
    BackendRequest updatePlayerStatistics{"UpdatePlayerStatistics", "Update player statistics request"};
};

// The game's one client of the backend. Start its tasks on this manager, and read the request's error when they end.
class PlayFabManager : public FeatureManager<PlayFabManager>, public PlayFabState
{
public:
    // Keys written and keys removed, together.
    static constexpr std::size_t UPDATE_USER_DATA_KEY_LIMIT = 10;
    static constexpr const char* PLAYER_FIRST_LOGIN_TIMESTAMP = "playerFirstLoginTimestamp";
    static constexpr const char* PLAYER_HAS_SENT_D3_ADJUST_EVENT = "playerHasSentD3AdjustEvent";
    static constexpr const char* PLAYER_HAS_SENT_D7_ADJUST_EVENT = "playerHasSentD7AdjustEvent";

    Task PreInitialize();
    Task Initialize();
    void Reset();

    bool IsEnabled() const;
    bool IsClientLoggedIn() const;

    Task LoginWithCustomId(std::string id, bool createAccount);
    Task LoginWithBrimwell(std::string brimwellId, std::string authTicket, bool createAccount);
    Task LinkBrimwell(std::string brimwellId, std::string authTicket, Callback<> onSuccess = {},
                      Callback<const BackendError&> onError = {});
    Task UnlinkCustomId(std::string id);
    Task GetDeviceGuest();

    // These two end without waiting for their reply when an earlier one is held.
    Task GetTitleData();
    Task GetUserData();
    Task GetServerTime();
    // Notes the player as kept for three days and for seven, once each, by the server's time. Only a launch that has
    // read the save does: one that stops on a damaged save leaves the device's preferences as they were.
    void TrackRetention() const;
    // A forced write may overlap another, and retries without a pause.
    Task UpdateUserData(BackendRecords data, std::vector<std::string> keysToRemove = {}, BackendEdits edits = {},
                        bool forceUpdate = false);
    Task UpdateUserTitleDisplayName(std::string newDisplayName, Callback<const std::string&> onSuccess = {});

    // These three call back while their request is still pending, and not at all when it fails.
    Task GetLeaderboard(std::string statisticName, int startPosition, int maxResults, LeaderboardCallback onSuccess);
    Task GetLeaderboardAroundPlayer(std::string statisticName, int maxResults, LeaderboardCallback onSuccess);
    Task UpdatePlayerStatistics(std::vector<StatisticUpdate> statistics, Callback<> onSuccess);

    // Sent once, at once.
    void ExecuteCloudScript(std::string functionName, Dictionary parameters = {},
                            Callback<const Dictionary&> onSuccess = {}, Callback<const BackendError&> onError = {});
    void WritePlayerEvent(std::string eventName, Dictionary body = {}, std::int64_t timestamp = 0);

    std::shared_ptr<PlayFabConfig> config;
    EnvironmentNode environment;
    std::string titleId;
    bool enableInEditor = false;

private:
    // One sending of a request. Its reply settles it, whatever else of the kind is in flight.
    struct Attempt
    {
        BackendRequest& request;
        int number;
        bool settled = false;
        OptionalBackendError error;
    };
    using Sender = std::function<void(const std::shared_ptr<Attempt>&)>;
    // Names one of this manager's requests: a task reaches it through its owner, never through a reference handed in.
    using Request = BackendRequest PlayFabManager::*;

    bool Admit(const BackendRequest& request, bool forced = false) const;
    Task Send(Request which, Sender send, bool forced = false);
    Callback<const BackendError&> ErrorHandler(const std::shared_ptr<Attempt>& attempt);

    template<class Result>
    Reply<Result> ReplyTo(const std::shared_ptr<Attempt>& attempt, std::function<void(const Result&)> apply)
    {
        const auto onResult = [attempt, apply](const Result& result)
        {
            attempt->settled = true;
            apply(result);
        };
        return {{this, onResult}, ErrorHandler(attempt)};
    }

    bool ShouldRetry(const Attempt& attempt) const;
    float RetryWait(int attemptNumber) const;
    static void LogError(const BackendError& error, std::string_view apiName, int attempt);

    Reply<LoginResult> LoginReply(const std::shared_ptr<Attempt>& attempt, AuthContext context);
    void ApplyLoginResult(const LoginResult& result);
    Task ReadLeaderboard(Request which, std::string statisticName, LeaderboardCallback onSuccess,
                         std::function<void(Reply<LeaderboardResult>)> read);
    void OnGetServerTimeResult(const Dictionary& reply);
};
}
