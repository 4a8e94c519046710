/*
 * Lists the gifts in the inbox, and lights the dot that announces them. Populate clears the grid
 * and builds it anew from the entries that InboxManager holds. A row keeps the key of its entry,
 * and a tap hands that key to ClaimInboxItem. The dialog adds Populate to the manager's claim
 * callbacks in Start, so a claim leads to a full redraw instead of the removal of a single row.
 */
#include "liveops/inbox/views/InboxDialog.h"

#include "core/localization/LocalizationManager.h"
#include "core/time/TimeUtil.h"
#include "engine/base/Strings.h"
#include "engine/scene/Binder.h"
#include "liveops/inbox/InboxManager.h"
#include "rules/rewards/RewardHelper.h"
#include "ui/UIUtil.h"

namespace landslide
{
namespace
{
// A type that is not known here still gives the row a text: the error is logged, and the rewards
// are shown in their serialized form.
std::string Describe(const InboxItemModel& item)
{
    using namespace InboxItemType;
    const auto worded = [&](std::string_view key)
    { return Localize(key, {{"rewards", RewardHelper::LocalizeRewards(item.rewards)}}); };
    if (item.type == ADMIN_RESOURCE_USER_EVENT)
        return worded("InboxItemDescription_AdminUserEvent");
    if (item.type == ADMIN_RESOURCE || item.type == ADMIN_ITEM || item.type == ADMIN_BANK_ACCOUNT_DEPOSIT)
        return worded("InboxItemDescription_Admin");
    Log::Error("Unsupported inbox item type");
    return Serialize(item.rewards);
}
}

void InboxDialog::Bind(Binder& binder)
{
    BaseDialog::Bind(binder);
    BIND_PARTS(binder, inboxEmpty, gridItemPrefab, gridItemLayout);
}

void InboxDialog::Start()
{
    BaseDialog::Start();
    InboxManager::instance().inboxItemClaimedCallBacks.Add(this, &InboxDialog::Populate);
}

void InboxDialog::Populate()
{
    const InboxManager& inbox = InboxManager::instance();
    // The old rows go first, since this runs again after a claim and would otherwise add a second
    // set below them.
    UIUtil::DestroyChildren(gridItemLayout);
    inboxEmpty.SetActive(!inbox.HasUnclaimedInboxItems());
    if (!inbox.GetInboxItems())
        return;
    // An empty entry gets a row that works too, or its dot could never be cleared.
    const InboxItemModel nothing{std::string(InboxItemType::ADMIN_ITEM), {}};
    for (const auto& [key, item] : *inbox.GetInboxItems())
        if (auto* row = UIUtil::AddChildComponent<InboxGridItem>(gridItemLayout, gridItemPrefab))
            row->Populate(key, item.value_or(nothing));
}

void InboxGridItem::Bind(Binder& binder)
{
    BIND_PARTS(binder, inboxItemName, inboxItemDescription, rewardIcon);
    BIND_HANDLERS(binder, &InboxGridItem::OnClaimClick);
}

void InboxGridItem::Populate(const std::string& key, const InboxItemModel& item)
{
    m_timestamp = key;
    const std::optional<std::int64_t> sentAt = Strings::Parse<std::int64_t>(key);
    inboxItemName.SetText(sentAt ? TimeUtil::GetLocalizedDateTime(*sentAt) : "???");
    inboxItemDescription.SetText(Describe(item));
    // A gift of another kind, such as cards from a box, keeps the envelope.
    const bool pictured = !item.rewards.empty() && RewardHelper::HasRewardIcon(item.rewards.front());
    // Only the first reward is pictured; without a valid sprite the image is left as it is in the
    // template.
    if (const Sprite icon = pictured ? RewardHelper::GetRewardIcon(item.rewards.front()) : Sprite())
        rewardIcon.SetSprite(icon);
}

void InboxGridItem::OnClaimClick() const
{
    InboxManager::instance().ClaimInboxItem(m_timestamp);
}

bool InboxButtonNotificationDot::ShouldShowRedDot()
{
    // The order matters: the items are not asked about until the manager is initialized.
    return InboxManager::instance().initialized && InboxManager::instance().HasUnclaimedInboxItems();
}
}
