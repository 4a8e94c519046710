#pragma once

#include "engine/resources/Assets.h"
#include "shop/catalogue/ShopConfig.h"
#include "shop/views/PurchasableGridItem.h"

namespace landslide
{
// A row of the shop: one item, its price and its buy button.
class ShopGridItem : public PurchasableGridItem
{
public:
    static constexpr float SPRITE_ICON_DELAY_MIN = 8;
    static constexpr float SPRITE_ICON_DELAY_MAX = 24;

    std::string GetUniqueName() const override { return "ShopGridItem_" + GetName(); }
    BigInteger GetCostAmount() const override { return costAmount; }
    std::string GetCostType() const override { return costType; }
    std::string GetName() const { return shopItemConfig ? shopItemConfig->name : ""; }
    Button BuyButton() const { return buyButton; }

    virtual void Populate(const ShopItemConfig& item, std::string origin, bool startTimer = false,
                          bool isFeaturedItem = false);
    virtual void UpdateCostTypeAndAmount();
    virtual void Refresh() { RefreshBuyButton(); }
    virtual void RefreshBuyButton();
    // The amount, its icon and its label.
    void RefreshPrice();
    void RefreshCostLabel();
    virtual void OnClick();
    void OnInfoClick() const;
    void OnImpression() const;
    virtual void EnableClick() { m_ignoreBuyClick = false; }
    void RewardApplied() const { OnRewardApplied(); }
    virtual void OnPurchaseComplete(const ShopItemConfig& item, bool success);
    virtual void EnableItem() { view().SetActive(true); }
    virtual void DisableItem() { view().SetActive(false); }
    bool IsEnable() const { return view().IsActive(); }
    virtual void EnableButton(bool interactable) { buyButton.SetInteractable(interactable); }
    // For tutorials, which decide for themselves what can be bought.
    void BlockPurchaseStateRefresh() { blockPurchaseButtonRefresh = true; }
    void UnlockPurchaseStateRefresh() { blockPurchaseButtonRefresh = false; }

    Signal<ShopGridItem&> purchaseCompleteCallbacks;
    // A purchase of this item has been cancelled, refused or paid.
    Signal<> OnRewardApplied;
    Callback<> OnClickCallback;
    // Of a copy that shows another item for a while: a click on it buys that item, which outlives the copy.
    Ref<ShopGridItem> standsFor;
    const ShopItemConfig* shopItemConfig = nullptr;
    std::string costType;
    BigInteger costAmount;

protected:
    void Bind(Binder& binder) override;
    void Awake() override;
    virtual std::string GetIconSpriteName() const;
    virtual void PopulateBackgroundAndIcon();
    void PopulateIcon();
    virtual void PopulateTitleAndDesc();
    // For a purchase that went through, before anybody hears of it.
    virtual void OnPurchased() {}
    const std::string& origin() const { return m_origin; }
    std::string KeyOf(std::string_view prefix) const;
    void ShowDescription(const std::string& key, const Rewards& rewards);

    Label titleLabel;
    Label descriptionLabel;
    Image buyCostIcon;
    Label buyCostLabel;
    Button buyButton;
    bool blockPurchaseButtonRefresh = false;

private:
    void Update() override;
    void RandomizeAnimatedIconDelay();
    void ShowIcon(const std::string& spriteName);
    void RefreshSale();
    void TrackFeatured(std::string_view result) const;

    Image backgroundImage;
    Image headerImage;
    Image staticIcon;
    Widget animatedIconWrapper;
    Widget salePanel;
    Label saleLabel;
    Widget newPanel;
    Button infoButton;
    Widget m_animatedIcon;
    std::string m_iconSpriteName;
    float m_spriteIconDelay = 0;
    std::string m_origin;
    bool m_isFeaturedItem = false;
    bool m_ignoreBuyClick = false;
};

// The base of the rows that show a countdown.
class ShopCountdownGridItem : public ShopGridItem
{
protected:
    void Bind(Binder& binder) override;
    void ShowTimer(bool shown, std::int64_t endTime = 0) const;

private:
    Widget timerPanel;
    Label timerText;
};
}
