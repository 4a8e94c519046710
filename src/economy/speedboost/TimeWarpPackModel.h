#pragma once

#include <boost/describe/class.hpp>

namespace landslide
{
struct TimeWarpPackModel
{
    // Owned and not yet used.
    int amount = 0;
};
BOOST_DESCRIBE_STRUCT(TimeWarpPackModel, (), (amount))
}
