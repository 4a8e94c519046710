#pragma once

#include "engine/resources/Assets.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Widgets.h"
#include "liveops/sales/UserEventSalesConfig.h"

namespace landslide
{
// The row of one sale. It redraws itself whenever the sale enters a state.
class UserEventSaleGridItem : public Component
{
public:
    virtual void Populate(UserEventSaleConfig& sale);
    virtual void OnButtonClick() = 0;
    UserEventSaleConfig* GetSaleConfig() const { return m_saleConfig; }

    Label textName;
    Label textDescription;
    Label textButton;
    Button buttonSale;
    Label textTimer;
    Widget containerTimer;
    Image imageSaleIcon;

protected:
    void Bind(Binder& binder) override;
    // Fills in what depends on the kind of sale, and tells whether the row is to be seen.
    virtual bool ShowState(UserEventSaleState state) = 0;

private:
    void Update() override;
    void Redraw();

    UserEventSaleConfig* m_saleConfig = nullptr;
    std::optional<int> m_secondsShown;
};

// Its button buys the item that is on offer.
class UserEventDynamicSaleGridItem : public UserEventSaleGridItem
{
public:
    void OnButtonClick() override;

    Image imageTick;
    Image imageResourceIcon;

private:
    void Bind(Binder& binder) override;
    bool ShowState(UserEventSaleState state) override;
    const UserEventSaleItemConfig* ActiveItem() const;

    const UserEventSaleItemConfig* m_itemShown = nullptr;
};

// One rung of a tier sale.
class UserEventTierSaleItemGridItem : public Component
{
public:
    void Populate(UserEventTierSaleConfig& parentSale, const UserEventSaleItemConfig& item);
    void Refresh() const;
    void OnClick() const;

    Button buttonBuy;
    Label textButton;
    Image imageResourceType;
    Label textTier;
    Label textPrereqs;
    Label textDescription;
    Image imageTick;

private:
    void Bind(Binder& binder) override;

    UserEventTierSaleConfig* m_parentSale = nullptr;
    const UserEventSaleItemConfig* m_itemConfig = nullptr;
};

// Its button folds the rungs out and in.
class UserEventTierSaleGridItem : public UserEventSaleGridItem
{
public:
    void Populate(UserEventSaleConfig& sale) override;
    void OnButtonClick() override;
    bool IsSaleItemContainerActive() const { return saleItemsContainer.IsActive(); }

    Layout saleItemsContainer;
    Template tierSaleItemPrefab;

private:
    void Bind(Binder& binder) override;
    bool ShowState(UserEventSaleState state) override;
    void RefreshButtonLabel() const;

    std::vector<Ref<UserEventTierSaleItemGridItem>> m_gridItems;
};
}
