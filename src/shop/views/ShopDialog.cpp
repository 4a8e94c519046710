/*
 * Builds the shop page's rows once the catalogue is ready and keeps them in step with what is on
 * offer. Populate fills the carousel and the list, then RefreshShopContent shows or hides the list
 * rows; that full refresh comes again on a turn to the shop page, a completed purchase or
 * activated bundles. Update adds a lighter, timed refresh for rows of special types while the shop
 * page is selected. m_shopGridItems keeps the list rows for good, while activeShopGridItems is the
 * part on offer and is rebuilt by each full refresh.
 */
#include "shop/views/ShopDialog.h"

#include "core/assets/ArchetypeManager.h"
#include "core/audio/AudioManager.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "session/SessionManager.h"
#include "shop/catalogue/ShopManager.h"
#include "shop/purchases/IAPManager.h"
#include "shop/scalable/ShopScalableGridItem.h"
#include "shop/views/Carousel.h"
#include "shop/views/ShopTimedGridItems.h"
#include "ui/UIUtil.h"
#include "ui/shell/DialogGrid.h"
#include "ui/shell/UIScrollRectSnap.h"

namespace landslide
{
void ShopDialog::Bind(Binder& binder)
{
    BaseDialog::Bind(binder);
    BIND_PARTS(binder, m_featuredGridItem, itemsGridLayout, carousel, scroll, checkoutUnavailable);
}

void ShopDialog::Awake()
{
    if (instance)
        Log::Warning("Multiple ShopDialog instances detected.");
    instance = this;
    if (UIScrollRectSnap* pager = DialogGrid::instance ? DialogGrid::instance->GetScrollRectSnap() : nullptr)
        pager->onIndexChangedCallbacks.Add(this, &ShopDialog::OnPageChanged);
}

Task ShopDialog::Populate()
{
    // The steps below read the catalogue, and RefreshShopContent does nothing before it is
    // initialized, so building waits here.
    co_await Until([] { return ShopManager::instance().initialized; });
    PopulateCarousel();
    NewPopulateShopItems();
    RefreshShopContent();
    IAPManager::instance().onBundlesActivated.Add(this, &ShopDialog::RefreshShopContent);
    // The player may have turned to the shop before it was built: it follows the page that shows now.
    m_lockRefresh = !DialogGrid::instance || DialogGrid::instance->GetSelectedIndex() != MainPage::SHOP;
    co_await NextFrame();
}

// Null when the row cannot show the item.
ShopGridItem* ShopDialog::AddRow(const Template& source, const ShopItemConfig& item, bool featured)
{
    // Featured rows are made under the list's layout too, and PopulateCarousel then hands them to
    // the carousel.
    auto* row = UIUtil::AddChildComponent<ShopGridItem>(itemsGridLayout, source);
    if (!row)
    {
        Log::Warning("Null Shop Grid Item{}", source ? "" : " Prefab");
        return nullptr;
    }
    // A list row starts disabled and waits for RefreshShopContent to enable it if its item is on
    // offer.
    row->DisableItem();
    row->Populate(item, featured ? "FeaturedCarousel" : "ShopDialog", false, featured);
    row->purchaseCompleteCallbacks.Add(this, &ShopDialog::OnPurchaseComplete);
    // A row left without a config is kept out of the lists, because the refresh methods read
    // shopItemConfig without a null test.
    return row->shopItemConfig ? row : nullptr;
}

// Featured rows go to the carousel alone. They never enter m_shopGridItems, so the lookups by
// name, TogglePurchaseState and the timed refresh do not reach them.
void ShopDialog::PopulateCarousel()
{
    if (!carousel)
        return;
    Rows rows;
    for (const ShopItemConfig* item : ShopManager::instance().GetAllFeaturedItemsConfigs())
        if (ShopGridItem* row = AddRow(m_featuredGridItem, *item, true))
            rows.emplace_back(row);
    carousel->Populate(std::move(rows));
}

void ShopDialog::NewPopulateShopItems()
{
    const auto* items = ShopManager::instance().GetShopItemConfigs();
    if (!items)
        return Log::Warning("Shop Items Configs is Null");
    // The row's template is looked up by the enum name of the item's type, so a new type needs an
    // archetype under that name.
    for (const ShopItemConfig& item : *items)
        if (ShopGridItem* row = AddRow(ArchetypeManager::instance().GetArchetype(EnumName(item.type)), item, false))
            m_shopGridItems.emplace_back(row);
}

void ShopDialog::RefreshShopContent()
{
    if (!ShopManager::instance().initialized)
        return;
    activeShopGridItems.clear();
    for (const auto& row : m_shopGridItems)
    {
        // An item with a featureOrder other than 0 stays out of the list even while it is active.
        const bool listed =
            row->shopItemConfig->featureOrder == 0 && ShopManager::instance().IsShopItemActive(*row->shopItemConfig);
        listed ? row->EnableItem() : row->DisableItem();
        if (listed)
            activeShopGridItems.push_back(row);
        // Refresh has to follow the switch above, because a row may settle its visibility itself:
        // ShopFreeDailyItem::Refresh applies its own test, which the switch could otherwise undo.
        row->Refresh();
    }
    if (carousel)
        carousel->RefreshContent();
    checkoutUnavailable.SetActive(IAPManager::instance().IsCheckoutUnavailable());
}

// Plain ShopGridItem rows are skipped here and wait for the next full refresh.
void ShopDialog::RefreshGridItems()
{
    lastRefreshTime = Time::RealTime();
    for (const auto& row : m_shopGridItems)
        if (row->shopItemConfig->type != ShopGridItemType::ShopGridItem)
            row->Refresh();
}

void ShopDialog::Update()
{
    // With an interval of 1, a refresh at 10.0 is followed by another on the first frame past
    // 11.0. A full refresh does not move lastRefreshTime, so it does not put this one off.
    if (!m_lockRefresh && GameManager::IsReady() && Time::RealTime() > lastRefreshTime + REFRESH_INTERVAL)
        RefreshGridItems();
}

void ShopDialog::OnPageChanged(int index)
{
    m_lockRefresh = index != MainPage::SHOP;
    if (!m_lockRefresh)
        RefreshShopContent();
    else if (carousel)
        carousel->OnDeselect();
}

void ShopDialog::OnImpression()
{
    if (carousel)
        carousel->OnImpression();
}

// Hooked to each row by AddRow, featured ones included. The whole page is refreshed, not just the
// row, since one purchase can change what others offer.
void ShopDialog::OnPurchaseComplete(ShopGridItem&)
{
    AudioManager::instance().Play("purchase_upgrade");
    SessionManager::instance().SaveUserImmediately();
    RefreshShopContent();
}

ShopGridItem* ShopDialog::GetShopGridItemByName(std::string_view name) const
{
    const auto found = std::ranges::find(m_shopGridItems, name, [](const auto& row) { return row->GetName(); });
    return found == m_shopGridItems.end() ? nullptr : found->get();
}

ShopScalableGridItem* ShopDialog::GetShopScalableGridItemByName(std::string_view name) const
{
    // The cast of a null pointer is null, so an unknown name and a row of another class both end
    // in the warning.
    auto* row = dynamic_cast<ShopScalableGridItem*>(GetShopGridItemByName(name));
    if (!row)
        Log::Warning("Cant Find a shop scalable grid item with that name");
    return row;
}

ShopEventFixedDayGridItem* ShopDialog::GetShopEventFixedDayGridItemByName(std::string_view name) const
{
    auto* row = dynamic_cast<ShopEventFixedDayGridItem*>(GetShopGridItemByName(name));
    if (!row)
        Log::Warning("Cant Find a shop event fixed day grid item with that name");
    return row;
}

bool ShopDialog::HaveNewShopGridItems() const
{
    return !ShopManager::instance().GetActiveShopItemConfigs(true).empty();
}

void ShopDialog::ScrollTo(const ShopItemConfig* item)
{
    const std::string name = item ? item->name : GOLD_SHOP_ITEM;
    // The search runs from the back, so the last listed row of that name wins.
    const auto row = std::find_if(activeShopGridItems.rbegin(), activeShopGridItems.rend(),
                                  [&](const auto& shown) { return shown->GetName() == name; });
    // An item that is not listed leaves the scroll where it is. The fallback serves only a call
    // without an item, while checkoutUnavailable stands in for the gold.
    if (row != activeShopGridItems.rend())
        StartTask(UIUtil::ScrollToPosition(
            UIUtil::GetTargetHighlightedGridItemPosition((*row)->view(), itemsGridLayout, scroll), scroll));
    else if (!item && checkoutUnavailable.IsActive())
        StartTask(UIUtil::ScrollToPosition(1, scroll));
}

void ShopDialog::ScrollToPos(float distanceFromTop) const
{
    if (!scroll)
        Log::Warning("Null scroll container");
    scroll.Set("contentY", distanceFromTop);
}

void ShopDialog::TogglePurchaseState(bool state, bool blockBuyButtonRefresh,
                                     const std::vector<const ShopItemConfig*>& exceptions)
{
    for (const auto& row : m_shopGridItems)
    {
        // Exceptions match by address, so callers must pass the same config objects that the rows
        // hold, not copies.
        if (std::ranges::count(exceptions, row->shopItemConfig) > 0)
            continue;
        // Without the block, the next refresh can set the button by the item's reward limits
        // again, and the state given here would last only until then.
        blockBuyButtonRefresh ? row->BlockPurchaseStateRefresh() : row->UnlockPurchaseStateRefresh();
        row->EnableButton(state);
    }
}
}
