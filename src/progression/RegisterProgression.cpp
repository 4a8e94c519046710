#include "progression/RegisterProgression.h"

#include "progression/upgrades/RegisterUpgrades.h"
#include "progression/retirement/RegisterRetirement.h"

namespace landslide
{
void RegisterProgression()
{
    RegisterUpgrades();
    RegisterRetirement();
}
}
