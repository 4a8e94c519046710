#include "session/SessionManager.h"

#include "core/config/ConfigManager.h"
#include "core/storage/LocalStorage.h"
#include "core/time/TimeManager.h"
#include "engine/base/Math.h"
#include "liveops/events/UserEventManager.h"
#include "liveops/inbox/InboxManager.h"
#include "liveops/news/GameNewsManager.h"
#include "session/backend/PlayFabManager.h"
#include "session/user/ReachableValues.h"
#include "session/user/SavedTimes.h"
#include "session/user/UserManager.h"
#include "ui/shell/UIManager.h"

namespace landslide
{
namespace
{
// One short of what a write may carry.
constexpr std::size_t MAX_LEGACY_KEYS = 9;

// Nothing at all, or an object without a field.
bool HoldsNothing(std::string_view stored)
{
    const std::string_view text = Strings::Trim(stored);
    return text.empty() || (text.front() == '{' && Strings::Trim(text.substr(1)) == "}");
}

// Every field at the value of a model that was never played, as `{"foo": 1}` reads: the game never writes one, since a
// new campaign starts with resources.
bool KeepsNothing(const UserModel& user)
{
    static const std::string NEVER_PLAYED = UserModel::Serialize(*UserModel::Deserialize("{}"));
    return UserModel::Serialize(user) == NEVER_PLAYED;
}

// Every save stamps its time among the timers, and every campaign begins with resources and a candidate's record, so a
// save of any build holds the three. One that lacks any, or that lacks a field that the game keeps while it holds a
// key that the game does not (as a misspelt one), is what is left of a save: read on, its campaign would lose what
// the missing fields held, and be written over the record.
constexpr std::string_view HELD_BY_EVERY_CAMPAIGN[] = {"resources", "selectedCandidate", "timers"};

const Dictionary& EveryField()
{
    static const Json every = WriteJson(UserModel());
    return every.as_object();
}

// A field that the game never writes so is what is left of one that it did: read on, it would come back empty and be
// written over. Only an optional field is ever written null (which the reading of the one record tells too), and the
// three that every campaign holds are never empty.
std::string FindEmptiedField(std::string_view key, const Json& written)
{
    const Json* kept = detail::FindField(EveryField(), key);
    if (written.is_null() && kept && !kept->is_null())
        return fmt::format("it holds null for \"{}\", which the game never writes", key);
    const bool empty = written.is_null() || (written.is_object() && written.get_object().empty());
    if (empty && std::ranges::any_of(HELD_BY_EVERY_CAMPAIGN,
                                     [&](std::string_view held) { return Strings::EqualsIgnoreCase(held, key); }))
        return fmt::format("it holds nothing in \"{}\", which every campaign holds", key);
    return "";
}

std::string FindMissingFields(std::string_view stored)
{
    const Json document = ParseJson(stored);
    const Dictionary& written = document.as_object();
    for (const std::string_view field : HELD_BY_EVERY_CAMPAIGN)
        if (!detail::FindField(written, field))
            return fmt::format("it lacks \"{}\", which every campaign holds", field);
    for (const auto& [key, value] : written)
        if (std::string emptied = FindEmptiedField(key, value); !emptied.empty())
            return emptied;
    const Dictionary& kept = EveryField();
    const auto unknown =
        std::ranges::find_if(written, [&](const auto& field) { return !detail::FindField(kept, field.key()); });
    const auto missing =
        std::ranges::find_if(kept, [&](const auto& field) { return !detail::FindField(written, field.key()); });
    if (unknown != written.end() && missing != kept.end())
        return fmt::format("it lacks \"{}\" and holds \"{}\", which the game does not keep",
                           std::string_view(missing->key()), Strings::Left(unknown->key(), 40));
    return "";
}

// The older form keeps each field in a record of its own, read with the same care as the one record: a record that
// cannot be read, or that holds what the game never writes, is what is left of a save.
std::string FindDamagedLegacyRecords(const BackendRecords& playerData)
{
    std::string fault;
    boost::mp11::mp_for_each<detail::Fields<UserModel>>(
        [&](auto field)
        {
            const std::string* text = fault.empty() ? playerData.Find(field.name) : nullptr;
            if (!text)
                return;
            if (std::string repeated = FindRepeatedKey(*text); !repeated.empty())
                fault = fmt::format("its record \"{}\" holds \"{}\" twice", field.name, Strings::Left(repeated, 40));
            else
                try
                {
                    fault = FindEmptiedField(field.name, ParseJson(*text));
                }
                catch (const JsonError& error)
                {
                    fault = fmt::format("its record \"{}\" is not whole JSON ({})", field.name, error.what());
                }
        });
    if (fault.empty())
        UserModel::UnPack(playerData, &fault);
    return fault;
}

// The event worlds are written only by a save, beside the campaign's record: where that is missing among them, it was
// lost, and a campaign begun anew would be written over what is left. The inbox tells nothing, as an operator may
// send gifts to a player who has not saved yet, and a player with no data at all starts a campaign.
bool HoldsTheRestOfASave(const BackendRecords* playerData)
{
    return playerData && SessionManager::GetLegacyKeys(*playerData).empty() &&
           std::ranges::any_of(std::views::keys(*playerData),
                               [](std::string_view key) { return key != InboxManager::INBOX_KEY; });
}

// Every key that holds an event world, or soon may.
std::vector<std::string> EventModelKeys()
{
    std::vector<std::string> keys;
    std::ranges::copy(std::views::keys(UserEventManager::instance().eventUserModels), std::back_inserter(keys));
    return keys;
}
}

Task SessionManager::LoadUser(bool sendRequest)
{
    if (!initialized && !initializing)
        co_return WarnNotInitialized();
    PlayFabManager& backend = PlayFabManager::instance();
    if (backend.IsEnabled() && sendRequest)
    {
        co_await PlayFabManager::Run(&PlayFabManager::GetUserData);
        if (backend.getUserData.error)
            co_await HandlePlayFabError(backend.getUserData.error);
    }

    const std::optional<std::string> stored = StoredUser();
    std::string fault;
    const std::shared_ptr<UserModel> user = stored ? UserModel::TryDeserialize(*stored, &fault) : nullptr;
    // Any model that took its place would be saved over it. The game never stores one that holds nothing, so such a
    // model is what is left of a save, and no new campaign.
    if (stored && HoldsNothing(*stored))
        co_await DisplayUnreadableSaveAlert("it holds nothing");
    if (user && KeepsNothing(*user))
        co_await DisplayUnreadableSaveAlert("it holds nothing that the game keeps");
    if (stored && !user)
        co_await DisplayUnreadableSaveAlert(fault);
    if (const std::string missing = user ? FindMissingFields(*stored) : ""; !missing.empty())
        co_await DisplayUnreadableSaveAlert(missing);
    if (!stored && backend.IsEnabled() && HoldsTheRestOfASave(backend.userData ? &*backend.userData : nullptr))
        co_await DisplayUnreadableSaveAlert("its campaign's record is missing from the rest of its save");
    if (const std::string damaged =
            !stored && backend.IsEnabled() && backend.userData && !GetLegacyKeys(*backend.userData).empty()
                ? FindDamagedLegacyRecords(*backend.userData)
                : "";
        !damaged.empty())
        co_await DisplayUnreadableSaveAlert(damaged);
    const std::shared_ptr<UserModel> chosen = ChooseUser(user);
    reachable = ReachableValues::OfMainGame();
    // The game never wrote such a value, and reading on could hang the boot.
    if (const std::string unreachable =
            chosen && loadContext != LoadContext::NewUser ? reachable.FindUnreachable(*chosen) : "";
        !unreachable.empty())
        co_await DisplayUnreadableSaveAlert(unreachable + ", which no play reaches");
    calendarMovedBack = 0;
    if (chosen && loadContext != LoadContext::NewUser)
        FollowBackendCalendar(*chosen);
    AdoptUser(chosen);
    co_await NextFrame();
}

Task SessionManager::DisplayUnreadableSaveAlert(std::string reason)
{
    Log::Error("The saved game cannot be read, as {}; it is left as it is.", Strings::AsClause(reason));
    co_await DisplayRestartAlert(UNREADABLE_SAVE_ALERT);
}

// The backend brings the calendar back to the device's clock by whole weeks, and keeps each move on record. A save
// from before a move comes back with it, at whichever later opening it is read, so that every countdown keeps its time
// left, each reset its weekday and hour, and no time away is paid twice; one written since is on that calendar already.
void SessionManager::FollowBackendCalendar(UserModel& user)
{
    const std::int64_t moved = SavedTimes::FollowCalendar(user, PlayFabManager::instance().calendarMoves,
                                                          user.timers.ValueOr(TimerKey::TIME_TRAVEL));
    if (moved <= 0)
        return;
    calendarMovedBack = moved;
    // Whole weeks may leave the calendar short of the device's clock by what is left of a lead, or past it by the drift
    // that the two clocks are allowed.
    const std::int64_t lead = TimeManager::instance().GetDeviceClockLead();
    const std::int64_t days = moved / TimeUtil::SECONDS_PER_DAY;
    if (lead == 0)
        Log::Info("The campaign's calendar came back {} days, to the device's clock.", days);
    else
        Log::Info("The campaign's calendar came back {} days, to {} s {} the device's clock.", days,
                  lead > 0 ? lead : SaturatedTimeDifference(0, lead), lead > 0 ? "ahead of" : "behind");
}

std::optional<std::string> SessionManager::StoredUser() const
{
    const PlayFabManager& backend = PlayFabManager::instance();
    if (!backend.IsEnabled())
        return LocalStorage::HasKey(USER_LOCAL_STORAGE_KEY) ? std::optional(GetLocalStorageUser()) : std::nullopt;
    if (!backend.userData || !backend.userData->contains(USER_KEY))
        return std::nullopt;
    return backend.userData->at(USER_KEY);
}

// The stored model, else the one that an older save spread over many keys, else a new player's.
std::shared_ptr<UserModel> SessionManager::ChooseUser(std::shared_ptr<UserModel> user)
{
    const PlayFabManager& backend = PlayFabManager::instance();
    if (backend.IsEnabled() && backend.userData)
    {
        const bool legacy = !GetLegacyKeys(*backend.userData).empty();
        removeLegacyKeys = user && legacy;
        // Other records, as the inbox, hold no campaign: read as one, they would start it with nothing.
        if (!user && legacy)
            user = UserModel::UnPack(*backend.userData);
    }
    if (user)
    {
        loadContext = backend.IsEnabled() ? LoadContext::PlayFab : LoadContext::LocalStorage;
        return user;
    }
    user = GetDefaultUser();
    if (user)
        loadContext = LoadContext::NewUser;
    return user;
}

void SessionManager::AdoptUser(std::shared_ptr<UserModel> user)
{
    if (initializing)
        UIManager::ShowLoadingText("LoadData_" + EnumName(loadContext));
    UserManager::instance().SetUser(std::move(user));
    PlayFabManager::instance().TrackRetention();
    if (const auto& readOnlyData = PlayFabManager::instance().userReadOnlyData)
        UserManager::instance().SetUserReadOnly(UserReadOnlyModel::UnPack(*readOnlyData));
    if (InboxManager& inbox = InboxManager::instance(); inbox.initialized)
        inbox.LoadInbox();
    if (loadContext != LoadContext::NewUser)
        LocalizationManager::OnLocalizationUpdated.Add(this, &SessionManager::OnLocalizationUpdated);
}

std::shared_ptr<UserModel> SessionManager::GetDefaultUser() const
{
    const auto configured = ConfigManager::GetConfig<UserModel>("users", "default_new_user");
    if (!configured)
        return nullptr;
    const std::shared_ptr<UserModel> user = configured->Clone();
    // A campaign or an event world begun after the calendar's moves is on the calendar that they left.
    user->timers = {{TimerKey::CREATED_AT, ServerTime()},
                    {TimerKey::CALENDAR_MOVES, SavedTimes::LastMove(PlayFabManager::instance().calendarMoves)}};
    return user;
}

std::string SessionManager::GetLocalStorageUser() const
{
    return LocalStorage::Get(USER_LOCAL_STORAGE_KEY, "");
}

std::vector<std::string> SessionManager::GetLegacyKeys(const BackendRecords& playerData)
{
    std::vector<std::string> keys;
    for (const auto& [field, text] : UserModel::Pack({}))
        if (playerData.contains(field) && keys.size() < MAX_LEGACY_KEYS)
            keys.push_back(field);
    return keys;
}

void SessionManager::ResetUser()
{
    if (resettingUser)
        return Log::Warning("User reset already in progress");
    if (!GetDefaultUser())
        return Log::Error("Cannot reset user; default user is null.");
    resettingUser = true;
    StartTask(ResetUserInternal());
}

Task SessionManager::ResetUserInternal()
{
    co_await GameManager::Run(&GameManager::PreRestart);
    co_await Until([this] { return !savingUser(); });
    // The new player is created on the true clock, without the old one's time travel.
    TimeManager::instance().SetTimeTravelDuration(0);
    UserManager::instance().SetUser(GetDefaultUser());
    GameNewsManager::instance().MarkNewsAsSeen();
    UserEventManager::instance().ResetAllEventUserModels();
    if (PlayFabManager::instance().IsEnabled())
        co_await RemoveStoredEventModels();
    SaveUserImmediately({this, &SessionManager::OnResetUserSaved}, true);
}

Task SessionManager::RemoveStoredEventModels()
{
    for (std::vector<std::string> keys = EventModelKeys(); !keys.empty();)
    {
        const auto batchEnd = keys.begin() + std::min(keys.size(), PlayFabManager::UPDATE_USER_DATA_KEY_LIMIT);
        co_await WriteUserData({}, {keys.begin(), batchEnd}, {}, false);
        keys.erase(keys.begin(), batchEnd);
    }
}

void SessionManager::OnResetUserSaved()
{
    GameManager::Run(&GameManager::HardRestart, false);
    resettingUser = false;
}
}
