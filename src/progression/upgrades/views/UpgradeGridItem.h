/*
 * Shows one upgrade as a row with a price and a buy button, and gives the shop code its name, cost
 * and cost type through the overrides of PurchasableGridItem. The protected virtual methods let a
 * subclass change the icon, texts and cost without touching the rest of the row.
 */
#pragma once

#include "progression/upgrades/UpgradesConfig.h"
#include "shop/views/PurchasableGridItem.h"

namespace landslide
{
class UpgradeGridItem : public PurchasableGridItem
{
public:
    virtual void Populate(const UpgradeItemConfig& upgrade);
    void OnClick();
    void OnScientificNotationChanged() { RefreshCost(); }

    // Reads upgradeConfig, so it must not be called while that is still null.
    std::string GetUniqueName() const override { return "UpgradeGridItem_" + upgradeConfig->name; }
    BigInteger GetCostAmount() const override { return costAmount; }
    std::string GetCostType() const override { return costType; }
    // Makes the button follow what the player can afford.
    void RefreshState();

    // Not owned: the config must outlive the row, since sorting and buying read through this
    // pointer.
    const UpgradeItemConfig* upgradeConfig = nullptr;
    // The price on show: the first of the upgrade's that is not zero.
    std::string costType;
    BigInteger costAmount;

    Image subIcon;
    Label titleLabel;
    Label descriptionLabel;
    Label lineLabel;
    Image buyCostIcon;
    Label buyCostLabel;
    Button buyButton;
    Widget secretUpgradeContainer;
    Widget permanentUpgradeContainer;

protected:
    void Bind(Binder& binder) override;
    virtual void PopulateIcon();
    virtual std::string GetDescriptionText() const;
    virtual std::string GetTitleText() const;
    virtual void RefreshCost();

private:
    void ChoosePrice();
    void AskToConfirm();
    void Purchase();

    // Has no value at first, which differs from both true and false.
    std::optional<bool> m_affordable;
};

// Hires the figure who collects a floor's payouts.
class InfluencerUpgradeGridItem : public UpgradeGridItem
{
public:
    void Populate(const UpgradeItemConfig& upgrade) override;

    Image influencerIcon;
    std::string investmentName;

private:
    // Private here, yet still reached through the base class, because the call is virtual.
    void Bind(Binder& binder) override;
    void PopulateIcon() override;
    std::string GetDescriptionText() const override;
    std::string GetTitleText() const override;
    void RefreshCost() override;
};
}
