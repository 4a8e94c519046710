/*
 * Holds the settings of the rating prompt: the conditions for showing it, and the pages its two
 * answers open on each platform.
 */
#pragma once

#include "core/config/ContentRanges.h"

#include "rules/prerequisites/Prerequisites.h"

namespace landslide
{
// "%%bundleId%%" in an address stands for the package's identifier.
struct RatingConfig
{
    Prerequisites prereqs;
    int cooldown = 0;
    int frequencyCap = 0;
    // The positive addresses belong to the "rate us" answer and the negative ones to "send
    // feedback". An empty address opens no page on that platform.
    std::string positiveUrlAndroid;
    std::string positiveUrlIOS;
    std::string positiveUrlWeb;
    std::string negativeUrlAndroid;
    std::string negativeUrlIOS;
    std::string negativeUrlWeb;
};
BOOST_DESCRIBE_STRUCT(RatingConfig, (),
                      (prereqs, cooldown, frequencyCap, positiveUrlAndroid, positiveUrlIOS, positiveUrlWeb,
                       negativeUrlAndroid, negativeUrlIOS, negativeUrlWeb))
// A cooldown below zero would never pass.
inline auto RangesOf(const RatingConfig*)
{
    return std::tuple{ContentRanges::FromZero(&RatingConfig::cooldown),
                      ContentRanges::FromZero(&RatingConfig::frequencyCap)};
}
}
