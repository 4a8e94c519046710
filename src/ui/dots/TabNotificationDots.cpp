/*
 * Answers for each main tab whether its red dot should show, by looking at the live state of the
 * managers or, for investments, at the rows of the open dialog. The small helpers hold the
 * conditions, and the ones for new items and the login bonus are shared between a button's own dot
 * and that of the More tab. A manager that is not initialized yet gives no dot.
 */
#include "ui/dots/TabNotificationDots.h"

#include "economy/investments/InvestmentManager.h"
#include "economy/investments/views/InvestmentGridItem.h"
#include "economy/investments/views/InvestmentsDialog.h"
#include "economy/resources/ResourceManager.h"
#include "items/ItemManager.h"
#include "progression/upgrades/UpgradeManager.h"
#include "rules/prerequisites/PrerequisiteHelper.h"
#include "session/publisher/BrimwellManager.h"

namespace landslide
{
namespace
{
bool WantsAttention(std::string_view investment, const InvestmentGridItem& row)
{
    const InvestmentModel* owned = InvestmentManager::instance().GetInvestment(investment);
    // A row ready to collect always counts. A buyable one counts only while none is owned: with an
    // amount of 0 and an active buy button the dot lights, with an amount of 1 it does not.
    return row.readyToCollect || ((!owned || owned->amount < 1) && row.IsBuyButtonInteractable());
}

bool IsNewlyAffordable(const UpgradeItemConfig* upgrade)
{
    const UpgradeManager& upgrades = UpgradeManager::instance();
    // An upgrade counts when it has an effect, is not completed, has its prerequisites met and can
    // be paid for at its adjusted cost. One already in upgradesAvailableToPurchase is left out, so
    // the dot tells only of additions to that list.
    return !upgrade->effectType.empty() && !upgrades.HasCompletedUpgrade(upgrade->name) &&
           PrerequisiteHelper::CheckPrerequisites(upgrade->prereqs) &&
           ResourceManager::instance().HasResourceAmounts(upgrade->adjustedCost()) &&
           std::ranges::count(upgrades.upgradesAvailableToPurchase, upgrade) == 0;
}

bool HasNewItems()
{
    ItemManager& items = ItemManager::instance();
    return items.initialized && items.IsAnyItemMarkedNew({ItemType::Simple, ItemType::EventBadge});
}

bool HasLoginBonus()
{
    BrimwellManager& publisher = BrimwellManager::instance();
    return publisher.initialized && publisher.ShouldShowLoginBonusRedDot();
}
}

bool InvestmentsNotificationDot::ShouldShowRedDot()
{
    // Before the dialog exists there are no rows to judge, so the answer is false; rows that are
    // null are skipped.
    return InvestmentsDialog::instance &&
           std::ranges::any_of(InvestmentsDialog::instance->investmentGridItemsByName,
                               [](const auto& row) { return row.second && WantsAttention(row.first, *row.second); });
}

void AvailableUpgradeNotificationDot::Awake()
{
    // A purchase changes both what is completed and what can be afforded, so the dot is marked for
    // processing at the next update.
    UpgradeManager::instance().upgradePurchasedCallbacks.Add(this, [this](const UpgradeItemConfig&)
                                                             { m_forceProcessOnNextUpdate = true; });
}

bool AvailableUpgradeNotificationDot::ShouldShowRedDot()
{
    const UpgradeManager& upgrades = UpgradeManager::instance();
    if (!upgrades.initialized)
        return false;
    // The influencers are asked about only when no upgrade has lit the dot.
    if (std::ranges::any_of(upgrades.upgradeItemConfigs, IsNewlyAffordable) ||
        upgrades.HasInfluencerAvailableToPurchase())
        return true;
    //+EndorsementManager if (EndorsementManager::instance().IsReady()) return EndorsementManager::instance().ShouldShowRedDotNotification();
    //+TrophyManager return TrophyManager::instance().initialized && TrophyManager::instance().HasNewTrophies("SecretUpgrade");
    return false; //-TrophyManager
}

bool InventoryButtonNotificationDot::ShouldShowRedDot()
{
    return HasNewItems();
}

bool BrimwellButtonNotificationDot::ShouldShowRedDot()
{
    return HasLoginBonus();
}

bool MoreNotificationDot::ShouldShowRedDot()
{
    // Starts from the same test as the inventory button, so new items light both dots together.
    bool wanted = HasNewItems();
    //+InboxManager wanted |= InboxManager::instance().initialized && InboxManager::instance().HasUnclaimedInboxItems();
    //+RetirementManager wanted |= RetirementManager::instance().initialized && RetirementManager::instance().ShowRetireRedDot();
    //+AscensionManager wanted |= AscensionManager::instance().initialized && AscensionManager::instance().CanAscend();
    wanted |= HasLoginBonus();
    //+GameNewsManager wanted |= GameNewsManager::instance().initialized && GameNewsManager::instance().HasUnseenNews();
    return wanted;
}
}
