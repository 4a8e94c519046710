#pragma once

#include "shop/contractshop/ContractGroupPurchaseGridItem.h"
#include "ui/dialogs/RefreshingDialog.h"

namespace landslide
{
// The shop that takes the currency that contracts pay.
class ContractGroupPurchaseDialog : public RefreshingDialog
{
public:
    struct Events
    {
        static inline Signal<> OnDialogPopulated;
    };

    static inline Ref<ContractGroupPurchaseDialog> instance;

    void Populate(std::shared_ptr<ContractShopConfig> config);
    void Refresh() override;
    void RefreshTopPanel();

    Image resourceIcon;
    Label panelInfoLabel;
    Label resourceAmountLabel;
    Template gridItemTemplate;
    Widget gridItemLayout;

    std::shared_ptr<ContractShopConfig> contractShopConfig;
    // One for each configured item; absent where the item is not on sale.
    std::vector<Ref<ContractGroupPurchaseGridItem>> gridItems;

private:
    void Bind(Binder& binder) override;

    void PopulateTopPanel();
    void PopulateScrollPanel();
    ContractGroupPurchaseGridItem* AddRow(const ShopItemConfig& item);
};
}
