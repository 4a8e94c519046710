#pragma once

#include <boost/describe/class.hpp>

namespace landslide
{
// Both count tiers: those reached, and those paid.
struct TrophyModel
{
    int currTier = 0;
    int claimedTier = 0;
};
BOOST_DESCRIBE_STRUCT(TrophyModel, (), (currTier, claimedTier))
}
