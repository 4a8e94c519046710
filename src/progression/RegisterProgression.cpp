#include "progression/RegisterProgression.h"

#include "progression/ascension/RegisterAscension.h"
#include "progression/contracts/RegisterContracts.h"
#include "progression/leaderboards/RegisterLeaderboards.h"
#include "progression/retirement/RegisterRetirement.h"
#include "progression/trophies/RegisterTrophies.h"
#include "progression/upgrades/RegisterUpgrades.h"

namespace landslide
{
void RegisterProgression()
{
    RegisterUpgrades();
    RegisterTrophies();
    RegisterContracts();
    RegisterRetirement();
    RegisterAscension();
    RegisterLeaderboards();
}
}
