/*
 * Fills a shop row from its ShopItemConfig, keeps its price, sale and button current, and carries
 * a tap through to the purchase. Populate stores the config that nearly everything else reads, so
 * it has to run before clicks and refreshes. OnClick hands the item to ShopManager with
 * OnPurchaseComplete as the callback; on success that tells the listeners and refreshes the row.
 * m_ignoreBuyClick turns further taps away while a purchase is under way. The countdown row at the
 * end adds a timer panel that its subclasses drive.
 */
#include "shop/views/ShopGridItem.h"

#include "bignum/BigIntegerUtil.h"
#include "core/assets/ArchetypeManager.h"
#include "core/assets/SpriteManager.h"
#include "core/diagnostics/QualitySettingsHelper.h"
#include "core/localization/LocalizationManager.h"
#include "core/time/TimeManager.h"
#include "core/time/TimeUtil.h"
#include "economy/resources/ResourceManager.h"
#include "engine/scene/Binder.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "liveops/events/UserEventManager.h"
#include "rules/rewards/RewardHelper.h"
#include "session/analytics/AnalyticsHelper.h"
#include "shop/catalogue/ShopManager.h"
#include "shop/purchases/IAPManager.h"
#include "shop/views/Carousel.h"
#include "tutorials/TutorialManager.h"
#include "ui/UIUtil.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/widgets/AnimatorParameterNames.h"

namespace landslide
{
namespace
{
using PurchaseType = ShopItemPurchaseType;

// The others only open a screen, and never report back.
bool ReportsBack(PurchaseType type)
{
    return type == PurchaseType::IAP || type == PurchaseType::Resource || type == PurchaseType::None;
}

// The events' scalable items share their texts, so the part that names the event is dropped.
std::string TextName(const ShopItemConfig& item)
{
    // In an event, a scalable item named "spring_chest" has its cut at 6, loses "spring_" and
    // gives "chest". A name without an underscore is kept whole; npos + 1 would wrap to 0 and
    // leave nothing to replace.
    const std::size_t cut = item.name.find('_');
    const bool shared =
        item.type == ShopGridItemType::ShopScalableGridItem && GameManager::InEvent() && cut != std::string::npos;
    return shared ? Strings::Replace(item.name, item.name.substr(0, cut + 1), "") : item.name;
}
}

void ShopGridItem::Bind(Binder& binder)
{
    PurchasableGridItem::Bind(binder);
    BIND_PARTS(binder, backgroundImage, staticIcon, titleLabel, descriptionLabel, salePanel, saleLabel, newPanel,
               buyCostIcon, buyCostLabel, buyButton, infoButton);
    // A layout may do without these two, which is why ShowIcon tests the wrapper before it uses
    // it.
    BIND_OPTIONAL_PARTS(binder, headerImage, animatedIconWrapper);
    BIND_HANDLERS(binder, &ShopGridItem::OnClick, &ShopGridItem::OnInfoClick);
}

void ShopGridItem::Awake()
{
    PurchasableGridItem::Awake();
    OnRewardApplied.Add(this, &ShopGridItem::EnableClick);
    // A lesson that holds the row keeps its button out of use whatever the price, and the player is told so.
    buyButton.onRefused().Add(this,
                              [this]
                              {
                                  if (blockPurchaseButtonRefresh)
                                      TutorialManager::ExplainHeldButton(buyButton);
                              });
    // Each row hears of each release, so the name picks out the one concerned. It then takes the
    // same RewardApplied step as a finished purchase.
    ShopManager::instance().onPurchaseReleased.Add(this,
                                                   [this](const std::string& name)
                                                   {
                                                       if (name == GetName())
                                                           RewardApplied();
                                                   });
}

void ShopGridItem::Populate(const ShopItemConfig& item, std::string origin, bool, bool isFeaturedItem)
{
    // Set first, because the steps below read it. Only the address is kept, so the config must
    // outlive the row.
    shopItemConfig = &item;
    m_origin = std::move(origin);
    m_isFeaturedItem = isFeaturedItem;
    object().SetName(item.name);
    PopulateBackgroundAndIcon();
    PopulateTitleAndDesc();
    if (item.purchaseType == PurchaseType::UserEventSalesGroup)
        headerImage.SetSprite(SpriteManager::instance().GetSprite("panel_gold_header"));
    // The button shows only when there is a text for OnInfoClick to display.
    infoButton.SetActive(LocalizationManager::instance().HasText("ShopItemInfo_" + item.name));
    newPanel.SetActive(item.isNew);
    RefreshPrice();
    Refresh();
    EnableClick();
}

// Builds the key for a text or an icon. For an event day the template name goes in front: template
// "spring", prefix "shop_icon_" and name "day_3" give "spring_shop_icon_day_3". Other items get
// the prefix and their TextName, as in "ShopItemName_chest".
std::string ShopGridItem::KeyOf(std::string_view prefix) const
{
    if (shopItemConfig->type == ShopGridItemType::ShopEventFixedDayGridItem)
        return fmt::format("{}_{}{}", UserEventManager::instance().GetEligibleTemplateName(), prefix, GetName());
    return std::string(prefix) + TextName(*shopItemConfig);
}

std::string ShopGridItem::GetIconSpriteName() const
{
    return SpriteManager::instance().GetSpriteName(KeyOf("shop_icon_"));
}

void ShopGridItem::PopulateBackgroundAndIcon()
{
    SpriteManager& sprites = SpriteManager::instance();
    const UserEventManager& events = UserEventManager::instance();
    // An item's own background beats the event's. With no event active, GetShopBackground is asked
    // even for an item that has none of its own.
    const bool own = sprites.HasShopBackground(GetName()) || !events.HasActivatedEvent();
    backgroundImage.SetSprite(own ? sprites.GetShopBackground(GetName())
                                  : sprites.GetEventShopBackground(events.GetActivatedTemplateName()));
    PopulateIcon();
}

void ShopGridItem::PopulateIcon()
{
    // The exchange stores the new name and hands back the old one to compare, so the icon is
    // rebuilt only when it changes and a repeated call does not restart its animation. An empty
    // name leaves the present picture alone.
    if (const std::string name = GetIconSpriteName(); !name.empty() && name != std::exchange(m_iconSpriteName, name))
        ShowIcon(name);
}

// A template of the picture's name stands in for it, and fidgets now and then.
void ShopGridItem::ShowIcon(const std::string& spriteName)
{
    // The old widget goes first, since the assignment below overwrites the row's handle to it.
    m_animatedIcon.Destroy();
    const Template animated =
        animatedIconWrapper ? ArchetypeManager::instance().GetArchetype(spriteName, true) : Template();
    m_animatedIcon = animated ? UIUtil::AddChild(animatedIconWrapper, animated) : Widget();
    // Just one of the two pictures shows: the static one steps in when there is no wrapper or no
    // template of that name.
    staticIcon.SetActive(!m_animatedIcon);
    if (m_animatedIcon)
        RandomizeAnimatedIconDelay();
    else
        staticIcon.SetSprite(SpriteManager::instance().GetSprite(spriteName));
}

void ShopGridItem::RandomizeAnimatedIconDelay()
{
    // A new random wait after each fidget keeps the rows from moving in step.
    m_spriteIconDelay = Random::Range(SPRITE_ICON_DELAY_MIN, SPRITE_ICON_DELAY_MAX);
}

void ShopGridItem::Update()
{
    if (!m_animatedIcon || !GameManager::IsReady())
        return;
    m_spriteIconDelay -= Time::DeltaTime();
    if (m_spriteIconDelay > 0)
        return;
    // A low-end device skips the animation, but the wait is still drawn anew below, so the
    // countdown goes on the same way.
    if (!QualitySettingsHelper::IsLowEndDevice())
        m_animatedIcon.FindFirst<Animator>().SetTrigger(AnimatorParameterNames::FIDGET);
    RandomizeAnimatedIconDelay();
}

void ShopGridItem::PopulateTitleAndDesc()
{
    const Rewards* rewards = ShopManager::instance().GetShopItemRewards(*shopItemConfig);
    titleLabel.SetText(Localize(KeyOf("ShopItemName_")));
    // Null rewards count as an empty list, so the description still appears, without a value for
    // the event's resources.
    ShowDescription(KeyOf("ShopItemDescription_"), rewards ? *rewards : Rewards());
}

void ShopGridItem::ShowDescription(const std::string& key, const Rewards& rewards)
{
    // Only event resources give the text a value. Each match replaces the one before, so with
    // several the last is shown.
    Replacements values;
    for (const RewardConfig& reward : rewards)
        if (reward.type == RewardType::Resource &&
            ResourceManager::IsEventResource(RewardHelper::GetResourceRewardType(reward)))
            values = {{"eventResources", RewardHelper::LocalizeReward(reward)}};
    descriptionLabel.SetText(Localize(key, values));
}

void ShopGridItem::UpdateCostTypeAndAmount()
{
    costType = shopItemConfig->resourceType;
    costAmount = shopItemConfig->GetCurrentResourceCost();
}

void ShopGridItem::RefreshPrice()
{
    // The price test, CanPurchase and the cost label depend on these values, so they are brought
    // up to date before anything else.
    UpdateCostTypeAndAmount();
    // A Resource item that costs 0 counts as unpriced: it gets no icon and no dimming, and
    // RefreshCostLabel writes "Free".
    const bool priced = shopItemConfig->purchaseType == PurchaseType::Resource && !costAmount.IsZero();
    buyCostIcon.SetActive(priced);
    if (priced)
        buyCostIcon.SetSprite(SpriteManager::instance().GetResourceIcon(costType));
    // A price out of reach looks so; a tap still tells the player what is missing.
    buyButton.Set("dimmed", priced && !CanPurchase());
    RefreshCostLabel();
    RefreshSale();
}

void ShopGridItem::RefreshCostLabel()
{
    // The order matters. Types with a label of their own come before the zero test, so an IAP item
    // whose costAmount is 0 shows its store price and not "Free". A type that fits no branch keeps
    // the label it had.
    const PurchaseType type = shopItemConfig->purchaseType;
    if (type == PurchaseType::IAP)
        buyCostLabel.SetText(IAPManager::instance().GetFormattedProductPrice(shopItemConfig->iapBundleName));
    else if (type == PurchaseType::SpellGroup)
        buyCostLabel.SetText(Localize("Buy"));
    else if (type == PurchaseType::ContractGroup || type == PurchaseType::UserEventSalesGroup)
        buyCostLabel.SetText(Localize("Enter"));
    else if (type == PurchaseType::OfferWall || costAmount.IsZero())
        buyCostLabel.SetText(Localize("Free"));
    else if (type == PurchaseType::Resource)
        buyCostLabel.SetText((costType == ResourceType::POINTS ? "$" : "") + BigIntegerUtil::Abbreviate(costAmount));
}

void ShopGridItem::RefreshSale()
{
    const bool onSale = shopItemConfig->IsSaleActive();
    // Rounds to a whole percent for the label, so 33.4 shows as 33 and 33.6 as 34.
    const long discount = std::lrint(shopItemConfig->GetSaleDiscountPercent());
    salePanel.SetActive(onSale);
    saleLabel.SetText(onSale ? Localize("ShopItemSale", {{"discount", std::to_string(discount)}}) : "");
}

// The price comes along, because a sale starts and ends without notice.
void ShopGridItem::RefreshBuyButton()
{
    // There is no price to show before Populate has set the config.
    if (!shopItemConfig)
        return;
    RefreshPrice();
    // While the row is held, the price above still updates but the button's enabled state is left
    // alone. Reward limits alone decide that state; a price out of reach only dims the button.
    if (!buyButton)
        Log::Warning("buy button reference null");
    else if (!blockPurchaseButtonRefresh)
        EnableButton(ShopManager::instance().CheckShopItemRewardLimits(*shopItemConfig));
}

void ShopGridItem::OnClick()
{
    // A row that stands for another passes the tap on, so the guard, the purchase and the tracking
    // are those of the row it stands for.
    if (standsFor)
        return standsFor->OnClick();
    // Runs before the guard, so even a tap that is then turned away triggers it.
    OnClickCallback();
    if (m_ignoreBuyClick)
        return Log::Warning("A purchase of this item still in progress");
    // Set before the purchase starts, because the callback might come within the call, and a later
    // assignment would then lock the row again. A type that never reports back, such as
    // SpellGroup, must leave it false, or nothing would end the wait.
    m_ignoreBuyClick = ReportsBack(shopItemConfig->purchaseType);
    ShopManager::instance().PurchaseShopItem(*shopItemConfig, m_origin, {this, &ShopGridItem::OnPurchaseComplete});
    if (!m_isFeaturedItem)
        return;
    if (auto* carousel = object().GetComponentInParent<Carousel>())
        carousel->OnItemClicked();
    TrackFeatured(AnalyticsHelper::NAV_ACTION_CLICKED);
}

void ShopGridItem::OnPurchaseComplete(const ShopItemConfig& item, bool success)
{
    // Comes before the test of success, so that a failed or cancelled purchase also ends the wait
    // and the player can try again.
    RewardApplied();
    if (!success)
        return;
    OnPurchased();
    // Listeners go first; ShopDialog's one saves the user and refreshes the page. The row then
    // refreshes itself, so it is up to date even when no listener does that.
    purchaseCompleteCallbacks(*this);
    Refresh();
    ShopManager::SendShopItemPurchasedPlayerEvent(item);
}

void ShopGridItem::OnInfoClick() const
{
    // Only an event day's title goes through KeyOf, which adds the template name. The body uses
    // the plain name, matching the key that Populate tests for the info button.
    const bool ofEventDay = shopItemConfig->type == ShopGridItemType::ShopEventFixedDayGridItem;
    DialogHelper::DisplayAlert(Localize(ofEventDay ? KeyOf("ShopItemName_") : "ShopItemName_" + GetName()),
                               Localize("ShopItemInfo_" + GetName()));
}

void ShopGridItem::OnImpression() const
{
    TrackFeatured(AnalyticsHelper::NAV_ACTION_IMPRESSION);
}

// Impressions and clicks go out as the same event and differ only in the result.
void ShopGridItem::TrackFeatured(std::string_view result) const
{
    AnalyticsHelper::TrackNavActionEvent(GetTypeName(), "Featured Shop Item", GetName(), result);
}

void ShopCountdownGridItem::Bind(Binder& binder)
{
    ShopGridItem::Bind(binder);
    BIND_PARTS(binder, timerPanel, timerText);
}

// The end time is a moment, not a duration, and it is ignored when the timer is hidden.
void ShopCountdownGridItem::ShowTimer(bool shown, std::int64_t endTime) const
{
    // A layout without either part gets a warning, and the row goes on without a timer.
    if (!timerPanel || !timerText)
        return Log::Warning("Shop Timed Grid Item Empty Reference");
    timerPanel.SetActive(shown);
    if (shown)
        timerText.SetText(TimeUtil::FormatTime(TimeHelper::GetTimeRemainingUntilEvent(endTime), 2));
}
}
