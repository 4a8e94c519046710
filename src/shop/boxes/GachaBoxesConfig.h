#pragma once

#include "core/config/ContentRanges.h"

#include "economy/costs/CostConfig.h"
#include "rules/prerequisites/Prerequisites.h"
#include "rules/rewards/RewardConfig.h"

#include <optional>

namespace landslide
{
enum class GachaBoxType
{
    // Every unit is drawn once, and the empty box pays its completion item.
    Common,
    Unlimited,
};
BOOST_DESCRIBE_ENUM(GachaBoxType, Common, Unlimited)

enum class GachaBoxItemRarity
{
    None,
    Common,
    Rare,
    Epic,
    Legendary,
};
BOOST_DESCRIBE_ENUM(GachaBoxItemRarity, None, Common, Rare, Epic, Legendary)

struct GachaBoxItemConfig
{
    // The rarer item sorts first.
    int CompareTo(const GachaBoxItemConfig* other) const;

    std::string name;
    GachaBoxItemRarity rarity = GachaBoxItemRarity::None;
    // Units in the box.
    int count = 0;
    // For each unit. The first is the one that is shown and counted.
    std::vector<RewardConfig> rewards;
    // Of the equipment that it gives.
    int max_level = 0;
};
BOOST_DESCRIBE_STRUCT(GachaBoxItemConfig, (), (name, rarity, count, rewards, max_level))
inline auto RangesOf(const GachaBoxItemConfig*)
{
    return std::tuple{ContentRanges::FromZero(&GachaBoxItemConfig::count),
                      ContentRanges::FromZero(&GachaBoxItemConfig::max_level),
                      MostEntries(&GachaBoxItemConfig::rewards, 1000)};
}

struct GachaBoxConfig
{
    const GachaBoxItemConfig* GetBoxItemConfig(std::string_view boxItemName) const;
    bool ContainsItemByName(std::string_view itemName) const { return GetBoxItemConfig(itemName) != nullptr; }

    std::string name;
    GachaBoxType type = GachaBoxType::Common;
    // What is pulled here also leaves that box's stock.
    std::string targetBox;
    // Of one pull.
    Costs costs;
    int enchantmentItemMultiplier = 0;
    // After this many common items in a row the next is a better one; below 1, never.
    int forceNonCommonPull = 0;
    std::optional<GachaBoxItemConfig> completionItem;
    std::vector<GachaBoxItemConfig> boxItems;
};
BOOST_DESCRIBE_STRUCT(GachaBoxConfig, (),
                      (name, type, targetBox, costs, enchantmentItemMultiplier, forceNonCommonPull, completionItem,
                       boxItems))
// A box multiplies and counts what it gives, from nothing up.
inline auto RangesOf(const GachaBoxConfig*)
{
    return std::tuple{ContentRanges::FromZero(&GachaBoxConfig::enchantmentItemMultiplier),
                      ContentRanges::FromZero(&GachaBoxConfig::forceNonCommonPull),
                      MostEntries(&GachaBoxConfig::boxItems, 1000), MostEntries(&GachaBoxConfig::costs, 1000)};
}

struct GachaBoxesConfig
{
    Prerequisites prereqs;
    std::vector<GachaBoxConfig> gachaBoxes;
};
BOOST_DESCRIBE_STRUCT(GachaBoxesConfig, (), (prereqs, gachaBoxes))
inline auto RangesOf(const GachaBoxesConfig*)
{
    return std::tuple{MostEntries(&GachaBoxesConfig::gachaBoxes, 100)};
}
}
