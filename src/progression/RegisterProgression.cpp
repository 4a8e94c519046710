#include "progression/RegisterProgression.h"

#include "progression/ascension/RegisterAscension.h"
#include "progression/leaderboards/RegisterLeaderboards.h"
#include "progression/retirement/RegisterRetirement.h"
#include "progression/upgrades/RegisterUpgrades.h"

namespace landslide
{
void RegisterProgression()
{
    RegisterUpgrades();
    RegisterRetirement();
    RegisterAscension();
    RegisterLeaderboards();
}
}
