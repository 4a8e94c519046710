#pragma once

#include "ui/dialogs/BaseDialog.h"
#include "ui/dialogs/IEnumeratorPopulate.h"

namespace landslide
{
class Carousel;
class ShopEventFixedDayGridItem;
class ShopGridItem;
class ShopScalableGridItem;
struct ShopItemConfig;

// The shop's page: the featured items, and below them a row for each item, shown while that is on offer.
class ShopDialog : public BaseDialog, public IEnumeratorPopulate
{
public:
    using Rows = std::vector<Ref<ShopGridItem>>;

    static constexpr float REFRESH_INTERVAL = 1;
    static constexpr const char* GOLD_SHOP_ITEM = "IAPBundle_premium_999";
    static inline Ref<ShopDialog> instance;

    Task Populate() override;
    void OnImpression() override;
    void RefreshShopContent();
    void RefreshGridItems();

    const Rows& GetShopGridItems() const { return m_shopGridItems; }
    ShopGridItem* GetShopGridItemByName(std::string_view name) const;
    ShopScalableGridItem* GetShopScalableGridItemByName(std::string_view name) const;
    ShopEventFixedDayGridItem* GetShopEventFixedDayGridItemByName(std::string_view name) const;
    bool HaveNewShopGridItems() const;

    // Without an item, to the gold.
    void ScrollTo(const ShopItemConfig* item = nullptr);
    void ScrollToPos(float distanceFromTop) const;
    void TogglePurchaseState(bool state, bool blockBuyButtonRefresh,
                             const std::vector<const ShopItemConfig*>& exceptions = {});

    Widget itemsGridLayout;
    ScrollView scroll;
    // Shown instead of the Gold for sale while the store cannot sell.
    Widget checkoutUnavailable;
    Rows activeShopGridItems;

private:
    void Bind(Binder& binder) override;
    void Awake() override;
    void Update() override;
    void PopulateCarousel();
    void NewPopulateShopItems();
    ShopGridItem* AddRow(const Template& source, const ShopItemConfig& item, bool featured);
    void OnPageChanged(int index);
    void OnPurchaseComplete(ShopGridItem& row);

    Template m_featuredGridItem;
    Ref<Carousel> carousel;
    Rows m_shopGridItems;
    double lastRefreshTime = 0;
    bool m_lockRefresh = true;
};
}
