/*
 * Registers the economy's configs, managers, effects and view components from one call. The
 * configs go first, then the stat and resource managers, the effects and the investments. The
 * speed boost manager and the views come last.
 */
#include "economy/RegisterEconomy.h"

#include "core/config/ConfigManager.h"
#include "economy/effects/EconomyEffects.h"
#include "economy/investments/InvestmentsConfig.h"
#include "economy/investments/RegisterInvestments.h"
#include "economy/resources/ResourceManager.h"
#include "economy/resources/ResourcesConfig.h"
#include "economy/resources/views/GeneratedResourceButton.h"
#include "economy/resources/views/ResourceGridItem.h"
#include "economy/speedboost/InvestmentSpeedBoostConfig.h"
#include "economy/speedboost/InvestmentSpeedBoostManager.h"
#include "economy/speedboost/views/InvestmentSpeedBoostPanel.h"
#include "economy/stats/GameplayStatManager.h"
#include "engine/scene/Binder.h"
#include "items/ItemManager.h"

namespace landslide
{
void RegisterEconomy()
{
    // Each config class is tied to its own name here, so a new config class needs a line of its
    // own beside these.
    RegisterConfig<ResourcesConfig>("config", "resources");
    RegisterConfig<InvestmentsConfig>("config", "investments");
    RegisterConfig<InvestmentSpeedBoostConfig>("config", "investment_speed_boost");
    RegisterManagers<GameplayStatManager, ResourceManager>();
    RegisterEconomyEffects();
    RegisterInvestments();
    RegisterManager<InvestmentSpeedBoostManager>();
    RegisterComponents<InvestmentSpeedBoostPanel, ResourceGridItem, GeneratedResourceButton>();
}
}
