/*
 * Draws one row of the contracts list from a tiered entry and passes a click on its button to the
 * manager that handles the claim. Populate stores the entry and draws it; Refresh draws the same
 * entry again, so its later changes need no new row. The two container helpers read the entry
 * unchecked and rely on the null test in Refresh.
 */
#include "progression/contracts/views/ContractsGridItem.h"

#include "bignum/BigIntegerUtil.h"
#include "core/assets/SpriteManager.h"
#include "core/audio/AudioManager.h"
#include "engine/base/Strings.h"
#include "engine/scene/Binder.h"
#include "progression/contracts/ContractsManager.h"
#include "progression/trophies/TrophyManager.h"
#include "progression/trophies/views/TieredRows.h"

namespace landslide
{
void ContractsGridItem::Bind(Binder& binder)
{
    BIND_PARTS(binder, contractIcon, contractName, contractDesc, progressBar, collectButton, collectAmount,
               completedCheckmark, resourceIcon, tierContainer, tierLabel);
    BIND_HANDLERS(binder, &ContractsGridItem::OnCollectClick);
}

void ContractsGridItem::Populate(std::shared_ptr<TieredEntry> entry)
{
    m_entry = std::move(entry);
    Refresh();
}

void ContractsGridItem::Refresh()
{
    if (!m_entry)
        return;
    RefreshInfoContainer();
    if (progressBar)
        TieredRows::ShowProgress(*progressBar, *m_entry);
    RefreshCollectContainer();
}

void ContractsGridItem::RefreshInfoContainer()
{
    contractIcon.SetSprite(SpriteManager::instance().GetTrophyIcon(m_entry->name));
    contractName.SetText(Strings::ToUpper(m_entry->GetLocalizedTitle()));
    contractDesc.SetText(m_entry->GetLocalizedDescription());
    // A count such as 1/1 tells the player nothing, so a single tier hides its container.
    tierContainer.SetActive(m_entry->GetMaxTier() != 1);
    tierLabel.SetText(fmt::format("{}/{}", m_entry->GetCurrentTier(), m_entry->GetMaxTier()));
}

void ContractsGridItem::RefreshCollectContainer()
{
    const bool unclaimed = m_entry->HasUnclaimedRewards();
    // There are three states. Waiting rewards give a live button, completion with nothing left
    // gives the checkmark, and otherwise the button is shown disabled with the current tier's
    // reward.
    const bool settled = !unclaimed && m_entry->IsCompleted();
    collectButton.SetActive(!settled);
    collectButton.SetInteractable(unclaimed);
    completedCheckmark.SetActive(settled);
    if (settled)
        return collectAmount.SetText("");
    collectAmount.SetText(BigIntegerUtil::Abbreviate(unclaimed ? m_entry->GetUnclaimedRewardAmount()
                                                               : m_entry->GetCurrentTierRewardAmount()));
    resourceIcon.SetSprite(unclaimed ? m_entry->GetUnclaimedRewardIcon() : m_entry->GetCurrentTierRewardIcon());
}

void ContractsGridItem::OnCollectClick()
{
    // Tested again at the click, since the button reflects the last Refresh and the entry may have
    // changed since.
    if (!m_entry || !m_entry->HasUnclaimedRewards())
        return;
    // The row knows just the common base, so the entry's dynamic type picks the manager.
    if (auto* contract = dynamic_cast<ContractEntry*>(m_entry.get()))
        ContractsManager::instance().ClaimContract(*contract);
    else if (auto* trophy = dynamic_cast<TrophyEntry*>(m_entry.get()))
        TrophyManager::instance().ClaimTrophy(*trophy);
    AudioManager::instance().Play("gain_money");
}
}
