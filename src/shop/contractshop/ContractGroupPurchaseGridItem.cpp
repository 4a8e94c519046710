/*
 * Runs one row of the contract shop, from its price and spell timer to the purchase. A tap goes to
 * ShopManager, and the answer comes back to PurchaseCallback, which brings the row, then the
 * dialog's balance and then the listeners up to date. Refresh reads its state from the managers,
 * so it can be repeated.
 */
#include "shop/contractshop/ContractGroupPurchaseGridItem.h"

#include "core/localization/LocalizationManager.h"
#include "core/time/TimeUtil.h"
#include "engine/scene/Binder.h"
#include "items/spells/SpellManager.h"
#include "rules/rewards/RewardHelper.h"
#include "shop/catalogue/ShopManager.h"

namespace landslide
{
void ContractGroupPurchaseGridItem::Bind(Binder& binder)
{
    ShopGridItem::Bind(binder);
    BIND_PARTS(binder, timerContainer, timerLabel, buyLabel);
    BIND_HANDLERS(binder, &ContractGroupPurchaseGridItem::OnBuyClick);
}

void ContractGroupPurchaseGridItem::Refresh()
{
    if (!shopItemConfig)
        return;
    // The spell part comes after the price, so its settings for the buy button and cost icon are
    // the ones that stay.
    RefreshPrice();
    const std::string spellName = RewardHelper::GetSpellRewardName(shopItemConfig->rewards);
    if (const SpellConfig* spell = SpellManager::instance().GetSpellConfig(spellName))
        RefreshSpell(*spell);
    else
        timerContainer.SetActive(false);
}

void ContractGroupPurchaseGridItem::RefreshSpell(const SpellConfig& spell)
{
    const SpellManager& spells = SpellManager::instance();
    const bool running = spells.IsSpellActive(spell.name);
    timerContainer.SetActive(running);
    if (running)
        timerLabel.SetText(TimeUtil::FormatTime(spells.GetSpellTimeRemaining(spell.name), 2));

    // One free stack still sells; at none the button is locked and the label says so instead of
    // naming the time a purchase adds.
    const bool maxed = spells.GetAvailableStacks(spell.name) < 1;
    buyButton.SetInteractable(!maxed);
    if (maxed)
        buyCostIcon.SetActive(false);
    buyLabel.SetActive(true);
    buyLabel.SetText(maxed ? Localize("MaxedShopItem")
                           : Localize("SpellDurationAdd", {{"duration", TimeUtil::FormatTime(spell.duration, 1)}}));
}

void ContractGroupPurchaseGridItem::OnBuyClick()
{
    if (shopItemConfig)
        ShopManager::instance().PurchaseShopItem(*shopItemConfig, origin(),
                                                 {this, &ContractGroupPurchaseGridItem::PurchaseCallback});
}

void ContractGroupPurchaseGridItem::PurchaseCallback(const ShopItemConfig& item, bool success)
{
    if (!success)
        return;
    Refresh();
    onBought();
    onContractItemBought(item.name);
}
}
