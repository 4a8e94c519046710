#pragma once

#include "shop/views/ShopGridItem.h"

namespace landslide
{
struct SpellConfig;

// A row of the contract shop. One that sells a spell also shows how long that runs, and stops at its last stack.
class ContractGroupPurchaseGridItem : public ShopGridItem
{
public:
    // With the item's name.
    static inline Signal<const std::string&> onContractItemBought;

    void Refresh() override;
    void OnBuyClick();
    void EnableShopItem(bool shown) { view().SetActive(shown); }
    Button GetBuyButton() const { return buyButton; }

    Callback<> onBought;

private:
    void Bind(Binder& binder) override;
    void PopulateBackgroundAndIcon() override { PopulateIcon(); }

    void RefreshSpell(const SpellConfig& spell);
    void PurchaseCallback(const ShopItemConfig& item, bool success);

    Widget timerContainer;
    Label timerLabel;
    Label buyLabel;
};
}
