#pragma once

#include "core/config/SavedRanges.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <vector>

namespace landslide
{
struct SpellModel
{
    // The server time at which each queued stack ends, soonest first.
    std::vector<std::int64_t> endTimes;
};
BOOST_DESCRIBE_STRUCT(SpellModel, (), (endTimes))
inline auto SavedRangesOf(const SpellModel*)
{
    return std::tuple{Saved(&SpellModel::endTimes, SavedRanges::CLOCK_TIME)};
}
}
