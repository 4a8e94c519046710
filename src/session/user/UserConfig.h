#pragma once

#include "core/config/ContentRanges.h"

#include <boost/describe/class.hpp>

namespace landslide
{
// Candidate levels; 0 unlocks from the start.
struct UserConfig
{
    int advancedFeaturesUnlockLevel = 0;
    int starterPackBannerUnlockLevel = 0;
};
BOOST_DESCRIBE_STRUCT(UserConfig, (), (advancedFeaturesUnlockLevel, starterPackBannerUnlockLevel))
// A feature unlocks at a level that play reaches.
inline auto RangesOf(const UserConfig*)
{
    return std::tuple{ContentRanges::Level(&UserConfig::advancedFeaturesUnlockLevel),
                      ContentRanges::Level(&UserConfig::starterPackBannerUnlockLevel)};
}
}
