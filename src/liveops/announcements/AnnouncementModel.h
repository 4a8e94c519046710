#pragma once

#include <boost/describe/class.hpp>

namespace landslide
{
struct AnnouncementModel
{
    int lastExecution = 0;
    // Presentations after the first.
    int executionAmount = 0;
};
BOOST_DESCRIBE_STRUCT(AnnouncementModel, (), (lastExecution, executionAmount))
}
