#pragma once

#include "engine/resources/Assets.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Widgets.h"

namespace landslide
{
struct ShopItemConfig;
struct TimeWarpPack;

// Uses a time warp of one pack or, when none is left, sells a new batch of them one by one.
class TimeWarpPackButton : public Component
{
public:
    void Populate(const TimeWarpPack& pack);
    void RefreshPack() const;
    void OnClick();

private:
    void Bind(Binder& binder) override;
    // The Gold may come while the bar is shown.
    void Update() override { ShowReach(); }
    void ShowReach() const;
    int Owned() const;
    void TryToUseWarpPack();
    std::string Quote() const;
    void OnTimeWarpExecuted(bool success) const;
    void TryPurchasePack(bool afterPurchase);
    std::string DescribeStock() const;
    void OnPurchaseComplete(const ShopItemConfig& item, bool success);

    const TimeWarpPack* m_pack = nullptr;
    const ShopItemConfig* m_shopItemConfig = nullptr;
    Widget m_button;
    Widget m_circle;
    Label m_costLabel;
    Label m_amountLabel;
    Image m_buttonImg;
    Label m_periodLabel;
};

// The buttons of a live event's packs; the main game has none.
class TimeWarpPackPanel : public Component
{
public:
    Layout buttonLayout;
    Template buttonTemplate;

private:
    void Bind(Binder& binder) override;
    void Start() override;
};
}
