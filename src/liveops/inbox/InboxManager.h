#pragma once

#include "core/lifecycle/FeatureManager.h"
#include "liveops/inbox/InboxModel.h"
#include "services/backend/BackendTypes.h"

namespace landslide
{
// The gifts that operators put into a player's data. The game only takes items out.
class InboxManager : public FeatureManager<InboxManager>
{
public:
    static constexpr const char* INBOX_KEY = "inbox";
    // The newest claims are kept in the save, so that a gift that comes back, as when the operator restores an older
    // inbox, is neither listed nor paid again.
    static constexpr std::size_t MAX_CLAIMS_KEPT = 1000;
    // The list is laid out anew at every claim: the oldest are listed, and the others wait for a later start.
    static constexpr std::size_t MAX_LISTED = 100;

    Task Initialize();
    // Whenever the player is loaded again: a claim that was dropped with the unsaved model must come back.
    void LoadInbox();

    bool HasUnclaimedInboxItems() const { return m_inbox && !m_inbox->items.empty(); }
    const InboxModel::Items* GetInboxItems() const { return m_inbox ? &m_inbox->items : nullptr; }
    void ClaimInboxItem(std::string key);

    // For the save: takes the claimed gifts out of the stored inbox as it is at the write, so that a gift sent at any
    // moment is kept. One that cannot be read is not written over. Empty when nothing has been claimed.
    RecordEdit TakeClaimsOut() const;

    Signal<> inboxItemClaimedCallBacks;

private:
    static bool HasNoRoomFor(const InboxItemModel& item);
    static void PayOut(const InboxItemModel& item);
    static std::vector<std::string>* GetClaims();
    // What has been claimed, and what waits for a later start.
    static void LeaveOut(InboxModel::Items& items);

    // The stored inbox as it was read at the start, less what has been claimed.
    std::optional<InboxModel> m_inbox;
};
}
