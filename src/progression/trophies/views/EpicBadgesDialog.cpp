/*
 * Fills the epic badge dialog and holds the feature button that opens it. Populate sets up the
 * event tabs, takes the first epic badge trophy from TrophyManager, builds the inventory,
 * milestone and progress panels, and then reports the impression. The milestone panel, the
 * progress panel and the tracking read m_epicBadgeTrophy, so it must be set before they run. Each
 * panel clears its layout before filling it, so that rows do not pile up when it is populated
 * again.
 */
#include "progression/trophies/views/EpicBadgesDialog.h"

#include "core/localization/LocalizationManager.h"
#include "core/text/StringUtil.h"
#include "engine/scene/Binder.h"
#include "items/ItemManager.h"
#include "items/views/InventoryGridItem.h"
#include "liveops/events/UserEventManager.h"
#include "liveops/events/views/UserEventDialogs.h"
#include "progression/trophies/TrophyManager.h"
#include "progression/trophies/views/EpicBadgesGridItems.h"
#include "progression/trophies/views/EventTab.h"
#include "session/analytics/AnalyticsHelper.h"
#include "session/user/UserManager.h"
#include "tutorials/TutorialManager.h"
#include "ui/UIUtil.h"
#include "ui/dialogs/DialogManager.h"

namespace landslide
{
namespace
{
// Key of the inventory item, used for its count and its effects. It is spelled like
// TrophyType::EPIC_BADGE, but that one names a type of trophy.
constexpr const char* BADGE_ITEM = "EpicBadge";

std::string DescribeBadges()
{
    const ItemManager& items = ItemManager::instance();
    const std::string bonus = items.LocalizeAppliedItemEffects(BADGE_ITEM);
    return Localize("epic_badges_count",
                    {{"count", StringUtil::AddCommasAtThousands(items.GetItemCount(BADGE_ITEM))}}) +
           "\n" +
           (bonus.empty() ? Localize("epic_badges_bonus_none")
                          : Localize("epic_badges_bonus_active", {{"bonus", bonus}}));
}
}

void EpicBadgesDialog::Bind(Binder& binder)
{
    BaseDialog::Bind(binder);
    BIND_PARTS(binder, inventoryLayout, inventoryGridItemTemplate, milestoneLayout, milestoneGridItemTemplate,
               currentEventTab, progressInfo, progressLayout, progressGridItemTemplate, currentEventIcon, pastEventIcon,
               pastEventTab);
    BIND_HANDLERS(binder, &EpicBadgesDialog::OnShowLastEventClick, &EpicBadgesDialog::OnCurrentEventClicked);
}

void EpicBadgesDialog::Populate(std::string_view trackingOrigin)
{
    // Comes before the early return, so the tabs are set up even when no epic badge trophy is
    // configured.
    PopulateEventTabs();
    const auto& entries = TrophyManager::instance().GetTrophyEntriesByType(TrophyType::EPIC_BADGE);
    if (entries.empty())
        return;
    // Only the first entry of the type is shown. Sharing it keeps it alive if the manager drops
    // its entries while the dialog is open.
    m_epicBadgeTrophy = entries.front();
    PopulateInventoryPanel();
    PopulateMilestonePanel();
    PopulateProgressPanel();
    TutorialManager::instance().TryTriggerTutorial(TutorialName::EPIC_BADGES);
    TrackImpression(trackingOrigin);
}

void EpicBadgesDialog::PopulateInventoryPanel()
{
    UIUtil::DestroyChildren(inventoryLayout);
    const ItemConfig* badge = ItemManager::instance().GetItemConfig(BADGE_ITEM);
    if (!badge)
        return;
    if (auto* cell = UIUtil::AddChildComponent<InventoryGridItem>(inventoryLayout, inventoryGridItemTemplate))
    {
        cell->Populate(*badge, true, false);
        cell->NameInUpperCase();
    }
}

void EpicBadgesDialog::PopulateMilestonePanel()
{
    UIUtil::DestroyChildren(milestoneLayout);
    if (auto* row = UIUtil::AddChildComponent<EpicBadgesMilestoneGridItem>(milestoneLayout, milestoneGridItemTemplate))
        row->Populate(m_epicBadgeTrophy);
}

void EpicBadgesDialog::PopulateProgressPanel()
{
    progressInfo.SetText(DescribeBadges());
    UIUtil::DestroyChildren(progressLayout);
    const TrophyEntry& trophy = *m_epicBadgeTrophy;
    // A stop is marked as reached by the claimed tier, not the current one: with two tiers
    // claimed, tiers 0 and 1 are marked and tier 2 is not.
    for (int tier = 0; tier < trophy.GetMaxTier(); ++tier)
        if (auto* stop =
                UIUtil::AddChildComponent<EpicBadgesProgressGridItem>(progressLayout, progressGridItemTemplate))
            stop->Populate(trophy.GetObjective(tier), trophy.GetReward(tier), tier, tier < trophy.GetClaimedTier());
}

void EpicBadgesDialog::PopulateEventTabs()
{
    const UserEventManager& events = UserEventManager::instance();
    currentEventTab.SetActive(events.HasEligibleEvent());
    ShowEventIcon(currentEventIcon, events.GetEligibleScheduleConfig());
    pastEventTab.SetActive(events.GetLastExpiredScheduleConfig() != nullptr);
    ShowEventIcon(pastEventIcon, events.GetLastExpiredScheduleConfig());
}

void EpicBadgesDialog::TrackImpression(std::string_view origin) const
{
    // What the tier being worked on still lacks: 120 of 300 leaves 180. With four badges owned,
    // the event then carries "4;180".
    const BigInteger missing = m_epicBadgeTrophy->required - m_epicBadgeTrophy->progress;
    AnalyticsHelper::TrackNavActionEvent(
        origin, "EpicBadgesDialog", "", AnalyticsHelper::NAV_ACTION_IMPRESSION,
        fmt::format("{};{}", ItemManager::instance().GetItemCount(BADGE_ITEM), missing.ToString()));
}

void EpicBadgesDialog::OnShowLastEventClick()
{
    LeaveFor(UserEventManager::instance().GetLastExpiredScheduleConfig());
}

void EpicBadgesDialog::OnCurrentEventClicked()
{
    LeaveFor(UserEventManager::instance().GetEligibleScheduleConfig(false));
}

void EpicBadgesDialog::LeaveFor(const UserEventScheduleConfig* schedule)
{
    // The dialog closes even without a schedule; the promo dialog opens only when there is one.
    Close();
    if (schedule)
        DialogManager::Open<UserEventPromoDialog>(schedule);
}

void EpicBadgesButton::Refresh()
{
    // Shown only outside events, with the event feature ready and unlocked. The flag is read for
    // the default mode by name, since it belongs to the main game's record.
    view().SetActive(!GameManager::InEvent() && UserEventManager::instance().IsReadyAndUnlocked() &&
                     UserManager::instance().GetFlag("userEventPlayed", GameMode::Default));
}

void EpicBadgesButton::OnClick()
{
    DialogManager::Open<EpicBadgesDialog>("FeatureButton");
}
}
