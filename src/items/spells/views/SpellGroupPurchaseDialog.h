#pragma once

#include "ui/dialogs/RefreshingDialog.h"
#include "ui/widgets/IconAndLabelBehaviour.h"

namespace landslide
{
struct ShopItemConfig;
struct SpellConfig;

// One spell of the group: how long it still runs, and what more of it would cost.
class SpellGroupPurchaseGridItem : public IconAndLabelBehaviour
{
public:
    // As many stacks as there is room for and the resource pays for.
    static constexpr int BUY_MAX = -1;

    void Populate(const ShopItemConfig& shopItem, const SpellConfig& spell, int buyAmount, std::string origin);
    void Refresh();
    void Refresh(int buyAmount);
    void UpdatePurchasableAmount();
    void OnBuyClick();

    Label spellDescriptionLabel;
    Widget timerContainer;
    Label timerLabel;
    Button buyButton;
    Label buyLabel;
    Widget costContainer;
    Image costIcon;
    Label costLabel;

private:
    void Bind(Binder& binder) override;
    void RefreshTimer();
    void RefreshOffer();
    int Affordable() const;

    const ShopItemConfig* m_shopItemConfig = nullptr;
    const SpellConfig* m_spellConfig = nullptr;
    int m_buyAmount = 0;
    int m_purchasableAmount = 0;
    // For the analytics.
    std::string m_origin;
};

// Sells the unlocked spells of a shop item's group, several stacks at a time.
class SpellGroupPurchaseDialog : public RefreshingDialog
{
public:
    void Populate(const ShopItemConfig& shopItem);
    void Refresh() override;
    void OnChangeBuyAmountClick();
    void IncrementBuyAmount() { m_buyIndex = (m_buyIndex + 1) % m_buyAmounts.size(); }
    void OnSpellCasted(const std::string&, int) { RefreshOnNextUpdate(); }

    Image spellGroupIcon;
    Label spellGroupInfoLabel;
    Label premiumAmountLabel;
    Label buyAmountLabel;
    Template gridItemTemplate;
    Layout gridItemLayout;

private:
    static constexpr std::array m_buyAmounts{1, 5, 10, SpellGroupPurchaseGridItem::BUY_MAX};

    void Bind(Binder& binder) override;
    void Start() override;
    int BuyAmount() const { return m_buyAmounts[m_buyIndex]; }
    void PopulateRows(const ShopItemConfig& shopItem);

    std::size_t m_buyIndex = 0;
    std::vector<Ref<SpellGroupPurchaseGridItem>> m_gridItems;
};
}
