#pragma once

#include <boost/describe/class.hpp>

namespace landslide
{
struct GameSettingsModel
{
    int buyAmountIndex = 0;
    bool scientificNotation = false;
    bool muteBGM = false;
    bool muteSFX = false;
    bool disableSwipe = true;
};
BOOST_DESCRIBE_STRUCT(GameSettingsModel, (), (buyAmountIndex, scientificNotation, muteBGM, muteSFX, disableSwipe))
}
