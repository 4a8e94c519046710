#pragma once

#include "core/config/SavedRanges.h"

#include "bignum/BigInteger.h"

#include <boost/describe/class.hpp>

#include <cstdint>

namespace landslide
{
// A stretch of time away in unix seconds, and what its replay made in it at the rates of the time.
struct PaidTimeAwayModel
{
    std::int64_t from = 0;
    std::int64_t until = 0;
    BigInteger points;
};
BOOST_DESCRIBE_STRUCT(PaidTimeAwayModel, (), (from, until, points))
inline auto SavedRangesOf(const PaidTimeAwayModel*)
{
    return std::tuple{Saved(&PaidTimeAwayModel::from, SavedRanges::TIME),
                      Saved(&PaidTimeAwayModel::until, SavedRanges::TIME),
                      Saved(&PaidTimeAwayModel::points, SavedRanges::AMOUNT)};
}
}
