#pragma once

#include "core/config/SavedRanges.h"

#include "bignum/BigInteger.h"

#include <boost/describe/class.hpp>

namespace landslide
{
// A welcome back that offered more for a video or for Gold, kept until the player answers it: what the time away made,
// and how long it was. None makes nothing.
struct WelcomeBackModel
{
    BigInteger points;
    int seconds = 0;
};
BOOST_DESCRIBE_STRUCT(WelcomeBackModel, (), (points, seconds))
inline auto SavedRangesOf(const WelcomeBackModel*)
{
    return std::tuple{Saved(&WelcomeBackModel::points, SavedRanges::AMOUNT),
                      Saved(&WelcomeBackModel::seconds, SavedRanges::DURATION)};
}
}
