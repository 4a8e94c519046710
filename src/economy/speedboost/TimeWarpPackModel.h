/*
 * Holds the player's saved stock of a time-warp pack, together with the range that applies to its
 * amount.
 */
#pragma once

#include "core/config/SavedRanges.h"

#include <boost/describe/class.hpp>

namespace landslide
{
struct TimeWarpPackModel
{
    // Owned and not yet used.
    int amount = 0;
};
BOOST_DESCRIBE_STRUCT(TimeWarpPackModel, (), (amount))
inline auto SavedRangesOf(const TimeWarpPackModel*)
{
    return std::tuple{Saved(&TimeWarpPackModel::amount, SavedRanges::COUNT)};
}
}
