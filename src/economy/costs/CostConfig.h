#pragma once

#include "engine/json/Json.h"

namespace landslide
{
enum class CostType
{
    None,
    Resource,
    Item,
};
BOOST_DESCRIBE_ENUM(CostType, None, Resource, Item)

// A resource cost has "resourceType" and "resourceAmount", an item cost "name" and "count".
struct CostConfig
{
    CostType type = CostType::None;
    Dictionary parameters;
};
BOOST_DESCRIBE_STRUCT(CostConfig, (), (type, parameters))
inline auto RangesOf(const CostConfig*)
{
    return std::tuple{MostEntries(&CostConfig::parameters, 100)};
}

// Refuses a resource amount or an item count that no price can be: one below zero would pay the buyer.
void CheckRecord(const CostConfig& cost);

// An empty list is free.
using Costs = std::vector<CostConfig>;
}
