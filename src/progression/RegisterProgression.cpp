#include "progression/RegisterProgression.h"

#include "progression/upgrades/RegisterUpgrades.h"

namespace landslide
{
void RegisterProgression()
{
    RegisterUpgrades();
}
}
