#pragma once

#include "services/BoundedLog.h"
#include "services/FaultPlan.h"
#include "services/backend/Backend.h"
#include "services/backend/BackendStore.h"

namespace landslide
{
// The backend on an SQLite file in the data folder. Its calls go by their own names in the fault plan.
class LocalBackend : public Backend
{
public:
    static constexpr const char* FILE_NAME = "backend.sqlite";

    // Gives the name of the publisher account that the credentials prove, and nothing when they prove none.
    using CredentialCheck = std::function<std::optional<std::string>(const BrimwellCredentials&)>;
    // May throw a BackendError.
    using ServerFunction = std::function<Json(const std::string& player, const Dictionary& parameters)>;

    LocalBackend(const std::filesystem::path& dataFolder, CredentialCheck checkCredentials);

    // One file serves one title.
    void SetTitleId(std::string) override {}
    bool IsClientLoggedIn() const override { return !m_player.empty(); }

    void LoginWithCustomID(std::string customId, bool createAccount, Reply<LoginResult> reply) override;
    void LoginWithBrimwell(BrimwellCredentials credentials, bool createAccount, Reply<LoginResult> reply) override;
    void LinkBrimwell(BrimwellCredentials credentials, Reply<EmptyResult> reply) override;
    void UnlinkCustomID(std::string customId, Reply<EmptyResult> reply) override;
    void GetDeviceGuest(Reply<DeviceGuest> reply) override;
    void GetTitleData(Reply<BackendRecords> reply) override;
    void GetUserData(Reply<UserDataResult> reply) override;
    void UpdateUserData(BackendRecords data, std::vector<std::string> keysToRemove, BackendEdits edits,
                        Reply<std::uint32_t> reply) override;
    void UpdateUserTitleDisplayName(std::string displayName, Reply<std::string> reply) override;
    void UpdatePlayerStatistics(std::vector<StatisticUpdate> statistics, Reply<EmptyResult> reply) override;
    void GetLeaderboard(std::string statisticName, int startPosition, int maxResults,
                        Reply<LeaderboardResult> reply) override;
    void GetLeaderboardAroundPlayer(std::string statisticName, int maxResults, Reply<LeaderboardResult> reply) override;
    void ExecuteCloudScript(std::string functionName, Dictionary parameters, Reply<Json> reply) override;
    void WritePlayerEvent(std::string eventName, Dictionary body, std::int64_t timestamp,
                          Reply<EmptyResult> reply) override;

    // Opens the file at first use. Throws a BackendError when it cannot, or when its folder has been deleted.
    BackendStore& store();

    StringMap<ServerFunction> serverFunctions;
    FaultPlan<BackendErrorCode> faults;
    BoundedLog playerEvents;

private:
    using Fault = FaultPlan<BackendErrorCode>::Fault;

    // Does the work and posts its result, or the error that stopped it.
    template<class Result, class Work>
    void Serve(std::string_view call, Reply<Result> reply, Work work)
    {
        faults.Admit(call,
                     [this, reply, work](const Fault& fault)
                     {
                         Result result{};
                         if (const auto error = Attempt(fault, [&] { result = work(); }))
                             m_courier.Post([reply, error] { reply.onError(*error); }, fault.delay);
                         else
                             m_courier.Post([reply, result = std::move(result)] { reply.onResult(result); },
                                            fault.delay);
                     });
    }

    // The work is for whoever was logged in when the call was made.
    template<class Result, class Work>
    void ServePlayer(std::string_view call, Reply<Result> reply, Work work)
    {
        Serve(call, std::move(reply), [player = m_player, work = std::move(work)] { return work(LoggedIn(player)); });
    }

    static std::optional<BackendError> Attempt(const Fault& fault, const std::function<void()>& work);
    static std::string LoggedIn(const std::string& player);
    std::string NameProvenBy(const BrimwellCredentials& credentials) const;
    LoginResult LogIn(const BackendStore::Login& login, std::string_view loginName, bool createAccount);

    std::filesystem::path m_folder;
    std::filesystem::path m_file;
    CredentialCheck m_checkCredentials;
    std::optional<BackendStore> m_store;
    Courier m_courier;
    std::string m_player;
};
}
