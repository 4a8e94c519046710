/*
 * Names resource types and describes the configured ones, each with prerequisites, effects and,
 * for some, a generator. BOOST_DESCRIBE_STRUCT lists the members for reflection, and the RangesOf
 * overload beside each struct returns its limits; the unnamed pointer parameter serves only to
 * pick the overload by type. A new field has to join the describe list as well, or code that walks
 * the description will not see it.
 */
#pragma once

#include "core/config/ContentRanges.h"

#include "core/lifecycle/GameMode.h"
#include "economy/effects/EffectConfig.h"
#include "rules/prerequisites/Prerequisites.h"

namespace landslide
{
namespace ResourceType
{
// Compared by value with type strings, as ResourceGridItem does with POINTS, so a changed letter
// breaks the match.
constexpr const char* POINTS = "Points";
constexpr const char* PREMIUM = "Premium";
constexpr const char* PRESTIGE = "Prestige";
constexpr const char* EPIC = "Epic";
constexpr const char* EVENT = "Event";
constexpr const char* EVENT_UNCOMMON = "EventUncommon";
constexpr const char* EVENT_RARE = "EventRare";
constexpr const char* ASCENSION_TIER_1 = "AscensionTier1";
constexpr const char* ASCENSION_TIER_2 = "AscensionTier2";
constexpr const char* ASCENSION_TIER_3 = "AscensionTier3";
constexpr const char* ASCENSION_TIER_4 = "AscensionTier4";
constexpr const char* CONTRACT = "Contract";
}

// The base values of the generator's two stats: so many, every so many seconds.
struct ResourceGeneratorConfig
{
    int bonus = 0;
    int interval = 0;
};
BOOST_DESCRIBE_STRUCT(ResourceGeneratorConfig, (), (bonus, interval))
// A generator that pays in no time pays without end.
inline auto RangesOf(const ResourceGeneratorConfig*)
{
    return std::tuple{ContentRanges::FromZero(&ResourceGeneratorConfig::bonus),
                      ContentRanges::AboveZero(&ResourceGeneratorConfig::interval)};
}

struct ResourceItemConfig
{
    bool IsActive() const;

    std::string type;
    // Default keeps the amount in the main game, also during an event.
    GameMode gameMode = GameMode::None;
    Prerequisites prereqs;
    // Empty for a resource without a generator; GetResourceGeneratorConfig then gives null.
    std::optional<ResourceGeneratorConfig> generator;
    std::vector<EffectConfig> effects;
};
BOOST_DESCRIBE_STRUCT(ResourceItemConfig, (), (type, gameMode, prereqs, generator, effects))
inline auto RangesOf(const ResourceItemConfig*)
{
    return std::tuple{MostEntries(&ResourceItemConfig::effects, 100)};
}

struct ResourcesConfig
{
    std::vector<ResourceItemConfig> resources;
};
BOOST_DESCRIBE_STRUCT(ResourcesConfig, (), (resources))
inline auto RangesOf(const ResourcesConfig*)
{
    return std::tuple{MostEntries(&ResourcesConfig::resources, 1000)};
}
}
