/*
 * Holds the player's record of one sale: its type and, for each item by name, whether that item
 * was bought; the sale rules read it to judge what is complete.
 */
#pragma once

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace landslide
{
struct UserEventSaleItemModel
{
    std::string name;
    bool purchased = false;
};
BOOST_DESCRIBE_STRUCT(UserEventSaleItemModel, (), (name, purchased))

struct UserEventSaleModel
{
    std::string type;
    std::vector<UserEventSaleItemModel> saleItems;

    bool ContainItem(std::string_view name) const;
    void AddSaleItemModel(UserEventSaleItemModel item);
    UserEventSaleItemModel* TryGetSaleItemModel(std::string_view name);
};
BOOST_DESCRIBE_STRUCT(UserEventSaleModel, (), (type, saleItems))
}
