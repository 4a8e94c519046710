/*
 * Fills one row of the trophies grid from a shared TrophyEntry. Populate takes the entry and hands
 * over to Refresh, which works out two state flags and then redraws the texts, the progress bar
 * and the reward area from them. A click claims through TrophyManager.
 */
#include "progression/trophies/views/TrophiesGridItem.h"

#include "bignum/BigIntegerUtil.h"
#include "core/assets/SpriteManager.h"
#include "core/audio/AudioManager.h"
#include "core/localization/LocalizationManager.h"
#include "engine/base/Strings.h"
#include "engine/scene/Binder.h"
#include "progression/trophies/TrophyManager.h"
#include "progression/trophies/views/TieredRows.h"
#include "ui/UIUtil.h"

namespace landslide
{
void TrophiesGridItem::Bind(Binder& binder)
{
    BIND_PARTS(binder, trophyIcon, trophyName, trophyDesc, trophyTier, progressBar, collectButton, collectAmount,
               completedCheckmark, progressBarContainer);
    BIND_HANDLERS(binder, &TrophiesGridItem::OnCollectClick);
}

void TrophiesGridItem::Populate(std::shared_ptr<TrophyEntry> entry)
{
    m_entry = std::move(entry);
    // The entry's flag is read before SetIsOld changes it, so the dot goes up on the first
    // showing.
    if (m_entry && m_entry->isNew)
    {
        UIUtil::SetNotificationDotVisibility(view(), true);
        m_entry->SetIsOld();
    }
    Refresh();
}

void TrophiesGridItem::Refresh()
{
    // A row without an entry keeps whatever it showed before.
    if (!m_entry)
        return;
    // Both flags come first because the three calls below read them instead of asking the entry
    // again.
    m_isCompleted = m_entry->IsCompleted();
    m_isIncompleteSecret = m_entry->secret && !m_isCompleted;
    RefreshInfoContainer();
    RefreshProgressBar();
    RefreshCollectContainer();
}

// An unfinished secret gets a placeholder icon and a description with only the reward in it, while
// its title is shown as usual. A tier without a reward amount counts as 0.
void TrophiesGridItem::RefreshInfoContainer()
{
    SpriteManager& sprites = SpriteManager::instance();
    trophyIcon.SetSprite(m_isIncompleteSecret ? sprites.missingSprite : sprites.GetTrophyIcon(m_entry->name));
    trophyName.SetText(Strings::ToUpper(m_entry->GetLocalizedTitle()));
    // A secret keeps its goal to itself, but not what it pays.
    const BigInteger gold = m_entry->GetCurrentTierRewardAmount().value_or(0);
    trophyDesc.SetText(m_isIncompleteSecret ? Localize("TrophiesGridItem_Description_SecretUpgrade",
                                                       {{"gold", BigIntegerUtil::Abbreviate(gold)}})
                                            : m_entry->GetLocalizedDescription());
    trophyTier.SetText(fmt::format("{}/{}", m_entry->GetCurrentTier(), m_entry->GetMaxTier()));
    trophyTier.SetActive(!m_isIncompleteSecret);
}

void TrophiesGridItem::RefreshProgressBar()
{
    // The bar is an optional part of the row; without one, its container is left alone too.
    if (!progressBar)
        return;
    progressBar->view().SetActive(!m_isIncompleteSecret);
    progressBarContainer.SetActive(!m_isIncompleteSecret && !m_isCompleted);
    TieredRows::ShowProgress(*progressBar, *m_entry);
}

// An entry claimed by hand keeps its button until it is complete and nothing is left to claim.
// With 5 unclaimed, the button is live and shows 5; with nothing unclaimed and tiers still open,
// it is greyed and shows the current tier's reward. After the last claim the checkmark replaces
// it. Entries claimed automatically, and unfinished secrets, get no button.
void TrophiesGridItem::RefreshCollectContainer()
{
    const bool unclaimed = m_entry->HasUnclaimedRewards();
    const bool byHand = !m_isIncompleteSecret && !m_entry->IsClaimedAutomatically();
    const bool offersReward = byHand && (unclaimed || !m_isCompleted);
    const BigInteger amount = unclaimed ? GetUnclaimedAmount() : m_entry->GetCurrentTierRewardAmount().value_or(0);

    collectButton.SetActive(offersReward);
    collectButton.SetInteractable(unclaimed);
    collectAmount.SetText(offersReward ? "<sprite name=resource_premium>" + BigIntegerUtil::Abbreviate(amount) : "");
    completedCheckmark.SetActive(m_isCompleted && !offersReward);
}

void TrophiesGridItem::OnCollectClick()
{
    // The sound plays only when the claim succeeds, so a click that claims nothing stays silent.
    if (m_entry && TrophyManager::instance().ClaimTrophy(*m_entry))
        AudioManager::instance().Play("gain_money");
}
}
