/*
 * Declares the row that sells levels for the worn item, and the chip that stands for the level
 * gained.
 */
#pragma once

#include "items/crafting/RecipeBook.h"
#include "ui/widgets/IconAndLabelBehaviour.h"

namespace landslide
{
// Heads the recipes, and sells the next level of what the candidate wears.
class EnchantmentCraftingGridItem : public Component
{
public:
    void Populate();
    void Refresh();
    // Updates only m_costs and m_state and draws nothing; Refresh calls it before it touches the
    // panels.
    void RefreshState();
    void OnCraftClick();
    void OpenEnchantmentWindow() const;
    void InfoButtonClicked() const;

    Label equipedItemLevel;
    Animator TextLevelAnimator;
    Widget componentsPanel;
    Widget infoPanel;
    Widget noEquippedPanel;
    Template costGridItemTemplate;
    Layout costGridItemLayout;
    Template rewardGridItemTemplate;
    Layout rewardGridItemLayout;
    Label itemTitleLabel;
    Label descriptionLabel;
    Button craftButton;

private:
    void Bind(Binder& binder) override;
    void OnEnable() override { Refresh(); }
    void RefreshComponentsPanel() const;
    void RefreshInfoPanel() const;

    // Set together with m_costs by RefreshState. A click relies on both, so they must describe the
    // same level.
    CraftingRecipeState m_state = CraftingRecipeState::None;
    // The price of the next level as last shown, which is also what a click pays. Empty while
    // nothing is worn.
    Costs m_costs;
};

// One more level of what is worn.
class EnchantmentRewardGridItem : public IconAndLabelBehaviour
{
public:
    void Populate();
};
}
