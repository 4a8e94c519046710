/*
 * Shows the worn equipment with its level, the price of the next one and a button that buys it. A
 * refresh asks EnchantmentManager for cost and state, keeps both in the row, and draws the panels
 * from them. It runs when the row is enabled, when a recipe is crafted, when the worn item changes
 * and after each purchase. The purchase pays the stored costs, so the player is charged what the
 * row last showed.
 */
#include "items/equipment/views/EnchantmentCraftingGridItem.h"

#include "core/localization/LocalizationManager.h"
#include "economy/costs/CostHelper.h"
#include "engine/scene/Binder.h"
#include "items/crafting/CraftingManager.h"
#include "items/equipment/EnchantmentManager.h"
#include "items/equipment/views/EnchantmentInfoDialog.h"
#include "items/views/ItemWidgets.h"
#include "rules/rewards/RewardHelper.h"
#include "shop/boxes/GachaBoxesConfig.h"
#include "ui/UIUtil.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/help/GameHelpDialog.h"

namespace landslide
{
void EnchantmentCraftingGridItem::Bind(Binder& binder)
{
    BIND_PARTS(binder, equipedItemLevel, TextLevelAnimator, componentsPanel, infoPanel, noEquippedPanel,
               costGridItemTemplate, costGridItemLayout, rewardGridItemTemplate, rewardGridItemLayout, itemTitleLabel,
               descriptionLabel, craftButton);
    BIND_HANDLERS(binder, &EnchantmentCraftingGridItem::OnCraftClick,
                  &EnchantmentCraftingGridItem::OpenEnchantmentWindow, &EnchantmentCraftingGridItem::InfoButtonClicked);
}

// The recipes below make the currency that levels cost.
void EnchantmentCraftingGridItem::Populate()
{
    Refresh();
    CraftingManager::instance().recipeCraftedCallbacks.Add(this, &EnchantmentCraftingGridItem::Refresh);
    EnchantmentManager::OnItemEquipped.Add(this, &EnchantmentCraftingGridItem::Refresh);
}

void EnchantmentCraftingGridItem::Refresh()
{
    // With nothing worn only the placeholder panel is shown, and the chips and labels keep their
    // old content while hidden.
    const bool worn = EnchantmentManager::instance().equipedItem != nullptr;
    infoPanel.SetActive(worn);
    noEquippedPanel.SetActive(!worn);
    // Must run before the components panel is switched, since that depends on the new state.
    RefreshState();
    componentsPanel.SetActive(worn && m_state != CraftingRecipeState::Maxed);
    if (!worn)
        return;
    RefreshComponentsPanel();
    RefreshInfoPanel();
}

void EnchantmentCraftingGridItem::RefreshState()
{
    using enum CraftingRecipeState;
    const EnchantmentManager& equipment = EnchantmentManager::instance();
    m_costs = equipment.CalculateCost();
    // Being maxed is tested first, so a player who could afford another level still sees the item
    // as maxed.
    m_state = equipment.IsEquippedItemMaxed()      ? Maxed
              : CostHelper::CanCoverCosts(m_costs) ? Craftable
                                                   : CannotCoverCost;
}

void EnchantmentCraftingGridItem::RefreshComponentsPanel() const
{
    // The chips are rebuilt each time, because the price changes with the level and the kind of
    // cost can change with the rarity of the worn item.
    UIUtil::DestroyChildren(costGridItemLayout);
    for (const CostConfig& cost : m_costs)
        if (auto* chip = UIUtil::AddChildComponent<CostGridItem>(costGridItemLayout, costGridItemTemplate))
            chip->Populate(cost);
    UIUtil::DestroyChildren(rewardGridItemLayout);
    if (auto* chip = UIUtil::AddChildComponent<EnchantmentRewardGridItem>(rewardGridItemLayout, rewardGridItemTemplate))
        chip->Populate();
}

void EnchantmentCraftingGridItem::RefreshInfoPanel() const
{
    const EnchantmentManager& equipment = EnchantmentManager::instance();
    const bool maxed = m_state == CraftingRecipeState::Maxed;
    // The description names only the first cost, while the chips show all of them. Without costs,
    // or when no amount can be read, it says 0.
    const std::string cost =
        m_costs.empty() ? "0" : CostHelper::GetResourceAmount(m_costs.front()).value_or(0).ToString();
    itemTitleLabel.SetText(LocalizationManager::instance().GetItemName(equipment.GetItemName()));
    equipedItemLevel.SetText(Localize(maxed ? "enchantment_maxlevelitem_crafting" : "enchantment_level_crafting",
                                      {{"level", std::to_string(equipment.GetLevelForEquippedItem())}}));
    descriptionLabel.SetText(maxed ? Localize("enchantment_recipe_maxed")
                                   : Localize("enchantment_recipe_description", {{"cost", cost}}));
    craftButton.SetInteractable(m_state == CraftingRecipeState::Craftable);
}

void EnchantmentCraftingGridItem::OnCraftClick()
{
    // The state dates from the last refresh, so LevelUpItem checks again that something is worn
    // and that the costs can be covered.
    if (m_state != CraftingRecipeState::Craftable)
        return;
    EnchantmentManager::instance().LevelUpItem(m_costs);
    TextLevelAnimator.Play("EnchantmentCraftingLevelText");
    // Levelling up does not fire OnItemEquipped, so the row has to fetch the new level and the
    // next price itself.
    Refresh();
}

void EnchantmentCraftingGridItem::OpenEnchantmentWindow() const
{
    EnchantmentInfoDialog::Open();
}

void EnchantmentCraftingGridItem::InfoButtonClicked() const
{
    DialogManager::Open<GameHelpDialog>("enchantment");
}

void EnchantmentRewardGridItem::Populate()
{
    // Takes the icon from the first reward, so a worn item must have at least one; at(0) throws on
    // an empty list.
    if (const GachaBoxItemConfig* worn = EnchantmentManager::instance().equipedItem)
        SetIconSprite(RewardHelper::GetRewardIcon(worn->rewards.at(0)));
    SetLabelText("+1");
}
}
