/*
 * Declares the popup for a single shop offer and the rows it can hold. The base row has the
 * widgets and the helpers that fill them, while its derived classes decide what is for sale, what
 * it costs and how a tap buys it: one goes through IAPManager, the other through ShopManager.
 */
#pragma once

#include "ui/dialogs/BaseDialog.h"
#include "ui/widgets/IconAndLabelBehaviour.h"

namespace landslide
{
struct IAPBundleConfig;
struct IAPPurchase;
struct ShopItemConfig;

class OfferPopupDialog : public BaseDialog
{
public:
    void Populate(const ShopItemConfig& itemConfig, const std::string& trackingOrigin);
    void PopulateBottomPanel() const;

    Label saleTitle;
    Layout salesItemLayout;
    Template iapGridItemTemplate;
    Template shopGridItemTemplate;
    // Not owned. It is null until Populate, and PopulateBottomPanel uses it untested, so Populate
    // must come first.
    const ShopItemConfig* config = nullptr;

private:
    void Bind(Binder& binder) override;

    std::string m_trackingOrigin;
};

// What is on offer, and the button that buys it.
class OfferPopupGridItem : public IconAndLabelBehaviour
{
public:
    void Populate(const ShopItemConfig& saleItemConfig, const std::string& trackingOrigin);
    // Runs on Populate and again after a purchase, so it has to set the button in full each time
    // and not build on what was shown.
    virtual void Refresh() = 0;
    virtual void OnBuyClick() = 0;

    Button buyButton;
    Image buyButtonIcon;
    Label buyButtonLabel;
    Widget alreadyBoughtLabel;
    Label titleLabel;

protected:
    void Bind(Binder& binder) override;
    void Describe(const std::string& offerName);
    void ShowButton(bool active, const Sprite& currency, const std::string& price) const;
    void TrackBuyClick(std::string_view kind, std::string_view offerName) const;
    void Finish();

    // Not owned, and null until Populate; Refresh and OnBuyClick count on it being set.
    const ShopItemConfig* m_saleItemConfig = nullptr;
    std::string m_trackingOrigin;
};

class OfferPopupGridItemIAP : public OfferPopupGridItem
{
public:
    void Refresh() override;
    void OnBuyClick() override;
    // The purchase is not used: Finish has the row ask IAPManager for the state again.
    void OnPurchaseComplete(const IAPPurchase&) { Finish(); }
    // Null when the bundle is unknown or not active, and a null is what hides the buy button.
    const IAPBundleConfig* GetActiveIAPBundle(const ShopItemConfig& saleItemConfig) const;
    static const IAPBundleConfig* GetPurchasedIAPBundle(const ShopItemConfig& saleItemConfig);
};

class OfferPopupGridItemShop : public OfferPopupGridItem
{
public:
    void Refresh() override;
    void OnBuyClick() override;
    void OnPurchaseComplete(const ShopItemConfig&, bool) { Finish(); }

private:
    void Start() override;
    // The Gold may come while it is open.
    void Update() override { ShowReach(); }
    void ShowReach() const;
};
}
