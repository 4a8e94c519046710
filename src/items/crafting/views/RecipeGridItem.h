#pragma once

#include "engine/widgets/Widgets.h"
#include "items/crafting/RecipeBook.h"

namespace landslide
{
class CostGridItem;
class RewardGridItem;

// The row of a recipe, to craft or to gamble on: what it takes and gives at the selected amount, and its button.
class RecipeGridItem : public Component
{
public:
    void Populate(const CraftingRecipeConfig& recipeConfig);
    virtual void Refresh();
    void RefreshState() { m_offer = Book().GetOffer(*m_recipeConfig); }
    bool IsLockedPanelVisible() const;
    virtual void OnCraftClick() = 0;

    Widget componentsPanel;
    Template costGridItemTemplate;
    Layout costGridItemLayout;
    Template rewardGridItemTemplate;
    Layout rewardGridItemLayout;
    Label titleLabel;
    Label craftAmountLabel;
    Button craftButton;

protected:
    void Bind(Binder& binder) override;

    virtual RecipeBook& Book() const = 0;
    virtual void PopulateInfoPanel() = 0;
    // The text that tells how many times a tap would craft.
    virtual std::string_view AmountTextKey() const = 0;

    const CraftingRecipeConfig* m_recipeConfig = nullptr;
    CraftOffer m_offer;

private:
    void RefreshComponentsPanel();
    void PopulateComponents();
    void RefreshInfoPanel();
    std::string AmountText() const;

    bool m_componentsPopulated = false;
};
}
