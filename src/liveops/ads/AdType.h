#pragma once

#include <boost/describe/enum.hpp>

namespace landslide
{
// A member's name is its rewarded-video placement.
enum class AdType
{
    None,
    Stackable,
    AdHoc,
    Welcome,
    Election,
    GachaBoxFreePull,
    Interstitial,
};
BOOST_DESCRIBE_ENUM(AdType, None, Stackable, AdHoc, Welcome, Election, GachaBoxFreePull, Interstitial)
}
