/*
 * Holds what is saved for one player's box, with defaults that mean a box never opened, and lists
 * its fields for Boost.Describe and for the range checks of saved numbers.
 */
#pragma once

#include "core/config/SavedRanges.h"

#include "engine/base/OrderedMap.h"

#include <boost/describe/class.hpp>

#include <cstdint>

namespace landslide
{
struct GachaBoxModel
{
    // The completion reward was paid.
    bool completed = false;
    // Grows over separate pulls and returns to zero with the first better item.
    int consecutiveCommonPulls = 0;
    int pulledItemsRewardCount = 0;
    int pulledResourcesRewardCount = 0;
    // Server time of the last rewarded video; zero before the first.
    std::int64_t lastFreePullAdViewedTimestamp = 0;
    // Units taken, by item name. Pulls from another box that targets this one count too.
    StringMap<int> pulledItems;
};
BOOST_DESCRIBE_STRUCT(GachaBoxModel, (),
                      (completed, consecutiveCommonPulls, pulledItemsRewardCount, pulledResourcesRewardCount,
                       lastFreePullAdViewedTimestamp, pulledItems))
inline auto SavedRangesOf(const GachaBoxModel*)
{
    return std::tuple{Saved(&GachaBoxModel::consecutiveCommonPulls, SavedRanges::COUNT),
                      Saved(&GachaBoxModel::pulledItemsRewardCount, SavedRanges::COUNT),
                      Saved(&GachaBoxModel::pulledResourcesRewardCount, SavedRanges::COUNT),
                      Saved(&GachaBoxModel::lastFreePullAdViewedTimestamp, SavedRanges::TIME),
                      Saved(&GachaBoxModel::pulledItems, SavedRanges::COUNT)};
}
}
