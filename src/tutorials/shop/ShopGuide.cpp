/*
 * Finds a shop row, locks purchases to it and later lifts that lock, with m_locked tying Focus to
 * Release.
 */
#include "tutorials/shop/ShopGuide.h"

#include "core/lifecycle/GameManager.h"
#include "shop/views/ShopDialog.h"
#include "shop/views/ShopGridItem.h"

namespace landslide
{
namespace
{
// The page has to arrive and lay its rows out first.
constexpr float SCROLL_DELAY = 0.4f;

Task ScrollTo(const ShopItemConfig* item)
{
    co_await RealSeconds(SCROLL_DELAY);
    if (ShopDialog::instance)
        ShopDialog::instance->ScrollTo(item);
}
}

ShopGridItem* ShopGuide::FindRow(std::string_view itemName)
{
    if (!ShopDialog::instance)
        return nullptr;
    ShopDialog::instance->RefreshShopContent();
    ShopGridItem* row = ShopDialog::instance->GetShopGridItemByName(itemName);
    return row && row->IsEnable() ? row : nullptr;
}

// Not a coroutine itself: lock and pointer are in place on return, and only the scrolling is left
// to the task. Needs ShopDialog::instance, which a row from FindRow implies.
Task ShopGuide::Focus(ShopGridItem& row)
{
    m_locked = true;
    ShopDialog::instance->TogglePurchaseState(false, true, {row.shopItemConfig});
    m_pointer.PointAt(row.BuyButton());
    return ScrollTo(row.shopItemConfig);
}

void ShopGuide::Release()
{
    m_pointer.Remove();
    // Clears the mark even without a dialog, so that HasLostRow turns false.
    if (!std::exchange(m_locked, false) || !ShopDialog::instance)
        return;
    ShopDialog::instance->TogglePurchaseState(true, false);
    if (GameManager::IsReady())
        ShopDialog::instance->RefreshShopContent();
}
}
