#pragma once

#include "core/config/ContentRanges.h"
#include "economy/costs/CostConfig.h"
#include "rules/prerequisites/Prerequisites.h"

namespace landslide
{
struct PoliticianRecipeConfig
{
    // The rarity that it serves.
    std::string name;
    // Entry L is the price of level L + 1: a resource, and copies of the card itself.
    std::vector<Costs> costs;
    int maxLevel = 0;
};
BOOST_DESCRIBE_STRUCT(PoliticianRecipeConfig, (), (name, costs, maxLevel))
// A level that no politician reaches would lift the bound of a save's levels with it.
inline auto RangesOf(const PoliticianRecipeConfig*)
{
    return std::tuple{InRange(&PoliticianRecipeConfig::maxLevel, ContentRanges::LEVEL),
                      MostEntries(&PoliticianRecipeConfig::costs, 1000)};
}

struct PoliticianSystemConfig
{
    // From this many unclaimed pulls on, every election brings a reminder.
    int PendingPullAlert = 0;
    bool lockDefaultCandidateLevel = false;
    int ShopCardRotationTime = 0;
    std::vector<PoliticianRecipeConfig> Recipes;
    Prerequisites prereqs;
};
BOOST_DESCRIBE_STRUCT(PoliticianSystemConfig, (),
                      (PendingPullAlert, lockDefaultCandidateLevel, ShopCardRotationTime, Recipes, prereqs))
// A count or a period below zero would never pass.
inline auto RangesOf(const PoliticianSystemConfig*)
{
    return std::tuple{ContentRanges::FromZero(&PoliticianSystemConfig::PendingPullAlert),
                      ContentRanges::FromZero(&PoliticianSystemConfig::ShopCardRotationTime),
                      MostEntries(&PoliticianSystemConfig::Recipes, 100)};
}
}
