#pragma once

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
}
