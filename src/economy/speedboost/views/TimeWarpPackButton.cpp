/*
 * Runs the buttons by which a live event's time warps are used or bought. The panel makes one
 * button for each configured pack in Start and hands it over through Populate, which has to come
 * before the taps, since the other steps read the pack and its shop item unchecked. A tap goes by
 * the stock: with a warp in hand it leads to the confirm dialog, the warp and OnTimeWarpExecuted,
 * otherwise to a purchase and OnPurchaseComplete. Stock and purchase count live in UserManager and
 * ShopManager; the button keeps only pointers to its configs and reads the amounts afresh.
 */
#include "economy/speedboost/views/TimeWarpPackButton.h"

#include "bignum/BigIntegerUtil.h"
#include "core/assets/SpriteManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/time/TimeUtil.h"
#include "economy/idle/IdleManager.h"
#include "economy/resources/ResourceManager.h"
#include "economy/speedboost/InvestmentSpeedBoostManager.h"
#include "engine/scene/Binder.h"
#include "rules/rewards/RewardHelper.h"
#include "session/SessionManager.h"
#include "session/analytics/AnalyticsHelper.h"
#include "session/user/UserManager.h"
#include "shop/catalogue/ShopManager.h"
#include "ui/UIUtil.h"
#include "ui/dialogs/DialogHelper.h"

namespace landslide
{
void TimeWarpPackButton::Bind(Binder& binder)
{
    BIND_PARTS(binder, m_button, m_circle, m_costLabel, m_amountLabel, m_buttonImg, m_periodLabel);
    BIND_HANDLERS(binder, &TimeWarpPackButton::OnClick);
}

void TimeWarpPackButton::Populate(const TimeWarpPack& pack)
{
    // Only the address is kept, so the pack has to outlive the button; the panel passes elements
    // of the manager's own config.
    m_pack = &pack;
    m_shopItemConfig = ShopManager::instance().GetShopItemConfig(pack.name);
    object().SetName(pack.name + "Button");
    // A pack without a shop item stays hidden and leaves before it subscribes, because RefreshPack
    // dereferences the item.
    view().SetActive(m_shopItemConfig != nullptr);
    if (!m_shopItemConfig)
        return Log::Warning("Null ShopItemConfig for TimeWarpPack");
    m_buttonImg.SetSprite(SpriteManager::instance().GetSpriteByKey(pack.name));
    // The hourglasses look alike: each names the income it pays.
    m_periodLabel.SetText(TimeUtil::FormatTime(pack.period, 1));
    RewardHelper::OnTimeWarpPackAdded.Add(this, &TimeWarpPackButton::RefreshPack);
    RefreshPack();
}

int TimeWarpPackButton::Owned() const
{
    // A pack that has no stock entry counts as none owned.
    const TimeWarpPackModel* stock = UserManager::instance().GetTimeWarpPackModel(*m_pack, GameManager::CurrentMode());
    return stock ? stock->amount : 0;
}

// Using up the stock opens the next batch.
void TimeWarpPackButton::RefreshPack() const
{
    const int owned = Owned();
    // Clears the count that TryPurchasePack holds against the limit. With a limit of 5, a player
    // who bought 3 and used them all may buy 5 again, not 2.
    if (owned < 1)
        ShopManager::instance().SetShopItemPurchasedAmount(*m_shopItemConfig, 0);
    m_circle.SetActive(owned >= 1);
    m_button.SetActive(owned < 1);
    m_amountLabel.SetText(std::to_string(owned));
    m_costLabel.SetText(m_shopItemConfig->GetCurrentResourceCost().ToString());
    ShowReach();
}

// A price out of reach looks so; a tap still says what is missing.
void TimeWarpPackButton::ShowReach() const
{
    // Update asks this every frame, even before Populate or for a pack without a shop item, hence
    // the test.
    if (m_shopItemConfig)
        m_button.Set("dimmed", !ResourceManager::instance().HasResourceAmount(
                                   m_shopItemConfig->resourceType, m_shopItemConfig->GetCurrentResourceCost()));
}

void TimeWarpPackButton::OnClick()
{
    InvestmentSpeedBoostManager::instance().TimeWarpPackClicked();
    if (Owned() >= 1)
        TryToUseWarpPack();
    else
        TryPurchasePack(false);
}

std::string TimeWarpPackButton::Quote() const
{
    const IdleManager& idle = IdleManager::instance();
    const int period = m_pack->period;
    const Replacements values{{"timeWarpPack", Localize("TimeWarpPack_" + m_shopItemConfig->name)},
                              {"points", BigIntegerUtil::Abbreviate(idle.CalculateUnattendedPoints(period))},
                              {"waiting", BigIntegerUtil::Abbreviate(idle.CalculatePointsLeftForTap(period))},
                              {"held", BigIntegerUtil::Abbreviate(idle.PointsWaitingForTap())}};
    // The kind of quote is part of the text's key, so every kind needs a text of its own; the same
    // four values are offered to each.
    return Localize("ConfirmMessage_UseTimeWarpFromPack" + idle.TimeWarpQuoteKind(period), values);
}

// What the skip pays moves with the floors while the question stands: the question follows it, and the answer pays what
// it shows.
void TimeWarpPackButton::TryToUseWarpPack()
{
    // Text and kind are worked out together on each call, so that they describe the same moment.
    const auto quote = [this](ConfirmDialog::Quote& shown)
    { shown = {Quote(), IdleManager::instance().TimeWarpQuoteKind(m_pack->period)}; };
    const auto use = [this]
    { InvestmentSpeedBoostManager::ExecuteTimeWarp(m_pack, {this, &TimeWarpPackButton::OnTimeWarpExecuted}); };
    DialogHelper::DisplayFancyConfirm({.acceptButtonCallback = {this, use}, .liveQuote = {this, quote}});
}

void TimeWarpPackButton::OnTimeWarpExecuted(bool success) const
{
    if (success)
    {
        // The warp is taken from the stock only once it has worked; a failed one costs nothing.
        UserManager::instance().RemoveTimeWarp(m_pack, 1, GameManager::CurrentMode());
        AnalyticsHelper::TrackEvent(EconomyAnalyticsEvent("UsedEventTimeWarpPack", std::to_string(m_pack->period),
                                                          "EventTimeWarpPackButtonPressInvestmentPanel"));
    }
    else
        Log::Error("Fail to apply TimeWarpPack");
    // Has to follow the removal: if that was the last warp, this reopens the batch. The save comes
    // after both.
    RefreshPack();
    SessionManager::instance().SaveUserImmediately();
}

// Each purchase of a batch is followed at once by the offer of the next, which says first that it came.
void TimeWarpPackButton::TryPurchasePack(bool afterPurchase)
{
    ShopManager& shop = ShopManager::instance();
    const ShopManager::PurchaseCallback done{this, &TimeWarpPackButton::OnPurchaseComplete};
    const std::string soldOut = Localize("AlertMessage_TimeWarpPackEndPurchase");
    // With a limit of 3, a count of 2 still leads to an offer and a count of 3 to the alert.
    if (shop.GetShopItemPurchasedAmount(*m_shopItemConfig) >= m_pack->maxPurchaseAmount)
        DialogHelper::DisplayFancyAlert(NarratorState::thumbup,
                                        afterPurchase ? DescribeStock() + " " + soldOut : soldOut);
    else if (afterPurchase)
        shop.PurchaseAnother(*m_shopItemConfig, DescribeStock(), "EventTimeWarpPack", done);
    else
        shop.PurchaseShopItem(*m_shopItemConfig, "EventTimeWarpPack", done);
}

std::string TimeWarpPackButton::DescribeStock() const
{
    return Localize("TimeWarpPackBought", {{"count", std::to_string(Owned())},
                                           {"timeWarpPack", Localize("TimeWarpPack_" + m_shopItemConfig->name)}});
}

void TimeWarpPackButton::OnPurchaseComplete(const ShopItemConfig&, bool success)
{
    RefreshPack();
    // Goes round again through TryPurchasePack until the limit is reached or a purchase does not
    // succeed.
    if (success)
        TryPurchasePack(true);
}

void TimeWarpPackPanel::Bind(Binder& binder)
{
    BIND_PARTS(binder, buttonLayout, buttonTemplate);
}

void TimeWarpPackPanel::Start()
{
    const auto& config = InvestmentSpeedBoostManager::instance().config;
    // Outside an event, or without a config, the layout stays empty.
    if (!GameManager::InEvent() || !config)
        return;
    for (const TimeWarpPack& pack : config->timeWarpPacks)
        if (auto* button = UIUtil::AddChildComponent<TimeWarpPackButton>(buttonLayout, buttonTemplate))
            button->Populate(pack);
}
}
