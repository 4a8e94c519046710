#include "liveops/inbox/InboxManager.h"

#include "core/localization/LocalizationManager.h"
#include "rules/rewards/RewardHelper.h"
#include "session/SessionManager.h"
#include "session/backend/PlayFabManager.h"
#include "session/user/UserManager.h"
#include "ui/dialogs/DialogHelper.h"

namespace landslide
{
Task InboxManager::Initialize()
{
    if (WarnIfInitialized())
        co_return;
    initialized = true;
    LoadInbox();
    co_await NextFrame();
}

void InboxManager::LoadInbox()
{
    m_inbox.reset();
    const auto& playerData = PlayFabManager::instance().userData;
    if (!playerData)
        return Log::Warning("Unable to initialize inbox, playfabUserData is null.");
    m_inbox = InboxModel::Deserialize(playerData->ValueOr(INBOX_KEY));
    if (m_inbox)
        LeaveOut(m_inbox->items);
}

void InboxManager::LeaveOut(InboxModel::Items& items)
{
    if (GetClaims())
        for (const std::string& key : *GetClaims())
            items.erase(key);
    if (items.size() > MAX_LISTED)
        Log::Info("{} inbox items wait for a later start.", items.size() - MAX_LISTED);
    while (items.size() > MAX_LISTED)
        items.erase(std::prev(items.end()));
}

void InboxManager::ClaimInboxItem(std::string key)
{
    if (!m_inbox)
        return;
    if (key.empty())
        return Log::Error("invalid inbox timestamp!");
    if (!m_inbox->items.contains(key))
        return Log::Error("{} is not a valid inbox item!", key);

    // One that can no longer be paid whole, as a box emptied since it was listed, is listed no more and waits in the
    // stored inbox, as one that could not be paid at the start does.
    if (const std::string fault = InboxModel::FaultOf(m_inbox->items.at(key)); !fault.empty())
    {
        Log::Warning("The inbox item {} stays unclaimed: {}", key, fault);
        m_inbox->items.erase(key);
        return inboxItemClaimedCallBacks();
    }
    if (m_inbox->items.at(key) && HasNoRoomFor(*m_inbox->items.at(key)))
        return;
    // The item goes first: a reward may start a save, which must not hold both the gift and its envelope.
    const std::optional<InboxItemModel> item = m_inbox->items.at(key);
    m_inbox->items.erase(key);
    if (std::vector<std::string>* claims = GetClaims())
    {
        claims->push_back(key);
        if (claims->size() > MAX_CLAIMS_KEPT)
            claims->erase(claims->begin(), claims->end() - MAX_CLAIMS_KEPT);
    }
    if (item)
        PayOut(*item);
    else
        Log::Warning("{} is a null, inbox item, purging.", key);
    SessionManager::instance().SaveUserImmediately();
    inboxItemClaimedCallBacks();
}

// A gift is paid whole or not at all, since the item store and the spells refuse what does not fit: one that does not
// fit now stays listed, for when there is room, and the player is told why.
bool InboxManager::HasNoRoomFor(const InboxItemModel& item)
{
    const std::optional<RewardHelper::NoRoom> full = RewardHelper::FindNoRoom(item.rewards);
    if (!full)
        return false;
    const bool ofItem = full->reward.type == RewardType::Item;
    Log::Info("An inbox item stays unclaimed: it brings {} of {}, where {} fit", full->count,
              ofItem ? RewardHelper::GetItemRewardName(full->reward) : RewardHelper::GetSpellRewardName(full->reward),
              full->room);
    LocalizationManager& texts = LocalizationManager::instance();
    const std::string key = ofItem ? "InboxNoRoom" : "InboxNoRoomForBoost";
    // With no room at all, "room for only 0 more" would not read as English.
    const std::string message = "AlertMessage_" + key + (full->room > 0 ? "" : "AtAll");
    const Replacements values{{"count", std::to_string(full->count)},
                              {"room", std::to_string(full->room)},
                              {"name", ofItem ? texts.GetItemName(RewardHelper::GetItemRewardName(full->reward))
                                              : texts.GetSpellName(RewardHelper::GetSpellRewardName(full->reward))}};
    DialogHelper::DisplayAlert(Localize("AlertTitle_" + key), Localize(message, values));
    return true;
}

// A claim whose save fails comes back with the gift, and is logged when it is kept.
void InboxManager::PayOut(const InboxItemModel& item)
{
    RewardHelper::ApplyRewards(item.rewards);
    SessionManager::instance().WhenSaved(Callback<>::Unowned(
        [record = Dictionary{{"InboxItemType", item.type}, {"InboxItemRewards", WriteJson(item.rewards)}}]
        { PlayFabManager::instance().WritePlayerEvent("player_claimed_inbox_item", record); }));
}

std::vector<std::string>* InboxManager::GetClaims()
{
    return UserManager::instance().Store(&UserModel::inboxClaims, GameMode::Default);
}

RecordEdit InboxManager::TakeClaimsOut() const
{
    const std::vector<std::string>* claims = GetClaims();
    if (!claims || claims->empty())
        return {};
    return [claims = *claims](const std::string& stored) { return InboxModel::Without(stored, claims); };
}
}
