/*
 * Implements the progress tiles and the three kinds of item row in the sales dialog: bundle, shop
 * and claim. Populate on the shared base stores the item and the tracking texts, then calls
 * Refresh, which each kind overrides to draw its state. Click handlers act through the managers
 * and report the click; buying and claiming refresh the row so that it shows the new state. A row
 * holds only a pointer to its item, so Populate must come before a Refresh or a click.
 */
#include "shop/sales/views/GameSalesGridItems.h"

#include "core/assets/SpriteManager.h"
#include "core/audio/AudioManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/text/StringUtil.h"
#include "engine/scene/Binder.h"
#include "liveops/events/UserEventManager.h"
#include "rules/rewards/RewardHelper.h"
#include "session/analytics/AnalyticsHelper.h"
#include "shop/purchases/IAPManager.h"
#include "shop/sales/GameSalesManager.h"
#include "ui/UIUtil.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/shell/DialogGrid.h"

namespace landslide
{
namespace
{
// A locked feature explains itself in a dialog. If it is unlocked but no schedule is eligible,
// nothing happens.
void GoToEvent()
{
    const UserEventManager& events = UserEventManager::instance();
    if (!events.IsUnlocked())
        events.DisplayFeatureLockedDialog();
    else if (const UserEventScheduleConfig* schedule = events.GetEligibleScheduleConfig())
        GameManager::Run(&GameManager::SwitchModeToUserEvent, schedule->name);
}

// Bundle names and shop highlights share one set of icons and descriptions, so both kinds of row
// come through here.
void ShowOffer(IconAndLabelBehaviour& tile, std::string_view name)
{
    tile.SetIconSprite(SpriteManager::instance().GetGameSaleIcon(name));
    tile.SetLabelText(LocalizationManager::instance().GetGameSaleDescription(name));
}
}

void GameSalesProgressGridItem::Bind(Binder& binder)
{
    IconAndLabelBehaviour::Bind(binder);
    BIND_VALUES(binder, activeScale, inactiveScale, activeColor);
}

void GameSalesProgressGridItem::Populate(const std::string& saleChainName, int saleIndex, int activeIndex)
{
    // Steps up to and including the active one are filled. With active index 1 of three, tiles 0
    // and 1 are filled and tile 2 is empty; only tile 1 takes the active scale and colour.
    SetIconSprite(SpriteManager::instance().GetSpriteByKey(activeIndex < saleIndex ? EMPTY_ICON : FILLED_ICON));
    icon.SetScale(saleIndex == activeIndex ? activeScale : inactiveScale);
    // There is no branch to restore the colour, so a tile must not be reused for another step; the
    // dialog builds new ones each time.
    if (saleIndex == activeIndex)
        SetLabelColor(activeColor);
    // Indexes start at 0 and the player counts from 1.
    SetLabelText(Localize("GameSaleChainProgress_" + saleChainName,
                          {{"progress", StringUtil::AddCommasAtThousands(saleIndex + 1)}}));
}

void GameSalesGridItemBase::Populate(const GameSaleItemConfig& saleItemConfig, std::string trackingOrigin,
                                     std::string groupName)
{
    // Set before Refresh, which dereferences it.
    m_saleItemConfig = &saleItemConfig;
    m_trackingOrigin = std::move(trackingOrigin);
    m_groupName = std::move(groupName);
    Refresh();
}

void GameSalesGridItemBase::TrackClick(std::string_view subElement, std::string_view content) const
{
    AnalyticsHelper::TrackNavActionEvent(m_trackingOrigin, "GameSalesDialog", subElement,
                                         AnalyticsHelper::NAV_ACTION_CLICKED, content);
}

void GameSalesGridItemIAP::Bind(Binder& binder)
{
    IconAndLabelBehaviour::Bind(binder);
    BIND_PARTS(binder, buyButton, buyButtonIcon, buyButtonLabel, alreadyBoughtLabel, title);
    BIND_HANDLERS(binder, &GameSalesGridItemIAP::OnBuyClick);
}

void GameSalesGridItemIAP::Refresh()
{
    const GameSalesManager& sales = GameSalesManager::instance();
    // Looked up on every Refresh and kept for the click, so the button buys the bundle whose price
    // is on display.
    m_activeBundle = sales.GetActiveIAPBundle(*m_saleItemConfig);
    const bool active = m_activeBundle != nullptr;
    // With nothing left to buy, the row shows the first purchased bundle instead. If there is none
    // either, the texts and icons stay as they were.
    if (const IAPBundleConfig* target = active ? m_activeBundle : sales.GetPurchasedIAPBundle(*m_saleItemConfig))
        ShowBundle(*target);
    buyButton.SetActive(active);
    buyButton.SetInteractable(active);
    alreadyBoughtLabel.SetActive(!active);
    // Layouts may lack the already bought label. With it, title and description give way to it
    // once nothing is active; without it, the title stays and the description shows unless its
    // text is blank. ShowBundle must run earlier, as it sets that text.
    title.SetActive(active || !alreadyBoughtLabel);
    label.SetActive(alreadyBoughtLabel ? active : !Strings::Trim(labelText()).empty());
}

void GameSalesGridItemIAP::ShowBundle(const IAPBundleConfig& bundle)
{
    ShowOffer(*this, bundle.name);
    title.SetText(LocalizationManager::instance().GetOfferPopupTitle(bundle.name));
    buyButtonIcon.SetSprite(IAPManager::instance().GetPriceIcon(&bundle));
    buyButtonLabel.SetText(IAPManager::instance().GetFormattedProductPrice(&bundle));
}

void GameSalesGridItemIAP::OnBuyClick()
{
    // A local copy, because the Refresh below can replace or clear m_activeBundle before the name
    // is used for tracking.
    const IAPBundleConfig* bundle = m_activeBundle;
    if (!bundle)
        return;
    // Blocks a second tap while the purchase is under way. If Purchase returns false, Refresh
    // turns the button on again, provided a bundle is still active.
    buyButton.SetInteractable(false);
    if (!IAPManager::instance().Purchase(bundle->name, "GameSales", {this, &GameSalesGridItemIAP::OnPurchaseComplete}))
        Refresh();
    // Reported whether or not the purchase could be started.
    TrackClick("PurchaseIAP", m_groupName + ";" + bundle->name);
}

void GameSalesGridItemIAP::OnPurchaseComplete(const IAPPurchase&)
{
    AudioManager::instance().Play("purchase_upgrade");
    // Looks the bundles up again, so the row moves on to the next active one or to the already
    // bought label.
    Refresh();
}

void GameSalesGridItemShop::Bind(Binder& binder)
{
    IconAndLabelBehaviour::Bind(binder);
    BIND_PARTS(binder, gridItemLayout, highlightTemplate, shopLabel);
    BIND_HANDLERS(binder, &GameSalesGridItemShop::OnShopClick);
}

void GameSalesGridItemShop::Refresh()
{
    // Cleared first, or each Refresh would add another set of tiles.
    UIUtil::DestroyChildren(gridItemLayout);
    for (const std::string& highlight : m_saleItemConfig->shopHighlights)
        if (auto* tile = UIUtil::AddChildComponent<IconAndLabelBehaviour>(gridItemLayout, highlightTemplate))
            ShowOffer(*tile, highlight);
    const GameSaleItemAction action = m_saleItemConfig->action;
    // The enum name doubles as the localization key, so renaming a value, such as GoToShop, also
    // changes the text looked up and the name tracked.
    shopLabel.SetText(action == GameSaleItemAction::None ? "" : Localize(EnumName(action)));
}

void GameSalesGridItemShop::OnShopClick()
{
    // Copied before the dialog closes, since closing may destroy this row. Nothing below that call
    // may touch its members, which is also why the click is tracked first.
    const GameSaleItemAction action = m_saleItemConfig->action;
    TrackClick(EnumName(action), m_saleItemConfig->GetTrackingContext());
    DialogManager::instance().CloseActiveDialog();
    // An item whose action is None just closes the dialog.
    if (action == GameSaleItemAction::GoToEvent)
        GoToEvent();
    else if (action == GameSaleItemAction::GoToShop && DialogGrid::instance)
        DialogGrid::instance->ShowIndex(MainPage::SHOP, true);
}

void GameSalesGridItemClaim::Bind(Binder& binder)
{
    IconAndLabelBehaviour::Bind(binder);
    BIND_PARTS(binder, claimButton, claimIcon, claimLabel, redDotHolder, alreadyClaimedLabel);
    BIND_HANDLERS(binder, &GameSalesGridItemClaim::OnClaimClick);
}

void GameSalesGridItemClaim::Refresh()
{
    // Without a reward the texts and the icon keep what the template gave them.
    if (const RewardConfig* reward = GameSalesManager::GetRewardToDisplay(*m_saleItemConfig))
    {
        const std::string amount = RewardHelper::LocalizeRewardAmount(*reward);
        SetLabelText(
            Localize("GameSaleClaimReward", {{"name", RewardHelper::LocalizeRewardName(*reward)}, {"amount", amount}}));
        claimIcon.SetSprite(RewardHelper::GetRewardIcon(*reward));
        claimLabel.SetText(amount);
    }
    // One answer drives all three parts, so the button and its dot never appear together with the
    // already claimed label.
    const bool claimable = GameSalesManager::CanClaimRewards(*m_saleItemConfig);
    claimButton.SetActive(claimable);
    UIUtil::SetNotificationDotVisibility(redDotHolder, claimable);
    alreadyClaimedLabel.SetActive(!claimable);
}

void GameSalesGridItemClaim::OnClaimClick()
{
    // ClaimRewards checks the item again and returns false if it grants nothing. After a grant the
    // counter is 1, so Refresh replaces the button with the label.
    if (GameSalesManager::instance().ClaimRewards(*m_saleItemConfig))
        Refresh();
    // Sent for a refused claim as well, since it records the click and not the grant.
    TrackClick("ClaimReward", m_saleItemConfig->GetTrackingContext());
}
}
