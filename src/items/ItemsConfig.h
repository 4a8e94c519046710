#pragma once

#include "core/config/ContentRanges.h"

#include "core/lifecycle/GameMode.h"
#include "economy/effects/EffectConfig.h"
#include "rules/prerequisites/Prerequisites.h"

namespace landslide
{
enum class ItemType
{
    None,
    Simple,
    EventBadge,
    Crafted,
    GachaBox,
    AscensionCrafted,
    Politician,
    Candidate,
};
BOOST_DESCRIBE_ENUM(ItemType, None, Simple, EventBadge, Crafted, GachaBox, AscensionCrafted, Politician, Candidate)

struct ItemConfig
{
    std::string name;
    ItemType type = ItemType::None;
    // 0 is no limit.
    int limit = 0;
    // These four describe a politician's card; one that is no star needs no copy to be chosen.
    std::string rarity;
    std::string alignment;
    std::string gender;
    bool isNonStar = false;
    // The highest count that scales the effects; below 1, the limit.
    int applicationLimit = 0;
    bool alwaysVisible = false;
    bool forceApplyOnly = false;
    GameMode gameMode = GameMode::Default;
    Prerequisites prereqs;
    std::vector<EffectConfig> effects;
    std::string onCountChangedAction;
};
BOOST_DESCRIBE_STRUCT(ItemConfig, (),
                      (name, type, limit, rarity, alignment, gender, isNonStar, applicationLimit, alwaysVisible,
                       forceApplyOnly, gameMode, prereqs, effects, onCountChangedAction))
// A limit below zero would let nobody hold the item.
inline auto RangesOf(const ItemConfig*)
{
    return std::tuple{ContentRanges::FromZero(&ItemConfig::applicationLimit),
                      ContentRanges::FromZero(&ItemConfig::limit), MostEntries(&ItemConfig::effects, 100)};
}

struct ItemsConfig
{
    std::vector<ItemConfig> items;
};
BOOST_DESCRIBE_STRUCT(ItemsConfig, (), (items))
inline auto RangesOf(const ItemsConfig*)
{
    return std::tuple{MostEntries(&ItemsConfig::items, 1000)};
}
}
