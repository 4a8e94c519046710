#pragma once

#include "core/lifecycle/FeatureManager.h"
#include "liveops/inbox/InboxModel.h"

#include <set>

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

    // For the save. It reads the stored inbox again, so that writing it back loses nothing that came in meanwhile.
    bool isInboxDirty() const { return claimCount() > m_claimsWritten; }
    void KeepNewArrivals(const std::string& storedInbox);
    std::string SerializeInbox() const;
    std::size_t claimCount() const { return m_claimedKeys.size(); }
    void OnClaimsWritten(std::size_t count) { m_claimsWritten = std::max(m_claimsWritten, count); }

    Signal<> inboxItemClaimedCallBacks;

private:
    static void PayOut(const InboxItemModel& item);

    std::optional<InboxModel> m_inbox;
    // These are shown from the next start.
    InboxModel m_newArrivals;
    std::set<std::string> m_claimedKeys;
    std::size_t m_claimsWritten = 0;
};
}
