#pragma once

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
}
