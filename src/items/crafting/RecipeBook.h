#pragma once

#include "engine/tasks/Task.h"
#include "items/crafting/CraftingConfig.h"

namespace landslide
{
enum class CraftingRecipeState
{
    None,
    Craftable,
    PrereqsNotMet,
    CannotCoverCost,
    // The rewards can take no more.
    Maxed,
};

// Whether a recipe can be crafted at the selected amount, and how many times that would be.
struct CraftOffer
{
    CraftingRecipeState state = CraftingRecipeState::None;
    int count = 0;

    bool operator==(const CraftOffer&) const = default;
};

// A list of recipes with its amount selector: what the managers of crafting and of gambling have in common.
class RecipeBook
{
public:
    // As many as the player can afford.
    static constexpr int CRAFT_MAX = -1;
    static constexpr std::array craftAmounts{1, 5, 20, 50, CRAFT_MAX};

    virtual ~RecipeBook() = default;

    Signal<> craftAmountUpdatedCallbacks;
    Signal<> recipeCraftedCallbacks;

    std::shared_ptr<CraftingConfig> config;
    StringMap<const CraftingRecipeConfig*> craftingRecipeConfigsByName;
    int craftIndex = 0;
    int craftAmount = craftAmounts[0];

    bool IsEnabled() const;
    void IncrementCraftAmount();
    CraftOffer GetOffer(const CraftingRecipeConfig& recipe) const;
    // Crafts, and charges for, only as many as the rewards have room for.
    void CraftRecipe(const CraftingRecipeConfig* recipe, int count);

protected:
    // Also sets the selector back.
    Task LoadRecipes(std::shared_ptr<CraftingConfig> recipes);

private:
    void Craft(const CraftingRecipeConfig& recipe, int count);
};
}
