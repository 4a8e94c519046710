#pragma once

#include "items/crafting/views/RecipeDialog.h"
#include "ui/widgets/FeatureButtons.h"

namespace landslide
{
class CraftingDialog : public RecipeDialog
{
public:
    void Populate();
    // Leaves for the screen where the generated resource is collected.
    void OnKickbacksButtonSelected();

    Template enchantmentGridItemTemplate;
    Image generationIcon;
    // A position among the generated resources.
    int resourceIndex = 0;

private:
    void Bind(Binder& binder) override;
    void Start() override;
    RecipeBook& Book() const override;

    void AddLevelUpRow();
    void PopulateGenerationIcon();
};

class CraftingButton : public BaseFeatureButton
{
public:
    void Refresh() override;
    void OnClick() override;
};
}
