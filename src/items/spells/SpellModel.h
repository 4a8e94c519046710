#pragma once

#include <boost/describe/class.hpp>

#include <vector>

namespace landslide
{
struct SpellModel
{
    // The server time at which each queued stack ends, soonest first.
    std::vector<int> endTimes;
};
BOOST_DESCRIBE_STRUCT(SpellModel, (), (endTimes))
}
