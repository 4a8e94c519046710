/*
 * Tells whether the player holds enough of the row's resource, through virtual getters that
 * subclasses override.
 */
#include "shop/views/PurchasableGridItem.h"

#include "economy/resources/ResourceManager.h"

namespace landslide
{
bool PurchasableGridItem::CanPurchase() const
{
    return ResourceManager::instance().HasResourceAmount(GetCostType(), GetCostAmount());
}
}
