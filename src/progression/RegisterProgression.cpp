#include "progression/RegisterProgression.h"

#include "progression/retirement/RegisterRetirement.h"
#include "progression/upgrades/RegisterUpgrades.h"
#include "progression/ascension/RegisterAscension.h"

namespace landslide
{
void RegisterProgression()
{
    RegisterUpgrades();
    RegisterRetirement();
    RegisterAscension();
}
}
