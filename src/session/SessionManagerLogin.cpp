#include "session/SessionManager.h"

#include "core/assets/SpriteManager.h"
#include "core/storage/LocalStorage.h"
#include "engine/Engine.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Random.h"
#include "session/backend/PlayFabManager.h"
#include "session/platform/PlatformUtil.h"
#include "session/publisher/BrimwellManager.h"
#include "ui/dialogs/DialogHelper.h"

namespace landslide
{
namespace
{
// What each key of the preferences may hold.
[[maybe_unused]] const bool DECLARED =
    // The guest's identity is any id that a login gave, and is never taken for absent but for a text far past any.
    Preferences::Declare(SessionManager::GUID_LOCAL_STORAGE_KEY, Preferences::Text(1 << 16)) &&
    Preferences::Declare(SessionManager::ANON_GUID_DATA_PROCESSED, Preferences::Flag(), true) &&
    Preferences::Declare(SessionManager::SIGNED_OUT_KEY, Preferences::Flag()) &&
    // The campaign kept on the device: far larger than any that play makes.
    Preferences::Declare(SessionManager::USER_LOCAL_STORAGE_KEY, Preferences::Text(1 << 28));
}

namespace
{
using enum BackendErrorCode;

TaskHandle LogInAsPublisherUser(bool createAccount)
{
    const BrimwellManager& publisher = BrimwellManager::instance();
    return PlayFabManager::Run(&PlayFabManager::LoginWithBrimwell, std::to_string(publisher.userId),
                               publisher.authToken, createAccount);
}

bool LoginFailedWith(BackendErrorCode code)
{
    const OptionalBackendError& error = PlayFabManager::instance().loginError;
    return error && error->Error == code;
}
}

std::string SessionManager::GetGuid()
{
    if (LocalStorage::Get(GUID_LOCAL_STORAGE_KEY, "").empty())
        SetGuid(Random::Guid());
    return LocalStorage::Get(GUID_LOCAL_STORAGE_KEY, "");
}

void SessionManager::SetGuid(std::string_view guid)
{
    LocalStorage::Set(GUID_LOCAL_STORAGE_KEY, guid);
}

// The guest that a signed-in player was before, until that campaign has been carried over.
std::string SessionManager::GuestToMigrate() const
{
    const std::string guid = LocalStorage::Get(GUID_LOCAL_STORAGE_KEY, "");
    return BrimwellManager::instance().isGuest || LocalStorage::Get(ANON_GUID_DATA_PROCESSED + guid, false) ? "" : guid;
}

Task SessionManager::LogIn()
{
    if (BrimwellManager::instance().isGuest)
        co_await LogInAsGuest();
    else
        co_await LogInAsPublisherUser(true);
}

// An id that the backend does not know, or none, would start a new campaign beside the one that the device played.
// After a sign-out the new guest's id is unknown until its first login goes through, so the sign-out is kept till then,
// on the device, as a player may close the game at the failure's alert.
Task SessionManager::LogInAsGuest()
{
    if (const std::string guid = LocalStorage::Get(GUID_LOCAL_STORAGE_KEY, ""); !guid.empty())
    {
        co_await PlayFabManager::Run(&PlayFabManager::LoginWithCustomId, guid, false);
        if (!LoginFailedWith(AccountNotFound))
            co_return ForgetSignOut();
    }
    if (!LocalStorage::Get(SIGNED_OUT_KEY, false))
        co_await FindDeviceGuest();
    if (BrimwellManager::instance().isGuest)
    {
        co_await PlayFabManager::Run(&PlayFabManager::LoginWithCustomId, GetGuid(), true);
        ForgetSignOut();
    }
    else
    {
        // Signed in at the question: an id that the backend does not know is no guest to carry over.
        SetGuid("");
        co_await LogInAsPublisherUser(true);
    }
}

void SessionManager::ForgetSignOut()
{
    if (!PlayFabManager::instance().loginError && LocalStorage::Get(SIGNED_OUT_KEY, false))
        LocalStorage::Set(SIGNED_OUT_KEY, false);
}

Task SessionManager::FindDeviceGuest()
{
    const PlayFabManager& backend = PlayFabManager::instance();
    co_await PlayFabManager::Run(&PlayFabManager::GetDeviceGuest);
    if (backend.getDeviceGuest.error)
        co_await HandlePlayFabError(backend.getDeviceGuest.error);
    const DeviceGuest found = backend.deviceGuest.value_or(DeviceGuest());
    if (!found.CustomId.empty())
    {
        Log::Warning("The preferences name no guest that the backend knows; the guest that this device played last "
                     "goes on.");
        SetGuid(found.CustomId);
    }
    else if (!found.AccountName.empty())
        co_await AskToSignIn(found.AccountName);
    else if (found.Campaigns > 0)
        co_await AskBeforeStartingAnew();
}

// The account's campaign is reached only by signing in again. The question stays under the publisher's window, so
// that closing the window without signing in, or the question without an answer, leads back to it.
Task SessionManager::AskToSignIn(std::string account)
{
    Log::Warning("The preferences name no guest, and the device played last as a publisher account.");
    const BrimwellManager& publisher = BrimwellManager::instance();
    const auto startAnew = std::make_shared<bool>(false);
    while (publisher.isGuest && !*startAnew)
    {
        const Ref<ConfirmDialog> question = DialogHelper::DisplayConfirm(
            {.titleText = Localize("ConfirmTitle_CampaignOfAccount"),
             .messageText = Localize("ConfirmMessage_CampaignOfAccount", {{"name", account}}),
             .acceptButtonText = Localize("ConfirmButton_SignIn"),
             .acceptButtonCallback = Callback<>::Unowned([] { BrimwellManager::instance().ShowRegistrationBox(); }),
             .cancelButtonText = Localize("ConfirmButton_StartAnew"),
             .cancelButtonCallback = Callback<>::Unowned([startAnew] { *startAnew = true; })});
        co_await Until([&publisher, question] { return !publisher.isGuest || !question || question->IsClosed(); });
        if (question && !question->IsClosed())
            question->Close();
    }
}

// Only the player can tell which of the campaigns is theirs, from a backup of the data folder. A question closed
// without an answer is asked again.
Task SessionManager::AskBeforeStartingAnew()
{
    Log::Warning("The preferences name no guest, and the backend holds campaigns of several.");
    const auto startAnew = std::make_shared<std::optional<bool>>();
    while (!*startAnew)
    {
        const Ref<ConfirmDialog> question = DialogHelper::DisplayConfirm(
            {.titleText = Localize("ConfirmTitle_CampaignNotFound"),
             .messageText = Localize("ConfirmMessage_CampaignNotFound"),
             .acceptButtonText = Localize("ConfirmButton_StartAnew"),
             .acceptButtonCallback = Callback<>::Unowned([startAnew] { *startAnew = true; }),
             .cancelButtonText = Localize("ConfirmButton_CloseGame"),
             .cancelButtonCallback = Callback<>::Unowned(
                 [startAnew]
                 {
                     *startAnew = false;
                     Engine::Quit();
                 })});
        co_await Until([question] { return !question || question->IsClosed(); });
    }
    if (!**startAnew)
        co_await Halt();
}

Task SessionManager::LogInFromGuest(std::string anonCustomID)
{
    co_await PlayFabManager::Run(&PlayFabManager::LoginWithCustomId, anonCustomID, true);
    // To go on would erase the guest's id with the guest's campaign unread.
    if (const OptionalBackendError& error = PlayFabManager::instance().loginError)
        co_await HandlePlayFabError(error);
    co_await LogInAsPublisherUser(false);
    if (LoginFailedWith(AccountNotFound) || LoginFailedWith(UserisNotValid))
        co_await StartLink();
}

// A publisher account that could not log in is no error once it has been linked to the guest's, whichever of the
// two refusals led to the link.
Task SessionManager::CheckLoginError()
{
    const PlayFabManager& backend = PlayFabManager::instance();
    const bool linked = (LoginFailedWith(AccountNotFound) || LoginFailedWith(UserisNotValid)) &&
                        backend.authContext == PlayFabManager::AuthContext::Brimwell;
    if (!backend.loginError || linked)
        co_return;
    if (LoginFailedWith(InvalidBrimwellToken))
        BrimwellManager::instance().ShowRegistrationBox();
    co_await HandlePlayFabError(backend.loginError);
}

void SessionManager::CompleteMigration(const std::string& anonCustomID)
{
    LocalStorage::Set(ANON_GUID_DATA_PROCESSED + anonCustomID, true);
    PlayFabManager::instance().WritePlayerEvent("player_migrated_anon_account", {{"AnonGUID", anonCustomID}});
    SetGuid("");
}

TaskHandle SessionManager::StartLink()
{
    const BrimwellManager& publisher = BrimwellManager::instance();
    PlayFabManager& backend = PlayFabManager::instance();
    return backend.StartTask(backend.LinkBrimwell(std::to_string(publisher.userId), publisher.authToken,
                                                  {this, &SessionManager::OnLinkBrimwellSuccess},
                                                  {this, &SessionManager::OnLinkBrimwellError}));
}

void SessionManager::OnBrimwellGameAuthChanged()
{
    LogOutsideEditor("OnBrimwellGameAuthChanged");
    const PlayFabManager& backend = PlayFabManager::instance();
    if (backend.authContext == PlayFabManager::AuthContext::None)
        return;
    if (backend.authContext == PlayFabManager::AuthContext::Brimwell)
    {
        m_signedOutAtRestart = BrimwellManager::instance().isGuest;
        StartTask(RestartForAnotherPlayer());
    }
    else if (BrimwellManager::instance().isGuest)
        Log::Warning("Auth changed but user is still a guest.");
    else if (backend.linkBrimwell.IsPending())
        Log::Warning("Link request is pending.");
    else
        StartLink();
}

// The backend still holds the login of the player who leaves, so the play since the last save is theirs to keep. A save
// that fails shows its alert, and closing that restarts.
Task SessionManager::RestartForAnotherPlayer()
{
    co_await SaveOnLeaving();
    RestartSession();
}

void SessionManager::OnLinkBrimwellSuccess()
{
    LogOutsideEditor("OnLinkBrimwellSuccess");
    PlayFabManager::Run(&PlayFabManager::UnlinkCustomId, PlayFabManager::instance().customId);
    SetGuid("");
}

void SessionManager::OnLinkBrimwellError(const BackendError& error)
{
    LogOutsideEditor("OnLinkBrimwellError " + EnumName(error.Error));
    // The account has a campaign of its own, which the next login finds. The guest is still the one logged in, so the
    // play since its last save is saved to its campaign first, which the account takes over when it has no save.
    if (error.Error == LinkedAccountAlreadyClaimed)
        StartTask(RestartForAnotherPlayer());
    else
        StartTask(HandlePlayFabError(error));
}

std::string SessionManager::GetDisplayName() const
{
    const auto& account = PlayFabManager::instance().accountInfo;
    return account ? account->DisplayName : "";
}

void SessionManager::UpdateDisplayName()
{
    PlayFabManager& backend = PlayFabManager::instance();
    const std::string name = backend.accountInfo ? backend.accountInfo->BrimwellName : "";
    if (!name.empty() && name != GetDisplayName())
        backend.StartTask(backend.UpdateUserTitleDisplayName(name, {this, &SessionManager::OnUpdateDisplayNameResult}));
}

void SessionManager::OnUpdateDisplayNameResult(const std::string& displayName)
{
    if (auto& account = PlayFabManager::instance().accountInfo)
        account->DisplayName = displayName;
}

void SessionManager::DisplayUpdateDisplayNameConfirmationDialog()
{
    DialogHelper::DisplayFancyConfirm(
        {.messageText =
             LocalizationManager::instance().GetPrefixedText("UpdateDisplayName", LocalizationPrefix::CONFIRM_MESSAGE),
         .acceptButtonIconSprite = SpriteManager::instance().GetSpriteByKey("brimwell_button"),
         .acceptButtonCallback = [] { BrimwellManager::instance().ShowRegistrationBox(); }});
}
}
