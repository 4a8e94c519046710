#pragma once

#include "core/lifecycle/FeatureManager.h"
#include "items/crafting/RecipeBook.h"

namespace landslide
{
// Turns resources and items into rewards, by the recipes of the mode being played.
class CraftingManager : public FeatureManager<CraftingManager>, public RecipeBook
{
public:
    using RecipeBook::IsEnabled;

    Task PreInitialize();
    Task Initialize();
};
}
