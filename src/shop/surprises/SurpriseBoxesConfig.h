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

struct SurpriseBoxesConfig
{
    std::vector<SurpriseBox> surpriseBoxes;
};
BOOST_DESCRIBE_STRUCT(SurpriseBoxesConfig, (), (surpriseBoxes))

struct SurpriseItem
{
    std::string name;
    bool iconByAlignment = false;
    std::string rarity;
    Rewards rewards;
};
BOOST_DESCRIBE_STRUCT(SurpriseItem, (), (name, iconByAlignment, rarity, rewards))

struct SurpriseItemsConfig
{
    std::vector<SurpriseItem> surpriseItems;
};
BOOST_DESCRIBE_STRUCT(SurpriseItemsConfig, (), (surpriseItems))
}
