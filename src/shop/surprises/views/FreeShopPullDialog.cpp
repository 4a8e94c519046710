/*
 * Presents a free shop item as a box whose possible prizes are laid out in a grid, with a claim
 * button that opens when the cooldown has run out. Populate stores the item and fills the grid
 * once, while Update reads the remaining cooldown again on each call and sets the button and the
 * timer text. ClaimBox purchases the item, starts the next cooldown, tells the grid item behind
 * the dialog and saves the user.
 */
#include "shop/surprises/views/FreeShopPullDialog.h"

#include "core/localization/LocalizationManager.h"
#include "core/time/TimeManager.h"
#include "core/time/TimeUtil.h"
#include "engine/scene/Binder.h"
#include "rules/rewards/RewardHelper.h"
#include "session/SessionManager.h"
#include "session/user/UserManager.h"
#include "shop/catalogue/ShopManager.h"
#include "shop/surprises/SurpriseBoxesManager.h"
#include "shop/surprises/views/SurpriseBoxesRevealDialog.h"
#include "shop/views/ShopFreeDailyItem.h"
#include "ui/UIUtil.h"

namespace landslide
{
void FreeShopPullDialog::Bind(Binder& binder)
{
    BaseDialog::Bind(binder);
    BIND_PARTS(binder, infoLabel, gridItemLayout, gridItemTemplate, claimButton, timerLabel);
    BIND_HANDLERS(binder, &FreeShopPullDialog::ClaimBox);
}

void FreeShopPullDialog::Populate(const ShopItemConfig& shopItemConfig, ShopFreeDailyItem* gridItem, bool mustBeClosed)
{
    forceClose = mustBeClosed;
    m_shopItemConfig = &shopItemConfig;
    m_gridItem = gridItem;
    SetTitleText(Localize("DialogTitle_FreePullDialog"));
    infoLabel.SetText(Localize("DialogDescription_FreePullDialog",
                               {{"cooldown", TimeUtil::FormatTime(shopItemConfig.cooldownDuration, 2)}}));
    PopulateItemsInBox();
    // Called directly, so that the button and timer are right before the next regular update.
    Update();
}

void FreeShopPullDialog::PopulateItemsInBox()
{
    const SurpriseBoxesManager& boxes = SurpriseBoxesManager::instance();
    const Rewards& rewards = m_shopItemConfig->rewards;
    // Only the first reward is looked at. An empty list has no front, so it must be ruled out
    // first.
    const SurpriseBox* box =
        rewards.empty() ? nullptr : boxes.TryGetSurpriseBoxByName(RewardHelper::GetSurpriseBoxName(rewards.front()));
    if (!box)
        return;
    // Entries are shown without asking whether their prerequisites are met, so the grid can hold
    // prizes that cannot drop at present. The false gives full size at once, as no reveal plays
    // here.
    for (const SurpriseBoxItem& entry : box->items)
        if (const SurpriseItem* item = boxes.TryGetSurpriseItemByName(entry.name))
            if (auto* cell = UIUtil::AddChildComponent<SurpriseRevealGridItem>(gridItemLayout, gridItemTemplate))
                cell->Populate(*item, false);
}

void FreeShopPullDialog::Update()
{
    const int remaining = m_shopItemConfig ? m_shopItemConfig->GetRemainingCooldownTime() : 0;
    claimButton.SetInteractable(remaining < 1);
    timerLabel.SetText(remaining < 1 ? "Ready!" : "Remaining Time: " + TimeUtil::FormatTime(remaining, 2));
}

void FreeShopPullDialog::ClaimBox()
{
    // Blocks a second click at once. The next Update decides again from the cooldown, which is why
    // the timer has to be set within this same call.
    claimButton.SetInteractable(false);
    const ShopItemConfig& item = *m_shopItemConfig;
    ShopManager::instance().PurchaseShopItem(item, "FreePullDialog", [](const ShopItemConfig& claimed, bool)
                                             { ShopManager::SendShopItemPurchasedPlayerEvent(claimed); });
    UserManager::instance().SetTimer(item.GetCooldownTimerName(), SaturatedTimeSum(ServerTime(), item.cooldownDuration),
                                     GameMode::Default);
    // The grid item is optional and is held by a Ref, so it is checked before use.
    if (m_gridItem)
        m_gridItem->OnStateChange(ShopFreeDailyItem::States::COOLDOWN);
    // Saving follows the timer, so that the new cooldown is part of what is saved.
    SessionManager::instance().SaveUser();
    Events::OnClaim();
}
}
