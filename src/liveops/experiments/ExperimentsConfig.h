#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/json/Json.h"

#include <boost/describe/class.hpp>
#include <vector>

namespace landslide
{
struct ExperimentVariantConfig
{
    std::string GetReplacementAssetPath(std::string_view assetFileName) const;

    std::string name;
    bool isDefault = false;
    // From a file's name, as the game asks for it, to the path that is loaded in its place.
    StringMap<std::string> replacementAssetPaths;
};
BOOST_DESCRIBE_STRUCT(ExperimentVariantConfig, (), (name, isDefault, replacementAssetPaths))
inline auto RangesOf(const ExperimentVariantConfig*)
{
    return std::tuple{MostEntries(&ExperimentVariantConfig::replacementAssetPaths, 100)};
}

// Experiments and variants that have no name are ignored.
struct ExperimentConfig
{
    std::string GetDefaultVariantName() const;
    std::vector<std::string> GetVariantNames() const;
    const ExperimentVariantConfig* GetVariantConfig(std::string_view variantName) const;
    std::string GetReplacementAssetPath(std::string_view variantName, std::string_view assetFileName) const;

    std::string name;
    std::vector<ExperimentVariantConfig> variants;
};
BOOST_DESCRIBE_STRUCT(ExperimentConfig, (), (name, variants))
inline auto RangesOf(const ExperimentConfig*)
{
    return std::tuple{MostEntries(&ExperimentConfig::variants, 100)};
}

struct ExperimentsConfig
{
    // Where two replace the same file, the first wins.
    std::vector<ExperimentConfig> experiments;
};
BOOST_DESCRIBE_STRUCT(ExperimentsConfig, (), (experiments))
inline auto RangesOf(const ExperimentsConfig*)
{
    return std::tuple{MostEntries(&ExperimentsConfig::experiments, 100)};
}
}
