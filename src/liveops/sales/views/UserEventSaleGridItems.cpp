/*
 * Draws the rows of the sales dialog and turns clicks into purchases. Populate ties a row to its
 * sale and subscribes Redraw to the sale's state signal, so a click only has to act on the sale
 * and the row follows. Redraw leaves the details to ShowState of the derived row, while Update
 * does nothing but run the countdown. A tier row also owns a list of rungs, which it refreshes on
 * each redraw it shows.
 */
#include "liveops/sales/views/UserEventSaleGridItems.h"

#include "core/assets/SpriteManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/time/TimeManager.h"
#include "core/time/TimeUtil.h"
#include "engine/scene/Binder.h"
#include "ui/UIUtil.h"

namespace landslide
{
namespace
{
using enum UserEventSaleState;

void ShowPrice(const UserEventSaleItemConfig& item, const Label& price, const Image& currency)
{
    price.SetText(item.GetFormattedCost());
    // A real-money price carries its currency in the text, so the icon is emptied.
    currency.SetSprite(item.IsIAP() ? Sprite() : SpriteManager::instance().GetResourceIcon(item.resourceType));
}
}

void UserEventSaleGridItem::Bind(Binder& binder)
{
    BIND_PARTS(binder, textName, textDescription, textButton, buttonSale, textTimer, containerTimer, imageSaleIcon);
    BIND_HANDLERS(binder, &UserEventSaleGridItem::OnButtonClick);
}

void UserEventSaleGridItem::Populate(UserEventSaleConfig& sale)
{
    // Set before anything else, as Redraw and ShowState read the sale through it.
    m_saleConfig = &sale;
    object().SetName(sale.name);
    imageSaleIcon.SetSprite(SpriteManager::instance().GetUserEventSaleSprite(sale.name));
    sale.onStateEntered.Add(this, &UserEventSaleGridItem::Redraw);
    // The signal tells only of later changes, so the present state is drawn by hand.
    Redraw();
}

void UserEventSaleGridItem::Redraw()
{
    const UserEventSaleState state = m_saleConfig->state;
    // ShowState is not run for Inactive or Cooldown, so a hidden row keeps its old contents until
    // the sale opens. Purchasing stays visible.
    view().SetActive(state != Inactive && state != Cooldown && ShowState(state));
    containerTimer.SetActive(state == Active && m_saleConfig->CanExpire());
}

void UserEventSaleGridItem::Update()
{
    if (!m_saleConfig || !containerTimer.IsActive())
        return;
    // The exchange stores the new value and returns the old one, so the text is set once per
    // second, not once per frame. The empty optional differs from every number, so the first value
    // is always written. Past the end, until the next refresh, the row shows 0.
    if (const int left = std::max(0, TimeHelper::GetTimeRemainingUntilEvent(m_saleConfig->GetSaleExpireTime()));
        left != std::exchange(m_secondsShown, left))
        textTimer.SetText(TimeUtil::FormatTime(left, 2));
}

void UserEventDynamicSaleGridItem::Bind(Binder& binder)
{
    UserEventSaleGridItem::Bind(binder);
    BIND_PARTS(binder, imageTick, imageResourceIcon);
}

const UserEventSaleItemConfig* UserEventDynamicSaleGridItem::ActiveItem() const
{
    // The cast relies on the dialog, which picks the row's prefab by the class of the sale.
    return static_cast<const UserEventDynamicSaleConfig*>(GetSaleConfig())->TryGetActiveItem();
}

bool UserEventDynamicSaleGridItem::ShowState(UserEventSaleState state)
{
    const std::string& sale = GetSaleConfig()->name;
    // Kept so that OnButtonClick can compare it with what is on offer by then.
    m_itemShown = ActiveItem();
    if (state == Expired || !m_itemShown)
        return false;
    textName.SetText(LocalizationManager::instance().GetUserEventSaleName(sale));
    textDescription.SetText(Localize(sale + "_" + m_itemShown->name));
    ShowPrice(*m_itemShown, textButton, imageResourceIcon);
    // A completed sale trades its button for the tick; during a purchase the button stays but
    // cannot be pressed.
    buttonSale.SetActive(state != Complete);
    buttonSale.SetInteractable(state == Active);
    imageTick.SetActive(state == Complete);
    return true;
}

// The offer may have moved on since it was drawn; the player is never sold what was not shown.
void UserEventDynamicSaleGridItem::OnButtonClick()
{
    if (m_itemShown && m_itemShown == ActiveItem())
        GetSaleConfig()->PurchaseSaleItem(m_itemShown->name);
    else
        GetSaleConfig()->SetInactive();
}

void UserEventTierSaleGridItem::Bind(Binder& binder)
{
    UserEventSaleGridItem::Bind(binder);
    BIND_PARTS(binder, saleItemsContainer, tierSaleItemPrefab);
}

void UserEventTierSaleGridItem::Populate(UserEventSaleConfig& sale)
{
    // The rungs are built before the base Populate, because that one redraws at once and ShowState
    // refreshes the rungs in m_gridItems.
    for (const UserEventSaleItemConfig& item : sale.TryGetSaleItems())
        if (auto* rung =
                UIUtil::AddChildComponent<UserEventTierSaleItemGridItem>(saleItemsContainer, tierSaleItemPrefab))
        {
            rung->Populate(static_cast<UserEventTierSaleConfig&>(sale), item);
            m_gridItems.emplace_back(rung);
        }
    UserEventSaleGridItem::Populate(sale);
}

bool UserEventTierSaleGridItem::ShowState(UserEventSaleState state)
{
    const UserEventSaleConfig& sale = *GetSaleConfig();
    LocalizationManager& texts = LocalizationManager::instance();
    // One purchase among three eligible items reads as the name followed by (1/3).
    textName.SetText(fmt::format("{} ({}/{})", texts.GetUserEventSaleName(sale.name), sale.CountPurchased(),
                                 sale.TryGetActiveSaleItems().size()));
    textDescription.SetText(texts.GetUserEventSaleDescription(sale.name, {}));
    buttonSale.SetInteractable(state != Purchasing);
    RefreshButtonLabel();
    for (const auto& rung : m_gridItems)
        rung->Refresh();
    // Unlike a dynamic row, this one stays visible when Expired.
    return true;
}

void UserEventTierSaleGridItem::OnButtonClick()
{
    saleItemsContainer.SetActive(!IsSaleItemContainerActive());
    // Must follow the toggle, since the label is chosen from whether the container is active now.
    RefreshButtonLabel();
}

void UserEventTierSaleGridItem::RefreshButtonLabel() const
{
    textButton.SetText(Localize(IsSaleItemContainerActive() ? "Hide" : "Show"));
}

void UserEventTierSaleItemGridItem::Bind(Binder& binder)
{
    BIND_PARTS(binder, buttonBuy, textButton, imageResourceType, textTier, textPrereqs, textDescription, imageTick);
    BIND_HANDLERS(binder, &UserEventTierSaleItemGridItem::OnClick);
}

void UserEventTierSaleItemGridItem::Populate(UserEventTierSaleConfig& parentSale, const UserEventSaleItemConfig& item)
{
    m_parentSale = &parentSale;
    m_itemConfig = &item;
    object().SetName(item.name);
    LocalizationManager& texts = LocalizationManager::instance();
    const int tier = parentSale.TryGetItemTier(item.name);
    textTier.SetText(texts.GetUserEventTierSaleItemTierText() + std::to_string(tier));
    // Tier 3 asks for tier 2. The first rung would ask for 0, but Refresh hides the text there.
    textPrereqs.SetText(Localize("UserEventRequiredTierLabel") + std::to_string(tier - 1));
    textDescription.SetText(texts.GetUserEventTierSaleItemDescription(parentSale.name, item.name));
}

void UserEventTierSaleItemGridItem::Refresh() const
{
    const int tier = m_parentSale->TryGetItemTier(m_itemConfig->name);
    const bool bought = m_parentSale->state == Complete || m_parentSale->IsItemPurchased(m_itemConfig->name);
    // Testing for tier 1 first avoids looking up tier 0, which has no item and would give null.
    const bool reached =
        tier == 1 || m_parentSale->IsItemPurchased(m_parentSale->TryGetTierSaleItemOnTier(tier - 1)->name);
    ShowPrice(*m_itemConfig, textButton, imageResourceType);
    buttonBuy.SetActive(!bought);
    // With only the first of three rungs bought, the first shows a tick, the second can be bought
    // and the third shows which tier it requires.
    buttonBuy.SetInteractable(m_parentSale->state == Active && reached && !bought);
    imageTick.SetActive(bought);
    textPrereqs.SetActive(!reached && !bought);
}

void UserEventTierSaleItemGridItem::OnClick() const
{
    m_parentSale->PurchaseSaleItem(m_itemConfig->name);
}
}
