/*
 * Draws one crafting recipe and handles its craft button. The offer in m_offer drives both:
 * Refresh shows from its state why a recipe is locked, and OnCraftClick crafts its count, at once
 * or after a confirmation. The craft itself is left to the RecipeBook, which checks the request
 * again.
 */
#include "items/crafting/views/CraftingGridItem.h"

#include "core/text/StringUtil.h"
#include "economy/costs/CostHelper.h"
#include "economy/resources/ResourcesConfig.h"
#include "engine/scene/Binder.h"
#include "items/crafting/CraftingManager.h"
#include "rules/prerequisites/PrerequisiteHelper.h"
#include "rules/rewards/RewardHelper.h"
#include "ui/dialogs/DialogHelper.h"

namespace landslide
{
namespace
{
// Lists met and unmet prerequisites alike, one entry each in config order, so the player sees what
// is done and what is still missing.
std::string Checklist(const Prerequisites& prereqs)
{
    std::string lines;
    for (const Dictionary& prereq : prereqs)
    {
        const char* key = PrerequisiteHelper::CheckPrerequisite(prereq) ? "crafting_recipe_prereq_met"
                                                                        : "crafting_recipe_prereq_not_met";
        lines = StringUtil::AppendWithNewLines(
            lines, Localize(key, {{"prereq", PrerequisiteHelper::LocalizePrerequisite(prereq)}}));
    }
    return lines;
}
}

void CraftingGridItem::Bind(Binder& binder)
{
    RecipeGridItem::Bind(binder);
    BIND_PARTS(binder, lockedPanel, lockedLabel, descriptionLabel);
}

RecipeBook& CraftingGridItem::Book() const
{
    return CraftingManager::instance();
}

std::string CraftingGridItem::RecipeName() const
{
    return LocalizationManager::instance().GetCraftingRecipeName(m_recipeConfig->name);
}

void CraftingGridItem::PopulateInfoPanel()
{
    titleLabel.SetText(RecipeName());
    // The costs and rewards shown are those of one craft, whatever amount is selected.
    descriptionLabel.SetText(
        Localize("crafting_recipe_description", {{"costs", CostHelper::LocalizeCosts(m_recipeConfig->costs)},
                                                 {"rewards", RewardHelper::LocalizeRewards(m_recipeConfig->rewards)}}));
}

void CraftingGridItem::Refresh()
{
    // The locked panel is drawn from m_offer, so it comes after the base class's refresh.
    RecipeGridItem::Refresh();
    RefreshLockedPanel();
}

void CraftingGridItem::RefreshLockedPanel()
{
    lockedPanel.SetActive(IsLockedPanelVisible());
    // Only these two states have a text; in the others the label keeps its last one.
    if (m_offer.state == CraftingRecipeState::Maxed)
        lockedLabel.SetText(Strings::ToUpper(Localize("crafting_recipe_maxed_out")));
    else if (m_offer.state == CraftingRecipeState::PrereqsNotMet)
        lockedLabel.SetText(Strings::ToUpper(Checklist(m_recipeConfig->prereqs)));
}

void CraftingGridItem::OnCraftClick()
{
    if (m_offer.state != CraftingRecipeState::Craftable)
        return;
    // The premium question takes precedence: a recipe that costs premium asks it even at the
    // maximum amount, and the player gets one question, not two. Other recipes ask only at the
    // maximum, where the count is not plain from the selector.
    if (CostHelper::ContainsResourceCostType(m_recipeConfig->costs, ResourceType::PREMIUM))
        Confirm(Localize("ConfirmMessage_CraftWithPremium"));
    else if (Book().craftAmount == RecipeBook::CRAFT_MAX)
        Confirm(Localize("ConfirmMessage_CraftMax",
                         {{"recipe", RecipeName()}, {"amount", StringUtil::AddCommasAtThousands(m_offer.count)}}));
    else
        Book().CraftRecipe(m_recipeConfig, m_offer.count);
}

void CraftingGridItem::Confirm(std::string message)
{
    DialogHelper::DisplayFancyConfirm({.messageText = std::move(message),
                                       .acceptButtonCallback = {this, &CraftingGridItem::OnConfirmed},
                                       .forceClose = true});
}

void CraftingGridItem::OnConfirmed()
{
    // The offer is read when the player accepts, not when the question is put, so the count is
    // that of the latest offer. CraftRecipe refuses it if the costs can no longer be covered.
    Book().CraftRecipe(m_recipeConfig, m_offer.count);
    Events::Exchange();
}
}
