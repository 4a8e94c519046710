#include "economy/RegisterEconomy.h"

#include "economy/effects/EconomyEffects.h"
#include "economy/investments/RegisterInvestments.h"
#include "economy/resources/ResourceManager.h"
#include "economy/stats/GameplayStatManager.h"
#include "items/ItemManager.h"

namespace landslide
{
void RegisterEconomy()
{
    RegisterManagers<GameplayStatManager, ResourceManager>();
    RegisterEconomyEffects();
    RegisterInvestments();
}
}
