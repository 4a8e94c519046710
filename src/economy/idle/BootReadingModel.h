#pragma once

#include "core/config/SavedRanges.h"

#include <boost/describe/class.hpp>

#include <string>

namespace landslide
{
// Where the machine's own clock stood at the moment of "lastIdle": the start of the machine that it counts from, and its
// reading in seconds.
struct BootReadingModel
{
    std::string bootId;
    double bootClock = 0;
};
BOOST_DESCRIBE_STRUCT(BootReadingModel, (), (bootId, bootClock))
inline auto SavedRangesOf(const BootReadingModel*)
{
    return std::tuple{Saved(&BootReadingModel::bootClock, SavedRanges::MACHINE_SECONDS)};
}
}
