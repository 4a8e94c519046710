/*
 * Orders items by rarity and finds an item of a box by its name.
 */
#include "shop/boxes/GachaBoxesConfig.h"

namespace landslide
{
int GachaBoxItemConfig::CompareTo(const GachaBoxItemConfig* other) const
{
    // Epic against Rare gives 0 - 1 = -1, so Epic comes first; null sorts ahead of any item.
    return other ? (rarity < other->rarity) - (rarity > other->rarity) : 1;
}

const GachaBoxItemConfig* GachaBoxConfig::GetBoxItemConfig(std::string_view boxItemName) const
{
    const auto item = std::ranges::find(boxItems, boxItemName, &GachaBoxItemConfig::name);
    return item == boxItems.end() ? nullptr : &*item;
}
}
