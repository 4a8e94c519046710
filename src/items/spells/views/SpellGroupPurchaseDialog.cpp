/*
 * Fills a dialog with a row for each unlocked spell of a shop item's group, and keeps the amounts,
 * timers and prices in step. Populate builds the rows and then calls Refresh, which hands the
 * chosen buy amount to every row. A row first works out how many stacks can be bought, and its
 * label, price and click handler all read that number. Changing the amount or casting a spell does
 * not redraw at once but asks for a refresh on the next update.
 */
#include "items/spells/views/SpellGroupPurchaseDialog.h"

#include "bignum/BigIntegerUtil.h"
#include "core/assets/SpriteManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/time/TimeUtil.h"
#include "economy/resources/ResourceManager.h"
#include "economy/stats/GameplayStat.h"
#include "engine/scene/Binder.h"
#include "items/spells/SpellManager.h"
#include "shop/catalogue/ShopManager.h"
#include "ui/UIUtil.h"

namespace landslide
{
void SpellGroupPurchaseGridItem::Bind(Binder& binder)
{
    IconAndLabelBehaviour::Bind(binder);
    BIND_PARTS(binder, spellDescriptionLabel, timerContainer, timerLabel, buyButton, buyLabel, costContainer, costIcon,
               costLabel);
    BIND_HANDLERS(binder, &SpellGroupPurchaseGridItem::OnBuyClick);
}

void SpellGroupPurchaseGridItem::Populate(const ShopItemConfig& shopItem, const SpellConfig& spell, int buyAmount,
                                          std::string origin)
{
    // Both configurations are kept as pointers to the caller's objects, so these must stay alive
    // for as long as the row can be refreshed or clicked.
    m_shopItemConfig = &shopItem;
    m_spellConfig = &spell;
    m_origin = std::move(origin);
    SetIconSprite(SpriteManager::instance().GetSpellIcon(spell.name));
    SetLabelText(LocalizationManager::instance().GetSpellName(spell.name));
    spellDescriptionLabel.SetText(SpellManager::instance().LocalizeSpellEffects(spell.name, 0));
    costIcon.SetSprite(SpriteManager::instance().GetResourceIcon(shopItem.resourceType));
    Refresh(buyAmount);
}

void SpellGroupPurchaseGridItem::Refresh(int buyAmount)
{
    m_buyAmount = buyAmount;
    Refresh();
}

void SpellGroupPurchaseGridItem::Refresh()
{
    // Testing one pointer is enough, because Populate sets both before its own call to Refresh.
    if (!m_spellConfig)
        return;
    // This goes first, since RefreshOffer reads the amount it stores; the other way round, label
    // and price would lag one refresh behind.
    UpdatePurchasableAmount();
    RefreshTimer();
    RefreshOffer();
}

// As on the floors, Buy max is what the Gold pays for, and the price of one shift when it pays for none.
void SpellGroupPurchaseGridItem::UpdatePurchasableAmount()
{
    const int available = SpellManager::instance().GetAvailableStacks(m_spellConfig->name);
    // With BUY_MAX, funds for 7 and room for 4 give 4, and funds for none still give 1. A fixed
    // amount of 10 with room for 4 also gives 4, whatever the funds. No room gives 0, which
    // RefreshOffer shows as maxed.
    m_purchasableAmount = std::min(m_buyAmount == BUY_MAX ? std::max(Affordable(), 1) : m_buyAmount, available);
}

int SpellGroupPurchaseGridItem::Affordable() const
{
    const BigInteger each = m_shopItemConfig->GetCurrentResourceCost();
    // A free item would divide by zero below; the largest int leaves the available stacks as the
    // one limit.
    if (each <= 0)
        return std::numeric_limits<int>::max();
    // The division drops the remainder: 1,000 at a price of 300 pays for 3. The quotient can be
    // larger than an int holds, hence the saturation.
    return SaturatedInt(ResourceManager::instance().GetResource(m_shopItemConfig->resourceType) / each);
}

void SpellGroupPurchaseGridItem::RefreshTimer()
{
    const SpellManager& spells = SpellManager::instance();
    timerContainer.SetActive(spells.IsSpellActive(m_spellConfig->name));
    timerLabel.SetText(TimeUtil::FormatTime(spells.GetSpellTimeRemaining(m_spellConfig->name), 2));
}

void SpellGroupPurchaseGridItem::RefreshOffer()
{
    const bool maxed = m_purchasableAmount < 1;
    buyButton.SetInteractable(!maxed);
    costContainer.SetActive(!maxed);
    // The cost label keeps its earlier text here, which does not show because its container was
    // just switched off.
    if (maxed)
        return buyLabel.SetText(Localize("investment_max_short"));
    // Shifts of hours add up past a day: the label names them to the hour, as the next row's does.
    const int seconds = SaturatedProduct(m_purchasableAmount, m_spellConfig->duration);
    buyLabel.SetText(Localize("SpellDurationAdd", {{"duration", TimeUtil::FormatTime(seconds, 2)}}));
    const BigInteger price = m_shopItemConfig->GetCurrentResourceCost() * m_purchasableAmount;
    costLabel.SetText(BigIntegerUtil::Abbreviate(price));
    // A tap on a shift out of reach still says what is missing.
    buyButton.Set("dimmed", !ResourceManager::instance().HasResourceAmount(m_shopItemConfig->resourceType, price));
}

void SpellGroupPurchaseGridItem::OnBuyClick()
{
    // The amount is the one from the last refresh, so what is bought matches the label. A dimmed
    // button still gets here, with a price the player cannot pay.
    if (m_purchasableAmount > 0)
        ShopManager::instance().PurchaseSpellGroupItem(*m_shopItemConfig, *m_spellConfig, m_purchasableAmount,
                                                       m_origin);
}

void SpellGroupPurchaseDialog::Bind(Binder& binder)
{
    BaseDialog::Bind(binder);
    BIND_PARTS(binder, spellGroupIcon, spellGroupInfoLabel, premiumAmountLabel, buyAmountLabel, gridItemTemplate,
               gridItemLayout);
    BIND_HANDLERS(binder, &SpellGroupPurchaseDialog::OnChangeBuyAmountClick);
}

void SpellGroupPurchaseDialog::Start()
{
    BaseDialog::Start();
    SpellManager::instance().spellCastedCallbacks.Add(this, &SpellGroupPurchaseDialog::OnSpellCasted);
}

void SpellGroupPurchaseDialog::Populate(const ShopItemConfig& shopItem)
{
    auto& texts = LocalizationManager::instance();
    SetTitleText(texts.GetSpellGroupName(shopItem.spellGroupName));
    spellGroupIcon.SetSprite(SpriteManager::instance().GetSpellGroupIcon(shopItem.spellGroupName));
    spellGroupInfoLabel.SetText(texts.GetSpellGroupDescription(shopItem.spellGroupName));
    PopulateRows(shopItem);
    Refresh();
}

void SpellGroupPurchaseDialog::PopulateRows(const ShopItemConfig& shopItem)
{
    // The list is emptied together with the layout, so that Refresh does not go on to rows of an
    // earlier fill.
    m_gridItems.clear();
    UIUtil::DestroyChildren(gridItemLayout);
    for (const SpellConfig* spell : SpellManager::instance().GetUnlockedSpellConfigsByGroup(shopItem.spellGroupName))
        if (auto* row = UIUtil::AddChildComponent<SpellGroupPurchaseGridItem>(gridItemLayout, gridItemTemplate))
            m_gridItems.emplace_back(row)->Populate(shopItem, *spell, BuyAmount(), GetTypeName());
}

void SpellGroupPurchaseDialog::Refresh()
{
    premiumAmountLabel.SetText(
        BigIntegerUtil::Abbreviate(ResourceManager::instance().GetResource(ResourceType::PREMIUM)));
    // BUY_MAX is -1 and needs a text of its own, or the label would show that number.
    buyAmountLabel.SetText(BuyAmount() == SpellGroupPurchaseGridItem::BUY_MAX
                               ? Localize("BuyMaxLabel")
                               : Localize("BuyAmountLabelSupervisor", {{"amount", std::to_string(BuyAmount())}}));
    for (const auto& row : m_gridItems)
        row->Refresh(BuyAmount());
}

void SpellGroupPurchaseDialog::OnChangeBuyAmountClick()
{
    // The index wraps round: 1, 5, 10, BUY_MAX, then (3 + 1) % 4 = 0 and back to 1.
    IncrementBuyAmount();
    RefreshOnNextUpdate();
}
}
