#include "liveops/inbox/InboxManager.h"

#include "rules/rewards/RewardHelper.h"
#include "session/SessionManager.h"
#include "session/backend/PlayFabManager.h"
#include "session/user/UserManager.h"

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
    m_stored.reset();
    const auto& playerData = PlayFabManager::instance().userData;
    if (!playerData)
        return Log::Warning("Unable to initialize inbox, playfabUserData is null.");
    ReadStoredInbox(playerData->ValueOr(INBOX_KEY));
    m_inbox = m_stored;
    if (m_inbox && GetClaims())
        for (const std::string& key : *GetClaims())
            m_inbox->items.erase(key);
}

void InboxManager::ClaimInboxItem(std::string key)
{
    if (!m_inbox)
        return;
    if (key.empty())
        return Log::Error("invalid inbox timestamp!");
    if (!m_inbox->items.contains(key))
        return Log::Error("{} is not a valid inbox item!", key);

    // The item goes first: a reward may start a save, which must not hold both the gift and its envelope.
    const std::optional<InboxItemModel> item = m_inbox->items.at(key);
    m_inbox->items.erase(key);
    if (std::vector<std::string>* claims = GetClaims())
        claims->push_back(key);
    if (item)
        PayOut(*item);
    else
        Log::Warning("{} is a null, inbox item, purging.", key);
    SessionManager::instance().SaveUserImmediately();
    inboxItemClaimedCallBacks();
}

void InboxManager::PayOut(const InboxItemModel& item)
{
    RewardHelper::ApplyRewards(item.rewards);
    PlayFabManager::instance().WritePlayerEvent(
        "player_claimed_inbox_item", {{"InboxItemType", item.type}, {"InboxItemRewards", WriteJson(item.rewards)}});
}

std::vector<std::string>* InboxManager::GetClaims()
{
    return UserManager::instance().Store(&UserModel::inboxClaims, GameMode::Default);
}

bool InboxManager::isInboxDirty() const
{
    const std::vector<std::string>* claims = GetClaims();
    return claims && !claims->empty();
}

void InboxManager::ReadStoredInbox(const std::string& storedInbox)
{
    m_stored = InboxModel::Deserialize(storedInbox);
    if (m_stored || storedInbox.empty())
        ForgetClaimsTaken();
}

// A claim is done with once the stored inbox no longer holds its gift.
void InboxManager::ForgetClaimsTaken()
{
    const auto taken = [this](const std::string& key)
    { return !m_stored || (!m_stored->items.contains(key) && !m_stored->unpaid.contains(key)); };
    if (std::vector<std::string>* claims = GetClaims())
        std::erase_if(*claims, taken);
}

std::string InboxManager::SerializeInbox() const
{
    if (!m_stored || !isInboxDirty())
        return "";
    InboxModel document = m_stored->Clone();
    for (const std::string& key : *GetClaims())
    {
        document.items.erase(key);
        document.unpaid.erase(key);
    }
    return InboxModel::Serialize(document);
}
}
