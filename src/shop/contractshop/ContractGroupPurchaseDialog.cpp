/*
 * Builds the contract shop: a top panel with the contract balance above one row for each item on
 * sale. Populate stores the config and fills both parts; Refresh then updates only the rows. The
 * balance follows a purchase by another way, as each row calls RefreshTopPanel through onBought.
 */
#include "shop/contractshop/ContractGroupPurchaseDialog.h"

#include "bignum/BigIntegerUtil.h"
#include "core/assets/SpriteManager.h"
#include "core/localization/LocalizationManager.h"
#include "economy/resources/ResourceManager.h"
#include "engine/scene/Binder.h"
#include "rules/prerequisites/PrerequisiteHelper.h"
#include "ui/UIUtil.h"

namespace landslide
{
void ContractGroupPurchaseDialog::Bind(Binder& binder)
{
    RefreshingDialog::Bind(binder);
    BIND_PARTS(binder, resourceIcon, panelInfoLabel, resourceAmountLabel, gridItemTemplate, gridItemLayout);
}

void ContractGroupPurchaseDialog::Populate(std::shared_ptr<ContractShopConfig> config)
{
    contractShopConfig = std::move(config);
    // Without a config nothing is built and the populated signal stays silent.
    if (!contractShopConfig)
        return;
    // The first dialog to be populated keeps this place while it is set.
    if (!instance)
        instance = this;
    SetTitleText(Localize("ContractShopTitle"));
    PopulateTopPanel();
    PopulateScrollPanel();
    Events::OnDialogPopulated();
}

void ContractGroupPurchaseDialog::PopulateTopPanel()
{
    resourceIcon.SetSprite(SpriteManager::instance().GetResourceIcon(ResourceType::CONTRACT));
    panelInfoLabel.SetText(Localize(contractShopConfig->panelDescriptionKey));
    RefreshTopPanel();
}

void ContractGroupPurchaseDialog::RefreshTopPanel()
{
    const BigInteger balance = ResourceManager::instance().GetResource(ResourceType::CONTRACT, GameMode::Default);
    resourceAmountLabel.SetText(BigIntegerUtil::Abbreviate(balance));
}

void ContractGroupPurchaseDialog::PopulateScrollPanel()
{
    // Widgets and list are emptied together, so the list keeps no row of an earlier Populate.
    UIUtil::DestroyChildren(gridItemLayout);
    gridItems.clear();
    // If the second of three items fails its prerequisites, the list is row, null, row, and its
    // indexes still match the config's.
    for (const ShopItemConfig& item : contractShopConfig->items)
        gridItems.push_back(PrerequisiteHelper::CheckPrerequisites(item.prereqs) ? AddRow(item) : nullptr);
}

ContractGroupPurchaseGridItem* ContractGroupPurchaseDialog::AddRow(const ShopItemConfig& item)
{
    auto* row = UIUtil::AddChildComponent<ContractGroupPurchaseGridItem>(gridItemLayout, gridItemTemplate);
    if (!row)
        return nullptr;
    row->Populate(item, "QuestShopDialog");
    row->onBought = {this, &ContractGroupPurchaseDialog::RefreshTopPanel};
    return row;
}

void ContractGroupPurchaseDialog::Refresh()
{
    for (const auto& row : gridItems)
        if (row)
            row->Refresh();
}
}
