/*
 * Draws one recipe as a row of cost and reward chips, an amount text and a craft button. Each
 * refresh first takes a new offer from the book, and its state and count then decide everything
 * else that is shown. Chips are created once per recipe, the first time the row is not locked, and
 * later refreshes only hand them the new count.
 */
#include "items/crafting/views/RecipeGridItem.h"

#include "core/localization/LocalizationManager.h"
#include "core/text/StringUtil.h"
#include "engine/scene/Binder.h"
#include "items/views/ItemWidgets.h"
#include "ui/UIUtil.h"

namespace landslide
{
namespace
{
// Replaces all children of the layout with one chip per config, each filled for the given count.
template<class Row, class Config>
void FillWith(const Layout& layout, const Template& rowTemplate, const std::vector<Config>& configs, int count)
{
    UIUtil::DestroyChildren(layout);
    for (const Config& config : configs)
        if (auto* row = UIUtil::AddChildComponent<Row>(layout, rowTemplate))
            row->Populate(config, count);
}

template<class Row>
void RefreshAll(const Layout& layout, int count)
{
    if (layout)
        for (Row* row : layout->GetComponentsInChildren<Row>())
            row->Refresh(count);
}
}

void RecipeGridItem::Bind(Binder& binder)
{
    BIND_PARTS(binder, componentsPanel, costGridItemTemplate, costGridItemLayout, rewardGridItemTemplate,
               rewardGridItemLayout, titleLabel, craftAmountLabel, craftButton);
    BIND_HANDLERS(binder, &RecipeGridItem::OnCraftClick);
}

void RecipeGridItem::Populate(const CraftingRecipeConfig& recipeConfig)
{
    // Only the address is kept, so the config must outlive the row or be replaced by another
    // Populate.
    m_recipeConfig = &recipeConfig;
    // Makes the next visible refresh rebuild the chips, which may still belong to the previous
    // recipe.
    m_componentsPopulated = false;
    PopulateInfoPanel();
    Refresh();
}

void RecipeGridItem::Refresh()
{
    if (!m_recipeConfig)
        return;
    // Must come first, as both panels read m_offer.
    RefreshState();
    RefreshComponentsPanel();
    RefreshInfoPanel();
}

bool RecipeGridItem::IsLockedPanelVisible() const
{
    return m_offer.state == CraftingRecipeState::PrereqsNotMet || m_offer.state == CraftingRecipeState::Maxed;
}

void RecipeGridItem::RefreshComponentsPanel()
{
    componentsPanel.SetActive(!IsLockedPanelVisible());
    if (IsLockedPanelVisible())
        return;
    // The exchange returns the old flag and sets it. The first pass builds the chips with the
    // current count, so it needs no RefreshAll after it.
    if (!std::exchange(m_componentsPopulated, true))
        return PopulateComponents();
    RefreshAll<CostGridItem>(costGridItemLayout, m_offer.count);
    RefreshAll<RewardGridItem>(rewardGridItemLayout, m_offer.count);
}

void RecipeGridItem::PopulateComponents()
{
    // No cost or a single one takes one column; two or more take two.
    costGridItemLayout.Set("columns", m_recipeConfig->costs.size() < 2 ? 1 : 2);
    FillWith<CostGridItem>(costGridItemLayout, costGridItemTemplate, m_recipeConfig->costs, m_offer.count);
    FillWith<RewardGridItem>(rewardGridItemLayout, rewardGridItemTemplate, m_recipeConfig->rewards, m_offer.count);
}

void RecipeGridItem::RefreshInfoPanel()
{
    craftAmountLabel.SetText(AmountText());
    craftButton.SetInteractable(m_offer.state == CraftingRecipeState::Craftable);
}

std::string RecipeGridItem::AmountText() const
{
    if (m_offer.state == CraftingRecipeState::Maxed)
        return Localize("investment_max");
    if (m_offer.state == CraftingRecipeState::PrereqsNotMet)
        return Localize("investment_locked");
    return Localize(AmountTextKey(), {{"amount", StringUtil::AddCommasAtThousands(m_offer.count)}});
}
}
