#pragma once

#include "ui/dialogs/BaseDialog.h"

namespace landslide
{
class ShopFreeDailyItem;
struct ShopItemConfig;

// Shows what the free box may hold, and hands it out once in each cooldown.
class FreeShopPullDialog : public BaseDialog
{
public:
    struct Events
    {
        static inline Signal<> onClaim;

        static void OnClaim() { onClaim(); }
    };

    void Populate(const ShopItemConfig& shopItemConfig, ShopFreeDailyItem* gridItem, bool mustBeClosed);
    void PopulateItemsInBox();
    void ClaimBox();

    Button claimButton;

private:
    void Bind(Binder& binder) override;
    void Update() override;

    Label infoLabel;
    Widget gridItemLayout;
    Template gridItemTemplate;
    Label timerLabel;
    const ShopItemConfig* m_shopItemConfig = nullptr;
    Ref<ShopFreeDailyItem> m_gridItem;
};
}
