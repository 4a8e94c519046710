/*
 * Switches one item's free flag and, when the shop dialog is open with a row for that item,
 * updates the row's price and dot. The flag is set first, so that a price worked out during the
 * refresh already reflects it.
 */
#include "shop/catalogue/ShopItemResourceFree.h"

#include "core/localization/LocalizationManager.h"
#include "shop/catalogue/ShopManager.h"
#include "shop/views/ShopDialog.h"
#include "shop/views/ShopGridItem.h"
#include "ui/dots/UINotificationDot.h"

namespace landslide
{
std::string ShopItemResourceFree::GetLocalizedDescription() const
{
    return Localize("effect_desc_shop_item_free_resources", {{"shopItemName", GetShopItemName()}});
}

void ShopItemResourceFree::SetFree(bool free) const
{
    const ShopItemConfig* item = ShopManager::instance().GetShopItemConfig(GetShopItemName());
    if (!item)
        return;
    item->SetFreeViaSpell(free);
    ShopGridItem* row = ShopDialog::instance ? ShopDialog::instance->GetShopGridItemByName(item->name) : nullptr;
    // With no row to update the work is done, as the flag is already stored on the item.
    if (!row)
        return;
    row->RefreshPrice();
    if (free)
        FreeShopGridItemDotNotification::Attach(row->view(), row->BuyButton());
    else if (auto* dot = row->view().GetComponent<FreeShopGridItemDotNotification>())
        dot->Clear();
}
}
