/*
 * Answers questions about one experiment's variants and the asset paths they put in place of
 * others. ExperimentConfig finds the variant by name and hands the file name on to it. A lookup
 * without a result gives an empty string or null, which callers must test for.
 */
#include "liveops/experiments/ExperimentsConfig.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace landslide
{
std::string ExperimentVariantConfig::GetReplacementAssetPath(std::string_view assetFileName) const
{
    if (!assetFileName.empty())
        return replacementAssetPaths.ValueOr(assetFileName);
    Log::Warning("Cannot get replacement asset path; assetFileName is null or empty.");
    return "";
}

std::string ExperimentConfig::GetDefaultVariantName() const
{
    // The first named default wins if several are marked; a nameless one is passed over.
    for (const ExperimentVariantConfig& variant : variants)
        if (variant.isDefault && !variant.name.empty())
            return variant.name;
    Log::Warning("Cannot get default variant name; default variant not found.");
    return "";
}

std::vector<std::string> ExperimentConfig::GetVariantNames() const
{
    std::vector<std::string> names;
    for (const ExperimentVariantConfig& variant : variants)
        if (!variant.name.empty())
            names.push_back(variant.name);
    return names;
}

const ExperimentVariantConfig* ExperimentConfig::GetVariantConfig(std::string_view variantName) const
{
    const auto found = std::ranges::find(variants, variantName, &ExperimentVariantConfig::name);
    // An empty name could match a variant that has none, so it counts as not found. The pointer
    // leads into variants and lasts only as long as that vector is unchanged.
    return found == variants.end() || variantName.empty() ? nullptr : &*found;
}

std::string ExperimentConfig::GetReplacementAssetPath(std::string_view variantName,
                                                      std::string_view assetFileName) const
{
    if (const ExperimentVariantConfig* variant = GetVariantConfig(variantName))
        return variant->GetReplacementAssetPath(assetFileName);
    Log::Warning("Cannot get replacement asset path; variantConfig is null.");
    return "";
}
}
