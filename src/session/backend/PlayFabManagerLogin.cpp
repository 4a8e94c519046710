/*
 * Logs the player in and changes which identities belong to the account. Both logins end in
 * ApplyLoginResult, which fills the account state in one go from a single reply. Linking and
 * unlinking change only the identity fields, and do so when the backend confirms them.
 */
#include "session/backend/PlayFabManager.h"

#include "services/backend/Backend.h"
#include "session/platform/CrashlyticsManager.h"
#include "session/platform/PlatformUtil.h"

namespace landslide
{
Task PlayFabManager::LoginWithCustomId(std::string id, bool createAccount)
{
    if (!Admit(customLogin))
        co_return;
    // Noted before the reply, so it stays set even when the login fails.
    customId = id;
    co_await Send(
        &PlayFabManager::customLogin, [&](const auto& attempt)
        { Backend::Current().LoginWithCustomID(id, createAccount, LoginReply(attempt, AuthContext::CustomId)); });
    // Copied after Send has ended, so that callers of either login can read one field.
    loginError = customLogin.error;
}

Task PlayFabManager::LoginWithBrimwell(std::string brimwellId, std::string authTicket, bool createAccount)
{
    if (!Admit(brimwellLogin))
        co_return;
    co_await Send(&PlayFabManager::brimwellLogin,
                  [&](const auto& attempt)
                  {
                      // Set inside the sender, so each attempt raises it again before its reply
                      // can use it up.
                      isExistingAnonUserDetected = !createAccount;
                      Backend::Current().LoginWithBrimwell({brimwellId, authTicket}, createAccount,
                                                           LoginReply(attempt, AuthContext::Brimwell));
                  });
    loginError = brimwellLogin.error;
}

Reply<LoginResult> PlayFabManager::LoginReply(const std::shared_ptr<Attempt>& attempt, AuthContext context)
{
    return ReplyTo<LoginResult>(attempt,
                                [this, context](const LoginResult& result)
                                {
                                    authContext = context;
                                    ApplyLoginResult(result);
                                });
}

// The flag is exchanged first in the condition, so it is cleared whichever way the choice falls.
// With the flag raised, an empty save in the reply and userData held, userData stays; in the other
// cases the reply's data replaces it.
void PlayFabManager::ApplyLoginResult(const LoginResult& result)
{
    LogOutsideEditor("LoggedIn " + result.PlayFabId);
    playFabId = result.PlayFabId;
    newlyCreated = result.NewlyCreated;
    accountInfo = result.Account;
    titleData = result.TitleData;
    // A guest who moves to an account without a save brings the campaign along.
    if (!std::exchange(isExistingAnonUserDetected, false) || !result.UserData.Data.empty() || !userData)
        userData = result.UserData.Data;
    userReadOnlyData = result.UserReadOnlyData;
    // Comes from the account that answered, even when the guest's userData was kept above.
    dataVersion = result.UserData.DataVersion;
    LogOutsideEditor(fmt::format("Loaded from cloud. {}", dataVersion));
    CrashlyticsManager::instance().SetUserIdentifier(playFabId);
    CrashlyticsManager::instance().SetKeyValue("playFabId", playFabId);
}

Task PlayFabManager::LinkBrimwell(std::string brimwellId, std::string authTicket, Callback<> onSuccess,
                                  Callback<const BackendError&> onError)
{
    if (!Admit(linkBrimwell))
        co_return;
    const auto onLinked = [this](const EmptyResult&)
    {
        LogOutsideEditor("Linked");
        authContext = AuthContext::Brimwell;
    };
    co_await Send(
        &PlayFabManager::linkBrimwell, [&](const auto& attempt)
        { Backend::Current().LinkBrimwell({brimwellId, authTicket}, ReplyTo<EmptyResult>(attempt, onLinked)); });
    // A copy, so a callback that starts another link cannot change the error while it is being
    // read.
    const OptionalBackendError error = linkBrimwell.error;
    // One of the two is called, after the request has ended. A call refused by Admit returns
    // earlier and reaches neither.
    error ? onError(*error) : onSuccess();
}

Task PlayFabManager::UnlinkCustomId(std::string id)
{
    if (!Admit(unlinkCustomId))
        co_return;
    const auto onUnlinked = [this](const EmptyResult&)
    {
        LogOutsideEditor("Unlinked");
        // Forgotten only once the backend confirms, so a failed unlink keeps the id.
        customId.clear();
    };
    co_await Send(&PlayFabManager::unlinkCustomId, [&](const auto& attempt)
                  { Backend::Current().UnlinkCustomID(id, ReplyTo<EmptyResult>(attempt, onUnlinked)); });
}

Task PlayFabManager::GetDeviceGuest()
{
    if (!Admit(getDeviceGuest))
        co_return;
    // Runs on success alone; a failure leaves deviceGuest as it was.
    const auto onFound = [this](const DeviceGuest& found) { deviceGuest = found; };
    co_await Send(&PlayFabManager::getDeviceGuest, [&](const auto& attempt)
                  { Backend::Current().GetDeviceGuest(ReplyTo<DeviceGuest>(attempt, onFound)); });
}
}
