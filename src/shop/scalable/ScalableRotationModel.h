#pragma once

#include "core/config/SavedRanges.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace landslide
{
// Every reward index of a scalable item is in exactly one list: still to draw, or drawn.
struct ScalableRotationModel
{
    std::vector<int> open;
    std::vector<int> close;
};
BOOST_DESCRIBE_STRUCT(ScalableRotationModel, (), (open, close))
inline auto SavedRangesOf(const ScalableRotationModel*)
{
    return std::tuple{Saved(&ScalableRotationModel::open, SavedRanges::COUNT),
                      Saved(&ScalableRotationModel::close, SavedRanges::COUNT)};
}
}
