/*
 * Keeps the items of a sale in a list that is searched by name. AddSaleItemModel asks ContainItem
 * first, so a name already in the list is refused with a warning and the earlier item stays.
 */
#include "liveops/sales/UserEventSaleModel.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace landslide
{
bool UserEventSaleModel::ContainItem(std::string_view name) const
{
    if (name.empty())
    {
        Log::Warning("Fail trying to check content. Null or empty item name");
        return false;
    }
    return std::ranges::find(saleItems, name, &UserEventSaleItemModel::name) != saleItems.end();
}

void UserEventSaleModel::AddSaleItemModel(UserEventSaleItemModel item)
{
    if (ContainItem(item.name))
        Log::Warning("Unable to add item to user event sale model. Item already '{}' present", item.name);
    else
        saleItems.push_back(std::move(item));
}

UserEventSaleItemModel* UserEventSaleModel::TryGetSaleItemModel(std::string_view name)
{
    if (name.empty())
    {
        Log::Warning("Unable to get sale item model. Null or empty item name");
        return nullptr;
    }
    const auto item = std::ranges::find(saleItems, name, &UserEventSaleItemModel::name);
    // Points into saleItems itself: changes made through it are kept, and it holds only as long as
    // that element stays in its place.
    return item == saleItems.end() ? nullptr : &*item;
}
}
