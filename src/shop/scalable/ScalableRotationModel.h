#pragma once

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
}
