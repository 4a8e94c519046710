#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>

namespace landslide
{
struct AnnouncementModel
{
    std::int64_t lastExecution = 0;
    // Presentations after the first.
    int executionAmount = 0;
};
BOOST_DESCRIBE_STRUCT(AnnouncementModel, (), (lastExecution, executionAmount))
}
