/*
 * Rebuilds a grid of the available items that are owned or marked as always visible, and tells
 * from the same list of types whether a notification dot is due.
 */
#include "items/views/InventoryDialog.h"

#include "engine/scene/Binder.h"
#include "items/ItemManager.h"
#include "items/views/InventoryGridItem.h"
#include "ui/UIUtil.h"

namespace landslide
{
void InventoryDialog::Bind(Binder& binder)
{
    BaseDialog::Bind(binder);
    BIND_PARTS(binder, gridItemTemplate, gridItemLayout);
}

void InventoryDialog::Populate()
{
    UIUtil::DestroyChildren(gridItemLayout);
    const ItemManager& items = ItemManager::instance();
    for (const ItemConfig* item : items.GetAvailableItemConfigs(typesToDisplay))
        if (item->alwaysVisible || items.GetItemCount(*item) > 0)
            if (auto* cell = UIUtil::AddChildComponent<InventoryGridItem>(gridItemLayout, gridItemTemplate))
                cell->Populate(*item, true, true);
}

bool InventoryButtonNotificationDot::HasNewItems()
{
    const ItemManager& items = ItemManager::instance();
    // Until ItemManager is initialized the answer is false, and its marks are not looked at.
    return items.initialized && items.IsAnyItemMarkedNew(InventoryDialog::typesToDisplay);
}
}
