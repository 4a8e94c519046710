#pragma once

#include "core/config/ContentRanges.h"

#include "economy/speedboost/TimeWarpPack.h"
#include "rules/prerequisites/Prerequisites.h"

namespace landslide
{
// Durations are in seconds.
struct InvestmentSpeedBoostConfig
{
    Prerequisites prereqs;
    int defaultBoostDuration = 0;
    // The most that may be left of a boost, however much it is tapped.
    int maxBoostDuration = 0;
    // What one tap adds.
    int interactBoostDuration = 0;
    int cooldownDuration = 0;
    std::string tutorialShopItem;
    // Their effects are the boost.
    std::vector<std::string> speedBoostItems;
    StringMap<int> autoGrantItems;
    std::vector<TimeWarpPack> timeWarpPacks;
};
BOOST_DESCRIBE_STRUCT(InvestmentSpeedBoostConfig, (),
                      (prereqs, defaultBoostDuration, maxBoostDuration, interactBoostDuration, cooldownDuration,
                       tutorialShopItem, speedBoostItems, autoGrantItems, timeWarpPacks))
// A boost lasts, and waits, for no time or some.
inline auto RangesOf(const InvestmentSpeedBoostConfig*)
{
    return std::tuple{ContentRanges::EachFromZero(&InvestmentSpeedBoostConfig::autoGrantItems),
                      ContentRanges::FromZero(&InvestmentSpeedBoostConfig::cooldownDuration),
                      ContentRanges::FromZero(&InvestmentSpeedBoostConfig::defaultBoostDuration),
                      ContentRanges::FromZero(&InvestmentSpeedBoostConfig::interactBoostDuration),
                      ContentRanges::FromZero(&InvestmentSpeedBoostConfig::maxBoostDuration),
                      MostEntries(&InvestmentSpeedBoostConfig::autoGrantItems, 100),
                      MostEntries(&InvestmentSpeedBoostConfig::speedBoostItems, 100),
                      MostEntries(&InvestmentSpeedBoostConfig::timeWarpPacks, 100)};
}
}
