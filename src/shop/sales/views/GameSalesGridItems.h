/*
 * Three item classes share one base, which keeps the sale config, the tracking origin and the
 * group name in protected fields and lends them click tracking. Populate is not virtual and takes
 * the same input for all three, while Refresh is pure virtual, so each class decides for itself
 * what the item shows. The chain step stands apart: it derives from the icon-and-label widget
 * directly and is told its place in the chain by two indices.
 */
#pragma once

#include "ui/widgets/IconAndLabelBehaviour.h"

namespace landslide
{
struct GameSaleItemConfig;
struct IAPBundleConfig;
struct IAPPurchase;

// One step of a chain.
class GameSalesProgressGridItem : public IconAndLabelBehaviour
{
public:
    static constexpr const char* FILLED_ICON = "EpicPointsFilled";
    static constexpr const char* EMPTY_ICON = "EpicPointsEmpty";

    void Populate(const std::string& saleChainName, int saleIndex, int activeIndex);

private:
    void Bind(Binder& binder) override;

    float activeScale = 1;
    float inactiveScale = 1;
    Color activeColor;
};

// One item of a sale.
class GameSalesGridItemBase : public IconAndLabelBehaviour
{
public:
    // The group is the chain or the pool that the sale belongs to.
    void Populate(const GameSaleItemConfig& saleItemConfig, std::string trackingOrigin, std::string groupName);
    virtual void Refresh() = 0;

protected:
    void TrackClick(std::string_view subElement, std::string_view content) const;

    // Null until a sale is given. A plain pointer keeps nothing alive, so the config must outlive
    // the item.
    const GameSaleItemConfig* m_saleItemConfig = nullptr;
    std::string m_trackingOrigin;
    std::string m_groupName;
};

class GameSalesGridItemIAP : public GameSalesGridItemBase
{
public:
    void Refresh() override;
    void OnBuyClick();
    void OnPurchaseComplete(const IAPPurchase& purchase);

private:
    void Bind(Binder& binder) override;
    void ShowBundle(const IAPBundleConfig& bundle);

    Button buyButton;
    Image buyButtonIcon;
    Label buyButtonLabel;
    Widget alreadyBoughtLabel;
    Label title;
    // Null while no bundle is set, so code that reads it has to check first.
    const IAPBundleConfig* m_activeBundle = nullptr;
};

class GameSalesGridItemShop : public GameSalesGridItemBase
{
public:
    void Refresh() override;
    void OnShopClick();

private:
    void Bind(Binder& binder) override;

    Widget gridItemLayout;
    Template highlightTemplate;
    Label shopLabel;
};

class GameSalesGridItemClaim : public GameSalesGridItemBase
{
public:
    void Refresh() override;
    void OnClaimClick();

private:
    void Bind(Binder& binder) override;

    Button claimButton;
    Image claimIcon;
    Label claimLabel;
    Widget redDotHolder;
    Widget alreadyClaimedLabel;
};
}
