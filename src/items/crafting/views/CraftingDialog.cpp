/*
 * Shows the crafting recipes, with an enchantment row above them when that feature is enabled, and
 * a button that leads to a generated resource. The base dialog reaches the recipes through Book,
 * which hands it the CraftingManager. CraftingButton opens the dialog and is shown only while
 * crafting is enabled.
 */
#include "items/crafting/views/CraftingDialog.h"

#include "core/assets/SpriteManager.h"
#include "core/localization/LocalizationManager.h"
#include "economy/resources/ResourceManager.h"
#include "economy/resources/views/GeneratedResourceButton.h"
#include "engine/scene/Binder.h"
#include "items/crafting/CraftingManager.h"
#include "items/equipment/EnchantmentManager.h"
#include "items/equipment/views/EnchantmentCraftingGridItem.h"
#include "ui/UIUtil.h"
#include "ui/dialogs/DialogManager.h"

namespace landslide
{
void CraftingDialog::Bind(Binder& binder)
{
    RecipeDialog::Bind(binder);
    BIND_PARTS(binder, generationIcon);
    BIND_OPTIONAL_PARTS(binder, enchantmentGridItemTemplate);
    BIND_VALUES(binder, resourceIndex);
    BIND_HANDLERS(binder, &CraftingDialog::OnKickbacksButtonSelected);
}

RecipeBook& CraftingDialog::Book() const
{
    return CraftingManager::instance();
}

void CraftingDialog::Populate()
{
    PopulateInfoPanel();
    // The old rows are cleared first, so that populating again does not double them. The level-up
    // row is added before the recipes and so precedes them in the layout.
    UIUtil::DestroyChildren(craftingGridItemLayout);
    AddLevelUpRow();
    AddRecipeRows();
    PopulateGenerationIcon();
}

// The default title and introduction speak of the main game's legacy.
void CraftingDialog::Start()
{
    RecipeDialog::Start();
    if (!GameManager::InEvent())
        return;
    SetTitleText(Localize("event_resources_exchange"));
    view().Set("introKey", "event_crafting_intro");
}

void CraftingDialog::AddLevelUpRow()
{
    // Without enchantments the dialog has no such row, and the template for it is an optional
    // part.
    if (!EnchantmentManager::instance().IsEnabled())
        return;
    if (auto* row =
            UIUtil::AddChildComponent<EnchantmentCraftingGridItem>(craftingGridItemLayout, enchantmentGridItemTemplate))
        row->Populate();
}

// Outside events the icon is fixed. In an event it follows resourceIndex, and an index that yields
// no resource type leaves the sprite as it was.
void CraftingDialog::PopulateGenerationIcon()
{
    if (!GameManager::InEvent())
        generationIcon.SetSprite(SpriteManager::instance().GetSprite("crypto"));
    else if (const std::string type = GeneratedResourceAt(resourceIndex); !type.empty())
        generationIcon.SetSprite(SpriteManager::instance().GetResourceIcon(type));
}

void CraftingDialog::OnKickbacksButtonSelected()
{
    Close();
    const std::string type = GeneratedResourceAt(resourceIndex);
    // An inactive resource is refused before any screen is tried; the second warning covers a type
    // for which no collection screen opens.
    if (!ResourceManager::instance().IsResourceActive(type))
        Log::Warning("Unable to open panel. Inactive resource");
    else if (!OpenCollectionScreenOf(type))
        Log::Warning("Unable to open panel. Invalid resource type");
}

void CraftingButton::Refresh()
{
    view().SetActive(CraftingManager::instance().IsEnabled());
    SetLabelText(Localize(GameManager::InEvent() ? "event_crafting_button" : "crafting_button"));
}

void CraftingButton::OnClick()
{
    // Checked again on the click, since crafting may have closed after the last Refresh.
    if (CraftingManager::instance().IsEnabled())
        DialogManager::Open<CraftingDialog>();
}
}
