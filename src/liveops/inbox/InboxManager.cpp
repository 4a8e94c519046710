#include "liveops/inbox/InboxManager.h"

#include "rules/rewards/RewardHelper.h"
#include "session/SessionManager.h"
#include "session/backend/PlayFabManager.h"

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
    m_newArrivals = {};
    m_claimedKeys.clear();
    m_claimsWritten = 0;
    if (const auto& playerData = PlayFabManager::instance().userData)
        m_inbox = InboxModel::Deserialize(playerData->ValueOr(INBOX_KEY));
    else
        Log::Warning("Unable to initialize inbox, playfabUserData is null.");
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
    m_claimedKeys.insert(key);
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

void InboxManager::KeepNewArrivals(const std::string& storedInbox)
{
    m_newArrivals = InboxModel::Deserialize(storedInbox).value_or(InboxModel());
}

std::string InboxManager::SerializeInbox() const
{
    if (!m_inbox)
        return "";
    InboxModel document = m_inbox->Clone();
    for (const auto& [key, item] : m_newArrivals.items)
        if (!m_claimedKeys.contains(key))
            document.items[key] = item;
    for (const auto& [key, text] : m_newArrivals.unpaid)
        document.unpaid[key] = text;
    return InboxModel::Serialize(document);
}
}
