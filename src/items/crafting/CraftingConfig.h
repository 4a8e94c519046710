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
BOOST_DESCRIBE_STRUCT(CraftingRecipeConfig, (), (name, prereqs, costs, rewards))

struct CraftingConfig
{
    Prerequisites prereqs;
    std::vector<CraftingRecipeConfig> recipes;
};
BOOST_DESCRIBE_STRUCT(CraftingConfig, (), (prereqs, recipes))
}
