#pragma once

#include "core/config/ContentRanges.h"

#include <boost/describe/class.hpp>

#include <string>

namespace landslide
{
struct TimeWarpPack
{
    std::string name;
    // Seconds of production that one pack pays.
    int period = 0;
    // How many packs one grant adds.
    int amount = 0;
    int maxPurchaseAmount = 0;
};
BOOST_DESCRIBE_STRUCT(TimeWarpPack, (), (name, period, amount, maxPurchaseAmount))
// A pack gives, and sells, no time or some.
inline auto RangesOf(const TimeWarpPack*)
{
    return std::tuple{ContentRanges::FromZero(&TimeWarpPack::amount),
                      ContentRanges::FromZero(&TimeWarpPack::maxPurchaseAmount),
                      ContentRanges::FromZero(&TimeWarpPack::period)};
}
}
