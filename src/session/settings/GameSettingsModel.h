/*
 * Holds the settings that are saved with the player, and the range allowed for the saved buy
 * amount index.
 */
#pragma once

#include "core/config/SavedRanges.h"

#include <boost/describe/class.hpp>

namespace landslide
{
struct GameSettingsModel
{
    int buyAmountIndex = 0;
    bool scientificNotation = false;
    bool muteBGM = false;
    bool muteSFX = false;
    /* The only switch that starts as true: swiping is off until the player turns it on. */
    bool disableSwipe = true;
};
BOOST_DESCRIBE_STRUCT(GameSettingsModel, (), (buyAmountIndex, scientificNotation, muteBGM, muteSFX, disableSwipe))
inline auto SavedRangesOf(const GameSettingsModel*)
{
    return std::tuple{Saved(&GameSettingsModel::buyAmountIndex, SavedRanges::COUNT)};
}
}
