/*
 * Shows one shop offer with its title, its message and a row that sells it. Populate stores the
 * offer, then PopulateBottomPanel adds the row from the template that fits the way of paying, and
 * the row draws itself in Refresh. A tap locks the button, tracks the click and starts the
 * purchase; the callback goes through Finish, which draws the row again from the current state.
 * Dialog and row keep only pointers to the offer, so the ShopItemConfig must outlive them both.
 */
#include "liveops/offers/views/OfferPopupDialog.h"

#include "bignum/BigIntegerUtil.h"
#include "core/assets/SpriteManager.h"
#include "core/audio/AudioManager.h"
#include "core/localization/LocalizationManager.h"
#include "economy/resources/ResourceManager.h"
#include "economy/resources/ResourcesConfig.h"
#include "engine/scene/Binder.h"
#include "liveops/events/UserEventManager.h"
#include "rules/prerequisites/PrerequisiteHelper.h"
#include "session/analytics/AnalyticsHelper.h"
#include "shop/catalogue/ShopManager.h"
#include "shop/purchases/IAPManager.h"
#include "ui/UIUtil.h"

namespace landslide
{
namespace
{
// The origin given to the purchase itself; the trackingOrigin that comes from outside goes to
// analytics only.
constexpr const char* ORIGIN = "OfferPopup";

// A plain offer of the day has other texts and another picture in each world.
std::string KeyOf(const ShopItemConfig& item, std::string_view prefix, std::string_view name)
{
    const std::string key = fmt::format("{}{}", prefix, name);
    // With the prefix "OfferPopupTitle_" and the name "daily" the key is "OfferPopupTitle_daily";
    // for a fixed-day item under a template named "Moon" it is "Moon_OfferPopupTitle_daily".
    const bool themed = item.type == ShopGridItemType::ShopEventFixedDayGridItem;
    return themed ? UserEventManager::instance().GetActivatedTemplateName() + "_" + key : key;
}
}

void OfferPopupDialog::Bind(Binder& binder)
{
    BaseDialog::Bind(binder);
    BIND_PARTS(binder, saleTitle, salesItemLayout, iapGridItemTemplate, shopGridItemTemplate);
}

void OfferPopupDialog::Populate(const ShopItemConfig& itemConfig, const std::string& trackingOrigin)
{
    // Both are stored before PopulateBottomPanel, which takes no arguments and reads them from the
    // members.
    config = &itemConfig;
    m_trackingOrigin = trackingOrigin;
    SetTitleText(Localize(KeyOf(itemConfig, "OfferPopupTitle_", itemConfig.name)));
    PopulateBottomPanel();
    AnalyticsHelper::TrackNavActionEvent(trackingOrigin, GetTypeName(), "", "impression", itemConfig.name);
}

void OfferPopupDialog::PopulateBottomPanel() const
{
    saleTitle.SetText(Localize(KeyOf(*config, "OfferPopupMessage_", config->name)));
    // Clears the row of an earlier call, so that there is one at most.
    UIUtil::DestroyChildren(salesItemLayout);
    const bool forMoney = config->purchaseType == ShopItemPurchaseType::IAP;
    // An offer paid in another way gets its texts but no row.
    if (!forMoney && config->purchaseType != ShopItemPurchaseType::Resource)
        return;
    // The type asked for is the abstract base, so the template has to carry one of the derived
    // rows; its own Refresh and OnBuyClick then run.
    if (auto* row = UIUtil::AddChildComponent<OfferPopupGridItem>(salesItemLayout, forMoney ? iapGridItemTemplate
                                                                                            : shopGridItemTemplate))
        row->Populate(*config, m_trackingOrigin);
}

void OfferPopupGridItem::Bind(Binder& binder)
{
    IconAndLabelBehaviour::Bind(binder);
    BIND_PARTS(binder, buyButton, buyButtonIcon, buyButtonLabel, alreadyBoughtLabel, titleLabel);
    BIND_HANDLERS(binder, &OfferPopupGridItem::OnBuyClick);
}

void OfferPopupGridItem::Populate(const ShopItemConfig& saleItemConfig, const std::string& trackingOrigin)
{
    m_saleItemConfig = &saleItemConfig;
    m_trackingOrigin = trackingOrigin;
    // Comes after the two members are set, since the rows read the offer in Refresh without
    // testing it for null.
    Refresh();
}

void OfferPopupGridItem::Describe(const std::string& offerName)
{
    titleLabel.SetText(Localize(KeyOf(*m_saleItemConfig, LocalizationPrefix::OFFER_POPUP_TITLE, offerName)));
    SetLabelText(Localize(KeyOf(*m_saleItemConfig, LocalizationPrefix::OFFER_POPUP_DESCRIPTION, offerName)));
    // A description that is empty or only spaces hides the label.
    label.SetActive(!Strings::Trim(labelText()).empty());
    SetIconSprite(SpriteManager::instance().GetSpriteByKey(KeyOf(*m_saleItemConfig, "offer_popup_icon_", offerName)));
}

void OfferPopupGridItem::ShowButton(bool active, const Sprite& currency, const std::string& price) const
{
    buyButton.SetActive(active);
    // Also undoes the lock that OnBuyClick puts on the button, which is why a Refresh is enough to
    // make it usable again.
    buyButton.SetInteractable(active);
    buyButtonIcon.SetSprite(currency);
    buyButtonLabel.SetText(price);
    alreadyBoughtLabel.SetActive(!active);
}

void OfferPopupGridItem::TrackBuyClick(std::string_view kind, std::string_view offerName) const
{
    // Tracked under the dialog's type and not the row's, to go with the impression that the dialog
    // tracks in Populate.
    AnalyticsHelper::TrackNavActionEvent(m_trackingOrigin, TypeName<OfferPopupDialog>(), kind, "clicked", offerName);
}

void OfferPopupGridItem::Finish()
{
    AudioManager::instance().Play("purchase_upgrade");
    Refresh();
}

const IAPBundleConfig* OfferPopupGridItemIAP::GetActiveIAPBundle(const ShopItemConfig& saleItemConfig) const
{
    const IAPBundleConfig* bundle = IAPManager::instance().GetBundleConfig(saleItemConfig.iapBundleName);
    if (!bundle)
        Log::Warning("{}: Unable to find iap bundle {}", GetTypeName(), saleItemConfig.iapBundleName);
    // An unknown bundle is only logged; the result is then null whatever IsBundleActive says.
    return IAPManager::instance().IsBundleActive(bundle) ? bundle : nullptr;
}

const IAPBundleConfig* OfferPopupGridItemIAP::GetPurchasedIAPBundle(const ShopItemConfig& saleItemConfig)
{
    const IAPBundleConfig* bundle = IAPManager::instance().GetBundleConfig(saleItemConfig.iapBundleName);
    return IAPManager::instance().HasPurchasedBundle(bundle) ? bundle : nullptr;
}

void OfferPopupGridItemIAP::Refresh()
{
    const IAPBundleConfig* active = GetActiveIAPBundle(*m_saleItemConfig);
    // A bundle already bought serves for the texts alone, so that the row still says what it was
    // while the button gives way to the label. With neither bundle the texts stay as they were.
    if (const IAPBundleConfig* bundle = active ? active : GetPurchasedIAPBundle(*m_saleItemConfig))
        Describe(bundle->name);
    // The pointer doubles as the flag. When no bundle is active, the icon and the price are asked
    // for with null as well.
    ShowButton(active, IAPManager::instance().GetPriceIcon(active),
               IAPManager::instance().GetFormattedProductPrice(active));
}

void OfferPopupGridItemIAP::OnBuyClick()
{
    // Asked again at the tap, since the bundle may have stopped being active after the last
    // Refresh.
    const IAPBundleConfig* bundle = GetActiveIAPBundle(*m_saleItemConfig);
    if (!bundle)
        return;
    buyButton.SetInteractable(false);
    TrackBuyClick("PurchaseIAP", bundle->name);
    // On false the button is released at once by Refresh; otherwise it stays locked until
    // OnPurchaseComplete.
    if (!IAPManager::instance().Purchase(bundle->name, ORIGIN, {this, &OfferPopupGridItemIAP::OnPurchaseComplete}))
        Refresh();
}

// A purchase that is cancelled has no callback.
void OfferPopupGridItemShop::Start()
{
    // The argument is not looked at: a release of any purchase draws the row again, and with that
    // unlocks the button.
    ShopManager::instance().onPurchaseReleased.Add(this, [this](const std::string&) { Refresh(); });
}

void OfferPopupGridItemShop::Refresh()
{
    Describe(m_saleItemConfig->name);
    // Only the prerequisites decide between the button and the label; whether the player can pay
    // shows in the dimming alone.
    ShowButton(PrerequisiteHelper::CheckPrerequisites(m_saleItemConfig->prereqs),
               SpriteManager::instance().GetResourceIcon(m_saleItemConfig->resourceType),
               BigIntegerUtil::Abbreviate(m_saleItemConfig->GetCurrentResourceCost()));
    ShowReach();
}

// A price out of reach looks so; a tap still says what is missing.
void OfferPopupGridItemShop::ShowReach() const
{
    // Update calls this too, and may do so before Populate has set the offer.
    if (m_saleItemConfig)
        buyButton.Set("dimmed", !ResourceManager::instance().HasResourceAmount(
                                    m_saleItemConfig->resourceType, m_saleItemConfig->GetCurrentResourceCost()));
}

void OfferPopupGridItemShop::OnBuyClick()
{
    // The prerequisites are the only thing that stops a tap here; a price out of reach still goes
    // on to PurchaseShopItem.
    if (!PrerequisiteHelper::CheckPrerequisites(m_saleItemConfig->prereqs))
        return;
    buyButton.SetInteractable(false);
    TrackBuyClick(ORIGIN, m_saleItemConfig->name);
    ShopManager::instance().PurchaseShopItem(*m_saleItemConfig, ORIGIN,
                                             {this, &OfferPopupGridItemShop::OnPurchaseComplete});
}
}
