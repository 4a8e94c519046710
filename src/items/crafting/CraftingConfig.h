/*
 * Describes the crafting config as a list of recipes behind a common gate.
 */
#pragma once

#include "economy/costs/CostConfig.h"
#include "rules/prerequisites/Prerequisites.h"
#include "rules/rewards/RewardConfig.h"

namespace landslide
{
// The costs and rewards are those of one craft.
struct CraftingRecipeConfig
{
    std::string name;
    Prerequisites prereqs;
    Costs costs;
    std::vector<RewardConfig> rewards;

    bool IsActive() const;
};
// A new field must be named here too, or code that walks the described members passes it over.
BOOST_DESCRIBE_STRUCT(CraftingRecipeConfig, (), (name, prereqs, costs, rewards))
inline auto RangesOf(const CraftingRecipeConfig*)
{
    return std::tuple{MostEntries(&CraftingRecipeConfig::costs, 1000),
                      MostEntries(&CraftingRecipeConfig::rewards, 1000)};
}

struct CraftingConfig
{
    // These open or close crafting as a whole; a recipe's own prereqs decide only about that
    // recipe.
    Prerequisites prereqs;
    std::vector<CraftingRecipeConfig> recipes;
};
BOOST_DESCRIBE_STRUCT(CraftingConfig, (), (prereqs, recipes))
inline auto RangesOf(const CraftingConfig*)
{
    return std::tuple{MostEntries(&CraftingConfig::recipes, 100)};
}
}
