/*
 * Declares the base for dialogs that list one book's recipes; a subclass names the book and
 * decides when the info panel and the rows are built.
 */
#pragma once

#include "ui/dialogs/RefreshingDialog.h"

namespace landslide
{
class RecipeBook;
class ResourcesPanel;

// A book's recipes, under the player's resources and the amount selector.
class RecipeDialog : public RefreshingDialog
{
public:
    void Refresh() override;
    void OnChangeCraftAmountClick();

    Image infoBackground;
    Ref<ResourcesPanel> resourcesPanel;
    Label craftAmountLabel;
    Template craftingGridItemTemplate;
    Layout craftingGridItemLayout;

protected:
    void Bind(Binder& binder) override;
    void Start() override;

    // Start already uses it to subscribe, so it must be valid by then.
    virtual RecipeBook& Book() const = 0;
    void PopulateInfoPanel();
    void AddRecipeRows();

private:
    void RefreshInfoPanel();
    void RefreshScrollPanel();
};
}
