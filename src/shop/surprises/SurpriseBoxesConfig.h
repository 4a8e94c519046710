/*
 * Describes two tables that are joined by name: boxes list weighted entries, and each entry's name
 * is looked up among the surprise items, which carry the rarity and the rewards. The describe
 * macros make the members visible to reflection, and the RangesOf overloads state the limits for
 * each struct. Their pointer argument is unnamed and only its type matters, as it selects the
 * overload.
 */
#pragma once

#include "core/config/ContentRanges.h"

#include "rules/prerequisites/Prerequisites.h"
#include "rules/rewards/RewardConfig.h"

#include <optional>

namespace landslide
{
struct SurpriseBoxItem
{
    bool IsActive() const;

    std::string name;
    // A weight.
    double pullProbability = 0;
    // An entry without a list never drops.
    std::optional<Prerequisites> prereqs;
};
BOOST_DESCRIBE_STRUCT(SurpriseBoxItem, (), (name, pullProbability, prereqs))
// Odds run from zero.
inline auto RangesOf(const SurpriseBoxItem*)
{
    return std::tuple{ContentRanges::FromZero(&SurpriseBoxItem::pullProbability)};
}

struct SurpriseBox
{
    // Empty when no entry is eligible.
    std::string TryGetRandomSurpriseItemName() const;

    std::string name;
    std::vector<SurpriseBoxItem> items;
};
BOOST_DESCRIBE_STRUCT(SurpriseBox, (), (name, items))
inline auto RangesOf(const SurpriseBox*)
{
    return std::tuple{MostEntries(&SurpriseBox::items, 1000)};
}

struct SurpriseBoxesConfig
{
    std::vector<SurpriseBox> surpriseBoxes;
};
BOOST_DESCRIBE_STRUCT(SurpriseBoxesConfig, (), (surpriseBoxes))
inline auto RangesOf(const SurpriseBoxesConfig*)
{
    return std::tuple{MostEntries(&SurpriseBoxesConfig::surpriseBoxes, 100)};
}

struct SurpriseItem
{
    // The key that box entries refer to. The reveal cell also builds its text key and finds its
    // icon from it.
    std::string name;
    bool iconByAlignment = false;
    std::string rarity;
    // When empty, the item can still be drawn and revealed, but OpenBox grants nothing for it.
    Rewards rewards;
};
BOOST_DESCRIBE_STRUCT(SurpriseItem, (), (name, iconByAlignment, rarity, rewards))
inline auto RangesOf(const SurpriseItem*)
{
    return std::tuple{MostEntries(&SurpriseItem::rewards, 1000)};
}

struct SurpriseItemsConfig
{
    std::vector<SurpriseItem> surpriseItems;
};
BOOST_DESCRIBE_STRUCT(SurpriseItemsConfig, (), (surpriseItems))
inline auto RangesOf(const SurpriseItemsConfig*)
{
    return std::tuple{MostEntries(&SurpriseItemsConfig::surpriseItems, 100)};
}
}
