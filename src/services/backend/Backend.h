#pragma once

#include "services/Service.h"
#include "services/backend/BackendTypes.h"

namespace landslide
{
// Where the players' accounts and saves live.
class Backend : public Service<Backend>
{
public:
    virtual void SetTitleId(std::string titleId) = 0;
    virtual bool IsClientLoggedIn() const = 0;

    // A login that fails leaves the previous one in force.
    virtual void LoginWithCustomID(std::string customId, bool createAccount, Reply<LoginResult> reply) = 0;
    virtual void LoginWithBrimwell(BrimwellCredentials credentials, bool createAccount, Reply<LoginResult> reply) = 0;
    virtual void LinkBrimwell(BrimwellCredentials credentials, Reply<EmptyResult> reply) = 0;
    virtual void UnlinkCustomID(std::string customId, Reply<EmptyResult> reply) = 0;
    // Needs no login: it finds the guest again when the device has lost its id.
    virtual void GetDeviceGuest(Reply<DeviceGuest> reply) = 0;

    virtual void GetTitleData(Reply<BackendRecords> reply) = 0;
    virtual void GetUserData(Reply<UserDataResult> reply) = 0;
    // All or nothing. Answers with the new data version.
    virtual void UpdateUserData(BackendRecords data, std::vector<std::string> keysToRemove, BackendEdits edits,
                                Reply<std::uint32_t> reply) = 0;
    virtual void UpdateUserTitleDisplayName(std::string displayName, Reply<std::string> reply) = 0;

    // Each statistic is a leaderboard, on which a player's best value counts.
    virtual void UpdatePlayerStatistics(std::vector<StatisticUpdate> statistics, Reply<EmptyResult> reply) = 0;
    virtual void GetLeaderboard(std::string statisticName, int startPosition, int maxResults,
                                Reply<LeaderboardResult> reply) = 0;
    // Always includes the player, who comes last with a value of 0 until one has been sent.
    virtual void GetLeaderboardAroundPlayer(std::string statisticName, int maxResults,
                                            Reply<LeaderboardResult> reply) = 0;

    virtual void ExecuteCloudScript(std::string functionName, Dictionary parameters, Reply<Json> reply) = 0;
    virtual void WritePlayerEvent(std::string eventName, Dictionary body, std::int64_t timestamp,
                                  Reply<EmptyResult> reply) = 0;
};
}
