#pragma once

#include "core/lifecycle/FeatureManager.h"
#include "liveops/inbox/InboxModel.h"

namespace landslide
{
// The gifts that operators put into a player's data. The game only takes items out.
class InboxManager : public FeatureManager<InboxManager>
{
public:
    static constexpr const char* INBOX_KEY = "inbox";

    Task Initialize();
    // Whenever the player is loaded again: a claim that was dropped with the unsaved model must come back.
    void LoadInbox();

    bool HasUnclaimedInboxItems() const { return m_inbox && !m_inbox->items.empty(); }
    const InboxModel::Items* GetInboxItems() const { return m_inbox ? &m_inbox->items : nullptr; }
    void ClaimInboxItem(std::string key);

    // For the save, which reads the stored inbox again first, so that writing it back loses nothing that came in
    // meanwhile. One that cannot be read is not written over: its claims wait in the player's save until it reads.
    bool isInboxDirty() const;
    void ReadStoredInbox(const std::string& storedInbox);
    // Empty when there is nothing to write back.
    std::string SerializeInbox() const;

    Signal<> inboxItemClaimedCallBacks;

private:
    static void PayOut(const InboxItemModel& item);
    static std::vector<std::string>* GetClaims();
    void ForgetClaimsTaken();

    // As listed: the stored inbox as it was read at the start, less what has been claimed since.
    std::optional<InboxModel> m_inbox;
    // As last read, which is what is written back; none when it is absent or cannot be read.
    std::optional<InboxModel> m_stored;
};
}
