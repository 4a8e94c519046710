/*
 * Shows a book's recipes as a list of rows, along with the player's resources and a label for the
 * selected craft amount. Start subscribes to the book, so a changed amount or a crafted recipe
 * asks for a refresh, which updates the resources and the label first and then each row in the
 * layout. Building is separate from refreshing: PopulateInfoPanel and AddRecipeRows are left for
 * subclasses to call, and Refresh itself creates no rows.
 */
#include "items/crafting/views/RecipeDialog.h"

#include "core/assets/SpriteManager.h"
#include "core/localization/LocalizationManager.h"
#include "economy/resources/ResourceManager.h"
#include "engine/scene/Binder.h"
#include "items/crafting/views/RecipeGridItem.h"
#include "liveops/events/ModeConfig.h"
#include "ui/UIUtil.h"
#include "ui/shell/ResourcesPanel.h"

namespace landslide
{
void RecipeDialog::Bind(Binder& binder)
{
    BaseDialog::Bind(binder);
    BIND_PARTS(binder, infoBackground, resourcesPanel, craftAmountLabel, craftingGridItemTemplate,
               craftingGridItemLayout);
    BIND_HANDLERS(binder, &RecipeDialog::OnChangeCraftAmountClick);
}

void RecipeDialog::Start()
{
    BaseDialog::Start();
    Book().craftAmountUpdatedCallbacks.Add(this, &RecipeDialog::RefreshOnNextUpdate);
    Book().recipeCraftedCallbacks.Add(this, &RecipeDialog::RefreshOnNextUpdate);
}

void RecipeDialog::PopulateInfoPanel()
{
    if (const UserEventTemplateConfig* event = ActiveEventTemplate())
        infoBackground.SetSprite(SpriteManager::instance().GetEventGridBackground(event->name));
    // Outside an event the image keeps whatever sprite it already had. With no sprite at all it is
    // hidden rather than drawn empty.
    infoBackground.SetActive(bool(infoBackground.sprite()));

    const ResourceManager& resources = ResourceManager::instance();
    if (resourcesPanel)
        resourcesPanel->Populate(GameManager::InEvent() ? resources.eventResourceTypes
                                                        : resources.ascensionResourceTypes);
    RefreshInfoPanel();
}

void RecipeDialog::AddRecipeRows()
{
    for (const auto& [name, recipe] : Book().craftingRecipeConfigsByName)
        if (auto* row = UIUtil::AddChildComponent<RecipeGridItem>(craftingGridItemLayout, craftingGridItemTemplate))
            row->Populate(*recipe);
}

void RecipeDialog::Refresh()
{
    RefreshInfoPanel();
    RefreshScrollPanel();
}

void RecipeDialog::RefreshInfoPanel()
{
    if (resourcesPanel)
        resourcesPanel->RefreshAmounts();
    const int amount = Book().craftAmount;
    // CRAFT_MAX is a marker and not a count to print, so it gets a text without a number.
    craftAmountLabel.SetText(amount == RecipeBook::CRAFT_MAX
                                 ? Localize("CraftMaxLabel")
                                 : Localize("CraftAmountLabel", {{"amount", std::to_string(amount)}}));
}

void RecipeDialog::RefreshScrollPanel()
{
    if (craftingGridItemLayout)
        for (RecipeGridItem* row : craftingGridItemLayout->GetComponentsInChildren<RecipeGridItem>())
            row->Refresh();
}

void RecipeDialog::OnChangeCraftAmountClick()
{
    // Nothing is redrawn here. The label and the rows follow through the book's callbacks that
    // Start subscribed to.
    Book().IncrementCraftAmount();
}
}
