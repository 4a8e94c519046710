#pragma once

#include "items/crafting/views/RecipeGridItem.h"

namespace landslide
{
class CraftingGridItem : public RecipeGridItem
{
public:
    struct Events
    {
        // After a craft that the player has confirmed.
        static inline Signal<> OnExchange;

        static void Exchange() { OnExchange(); }
    };

    void Refresh() override;
    // Asks first when the craft would spend gold, or all that the player has.
    void OnCraftClick() override;

    Widget lockedPanel;
    Label lockedLabel;
    Label descriptionLabel;

private:
    void Bind(Binder& binder) override;
    RecipeBook& Book() const override;
    void PopulateInfoPanel() override;
    std::string_view AmountTextKey() const override { return "crafting_recipe_amount"; }

    void RefreshLockedPanel();
    std::string RecipeName() const;
    void Confirm(std::string message);
    void OnConfirmed();
};
}
