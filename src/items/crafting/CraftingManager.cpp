/*
 * Loads the recipes of the current mode into the RecipeBook base, which does the crafting;
 * Initialize merely guards against a second run and sets the flag.
 */
#include "items/crafting/CraftingManager.h"

#include "liveops/events/ModeConfig.h"

namespace landslide
{
std::shared_ptr<CraftingConfig> UserEventTemplateConfig::GetCraftingConfig() const
{
    return GetOptionalConfig<CraftingConfig>(crafting);
}

Task CraftingManager::PreInitialize()
{
    co_await LoadRecipes(LoadModeConfig("crafting", &UserEventTemplateConfig::GetCraftingConfig));
}

Task CraftingManager::Initialize()
{
    if (WarnIfInitialized())
        co_return;
    initialized = true;
    co_await NextFrame();
}
}
