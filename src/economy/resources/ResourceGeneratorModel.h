/*
 * Holds the progress of one resource's generator, with the range that each saved field has to keep
 * to.
 */
#pragma once

#include "core/config/SavedRanges.h"

#include <boost/describe/class.hpp>

namespace landslide
{
struct ResourceGeneratorModel
{
    // Produced and not yet collected.
    int generatedAmount = 0;
    float generatorTime = 0;
};
// Boost.Describe reflects only the members listed here, so a new field has to be added to the list
// to be seen through it.
BOOST_DESCRIBE_STRUCT(ResourceGeneratorModel, (), (generatedAmount, generatorTime))
inline auto SavedRangesOf(const ResourceGeneratorModel*)
{
    return std::tuple{Saved(&ResourceGeneratorModel::generatedAmount, SavedRanges::COUNT),
                      Saved(&ResourceGeneratorModel::generatorTime, SavedRanges::CYCLE_SECONDS)};
}
}
