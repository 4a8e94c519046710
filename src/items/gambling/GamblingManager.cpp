/*
 * Fills the gambling recipe book from the current mode's config, where an event supplies the
 * optional gambling part of its template and the main game the "crafting" config.
 */
#include "items/gambling/GamblingManager.h"

#include "liveops/events/ModeConfig.h"

namespace landslide
{
std::shared_ptr<CraftingConfig> UserEventTemplateConfig::GetGamblingConfig() const
{
    return GetOptionalConfig<CraftingConfig>(gambling);
}

Task GamblingManager::PreInitialize()
{
    co_await LoadRecipes(LoadModeConfig("crafting", &UserEventTemplateConfig::GetGamblingConfig));
}

Task GamblingManager::Initialize()
{
    if (WarnIfInitialized())
        co_return;
    initialized = true;
    co_await NextFrame();
}
}
