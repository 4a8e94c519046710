/*
 * Saved tiers of one trophy with the range allowed for each; currTier above claimedTier means that
 * rewards are waiting to be paid.
 */
#pragma once

#include "core/config/SavedRanges.h"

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
inline auto SavedRangesOf(const TrophyModel*)
{
    return std::tuple{Saved(&TrophyModel::currTier, SavedRanges::COUNT),
                      Saved(&TrophyModel::claimedTier, SavedRanges::COUNT)};
}
}
