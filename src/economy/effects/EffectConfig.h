/*
 * Describes one effect as data, a type name with its options, from which EffectManager creates the
 * effect and puts it in force.
 */
#pragma once

#include "engine/json/Json.h"

namespace landslide
{
struct EffectConfig
{
    // The name of the effect's class.
    std::string effectType;
    Dictionary effectOptions;
};
BOOST_DESCRIBE_STRUCT(EffectConfig, (), (effectType, effectOptions))
inline auto RangesOf(const EffectConfig*)
{
    return std::tuple{MostEntries(&EffectConfig::effectOptions, 100)};
}

class BaseEffect;
using EffectPtr = std::shared_ptr<BaseEffect>;
using Effects = std::vector<EffectPtr>;
}
