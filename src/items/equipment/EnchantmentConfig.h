#pragma once

#include "economy/costs/CostConfig.h"

namespace landslide
{
// Prices the levels of all equipment of one rarity: baseValue to the power of level times expMultiplier.
struct EnchantmentRecipeConfig
{
    // The rarity's.
    std::string name;
    Costs costs;
    int baseValue = 0;
    float expMultiplier = 0;
};
BOOST_DESCRIBE_STRUCT(EnchantmentRecipeConfig, (), (name, costs, baseValue, expMultiplier))

struct EnchantmentConfig
{
    std::vector<EnchantmentRecipeConfig> recipes;
};
BOOST_DESCRIBE_STRUCT(EnchantmentConfig, (), (recipes))
}
