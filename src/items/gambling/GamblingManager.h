#pragma once

#include "core/lifecycle/FeatureManager.h"
#include "items/crafting/RecipeBook.h"

namespace landslide
{
// A live event's games of chance. It loads only when the mode changes, and is never initialized.
class GamblingManager : public FeatureManager<GamblingManager>, public RecipeBook
{
public:
    using RecipeBook::IsEnabled;

    Task PreInitialize();
    Task Initialize();
};
}
