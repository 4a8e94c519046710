/*
 * Loads the sales config, keeps track of the chain whose sale is on, grants free rewards and opens
 * the sales dialog as an interstitial. PreInitialize loads the config and links the chains' items,
 * Initialize makes the first selection, and Update repeats it at an interval. The interstitial
 * tries the active chain first and then the surfacing pool, with the times of the last showings
 * kept in two user timers. Selections are pointers into the shared config, so they must be cleared
 * before it is replaced.
 */
#include "shop/sales/GameSalesManager.h"

#include "core/config/ConfigManager.h"
#include "core/time/TimeManager.h"
#include "engine/time/Time.h"
#include "rules/prerequisites/PrerequisiteHelper.h"
#include "rules/rewards/RewardHelper.h"
#include "session/SessionManager.h"
#include "session/analytics/AnalyticsHelper.h"
#include "session/user/UserManager.h"
#include "shop/purchases/IAPManager.h"
#include "shop/sales/views/GameSalesDialog.h"
#include "tutorials/TutorialManager.h"
#include "ui/dialogs/DialogManager.h"

namespace landslide
{
namespace
{
constexpr const char* INTERSTITIAL_SEEN = "ShopInterstitialSeen";
constexpr const char* SURFACING_SEEN = "SurfacingInterstitialSeen";

// Tries the names in config order and returns the first bundle that the given IAPManager check
// accepts. Unknown names are logged and passed over, so one bad entry does not hide those after
// it.
const IAPBundleConfig* FirstBundle(const GameSaleItemConfig& item,
                                   bool (IAPManager::*wanted)(const IAPBundleConfig*) const)
{
    const IAPManager& purchases = IAPManager::instance();
    for (const std::string& name : item.iapBundles)
        if (const IAPBundleConfig* bundle = purchases.GetBundleConfig(name); !bundle)
            Log::Warning("GameSalesManager: Unable to find iap bundle {}", name);
        else if ((purchases.*wanted)(bundle))
            return bundle;
    return nullptr;
}

// An empty text means the claim may go ahead. The parent is tested before the counter because an
// item without one has an empty key.
std::string_view ReasonNotToClaim(const GameSaleItemConfig& item)
{
    if (item.claimableRewards.empty())
        return "reward is empty.";
    if (!item.parent)
        return "claim counter key is null.";
    return UserManager::instance().GetCounter(item.GetClaimRewardCounterKey()) >= 1 ? "reward already claimed." : "";
}

// Must use the same game mode as the read in IsDue, or the cooldown would not see it.
void MarkSeen(std::string_view timer)
{
    UserManager::instance().SetTimer(timer, ServerTime(), GameMode::Default);
}
}

Task GameSalesManager::PreInitialize()
{
    // Both hold pointers into the old config, which the assignment below may free.
    gameSaleConfigsByName.clear();
    activeSaleChain = nullptr;
    config = ConfigManager::GetConfig<GameSalesConfig>("config", "game_sales");
    // With no config the manager stays loaded but IsEnabled is false.
    if (config)
        for (GameSaleChainConfig& chain : config->saleChains)
            Index(chain);
    co_await NextFrame();
}

// Runs for chains only. Surfacing sales are neither found by name nor linked, so their items have
// no claim key and cannot be claimed.
void GameSalesManager::Index(GameSaleChainConfig& chain)
{
    for (GameSaleConfig& sale : chain.sales)
    {
        for (int position = 0; GameSaleItemConfig & item : sale.saleItems)
            item.Initialize(chain, sale, position++);
        // If two sales share a name, the later one replaces the earlier in the lookup.
        gameSaleConfigsByName[sale.name] = &sale;
    }
}

Task GameSalesManager::Initialize()
{
    if (WarnIfInitialized())
        co_return;
    UpdateActiveSaleChain();
    if (config)
        config->surfacingSales.UpdateActiveSales();
    m_intervalTimer = 0;
    initialized = true;
    co_await NextFrame();
}

void GameSalesManager::Update()
{
    // The selection is repeated because prerequisites can start or stop passing while the game
    // runs.
    if (IsRunning() && Time::Elapsed(m_intervalTimer, UPDATE_INTERVAL))
        UpdateActiveSaleChain();
}

bool GameSalesManager::IsEnabled() const
{
    return config && PrerequisiteHelper::CheckPrerequisites(config->prereqs);
}

void GameSalesManager::UpdateActiveSaleChain()
{
    // Cleared first, so that being disabled or finding nothing leaves no chain selected.
    activeSaleChain = nullptr;
    if (!IsEnabled())
        return;
    for (GameSaleChainConfig& chain : config->saleChains)
    {
        chain.UpdateActiveSale();
        if (chain.activeSale)
        {
            // Set only when the chain has an active sale, which lets other code dereference
            // activeSale without a test. Chains after this one are not updated, so their
            // activeSale may date from an earlier pass.
            activeSaleChain = &chain;
            return;
        }
    }
}

const IAPBundleConfig* GameSalesManager::GetActiveIAPBundle(const GameSaleItemConfig& item) const
{
    return FirstBundle(item, &IAPManager::IsBundleActive);
}

const IAPBundleConfig* GameSalesManager::GetPurchasedIAPBundle(const GameSaleItemConfig& item) const
{
    return FirstBundle(item, &IAPManager::HasPurchasedBundle);
}

bool GameSalesManager::HasClaimableRewards() const
{
    return activeSaleChain && std::ranges::any_of(activeSaleChain->activeSale->saleItems, CanClaimRewards);
}

const RewardConfig* GameSalesManager::GetRewardToDisplay(const GameSaleItemConfig& item)
{
    // Only the first reward is displayed, though a claim grants the whole list.
    return item.claimableRewards.empty() ? nullptr : &item.claimableRewards.front();
}

bool GameSalesManager::CanClaimRewards(const GameSaleItemConfig& item)
{
    return ReasonNotToClaim(item).empty();
}

bool GameSalesManager::ClaimRewards(const GameSaleItemConfig& item)
{
    // Checked again here rather than trusting the button: after one claim the counter is 1, so a
    // second call is refused and pays nothing.
    if (const std::string_view reason = ReasonNotToClaim(item); !reason.empty())
    {
        Log::Warning("{}: Unable to claim reward, {}", GetTypeName(), reason);
        return false;
    }
    EconomyAnalyticsEvent record("GameSales", RewardHelper::SummarizeRewards(item.claimableRewards),
                                 item.GetTrackingContext());
    // The counter and the rewards are both changed before SaveUser, so that one save covers the
    // two together.
    UserManager::instance().SetCounter(item.GetClaimRewardCounterKey(), 1);
    RewardHelper::ApplyRewards(item.claimableRewards);
    SessionManager::instance().SaveUser();
    AnalyticsHelper::TrackEvent(record);
    return true;
}

bool GameSalesManager::HasSomethingToOffer(const GameSaleItemConfig& item) const
{
    if (item.type == GameSaleItemType::IAP)
        return GetActiveIAPBundle(item) != nullptr;
    if (item.type == GameSaleItemType::Claim)
        return CanClaimRewards(item);
    if (item.type != GameSaleItemType::Shop)
        Log::Warning("Unsupported GameSaleItemType {}, showing interstitial anyway.", EnumName(item.type));
    // A shop item counts as an offer whatever its state, so a sale that has one is held back only
    // by its cooldown.
    return true;
}

bool GameSalesManager::IsDue(const GameSaleConfig& sale, std::string_view seenTimer) const
{
    // The flag decides, not the value: an override of 0 replaces the general cooldown and means no
    // wait.
    const int cooldown = sale.overrideCooldown ? sale.interstitialCooldownOverride : config->interstitialCooldown;
    // The moment itself counts: a sale seen at 1000 with a cooldown of 300 is due from 1300 on.
    // The sum saturates so that a huge cooldown cannot wrap round into the past.
    return std::ranges::any_of(sale.saleItems, [this](const auto& item) { return HasSomethingToOffer(item); }) &&
           ServerTime() >=
               SaturatedTimeSum(UserManager::instance().GetTimer(seenTimer, 0, GameMode::Default), cooldown);
}

GameSalesDialog* GameSalesManager::TryShowGameSalesDialogAsInterstitial(const std::string& trackingOrigin)
{
    // IsEnabled also guarantees a config, which IsDue and TryShowSurfacingSale dereference without
    // testing.
    if (!IsEnabled() || !TutorialManager::instance().IsFTUEFinished())
        return nullptr;
    // An active chain that is still cooling down does not block the pool; the surfacing sale gets
    // its chance then.
    const bool chainIsDue = activeSaleChain && IsDue(*activeSaleChain->activeSale, INTERSTITIAL_SEEN);
    GameSalesDialog* dialog = chainIsDue ? DialogManager::Open<GameSalesDialog>(*activeSaleChain, trackingOrigin)
                                         : TryShowSurfacingSale(trackingOrigin);
    // Set for a surfacing sale too, so that one also restarts the wait for chains. A chain's
    // dialog leaves the surfacing timer alone.
    if (dialog)
        MarkSeen(INTERSTITIAL_SEEN);
    return dialog;
}

GameSalesDialog* GameSalesManager::TryShowSurfacingSale(const std::string& trackingOrigin)
{
    SurfacingSaleConfig& pool = config->surfacingSales;
    // The list may be old, since Update does not refresh it.
    pool.UpdateActiveSales();
    if (pool.activeSales.empty())
        return nullptr;
    // Starts the round again once the index has run out. The list is not empty here, so the sale
    // dereferenced below exists.
    if (!pool.GetCurrentSale())
        pool.SetCurrentIndex(0);
    auto* dialog = IsDue(*pool.GetCurrentSale(), SURFACING_SEEN)
                       ? DialogManager::Open<GameSalesDialog>(pool, trackingOrigin)
                       : nullptr;
    if (dialog)
    {
        // Moves on only after a dialog has opened, so a sale held back by its cooldown keeps its
        // turn. With two active sales, index 1 becomes 2, and the next call resets it to 0.
        pool.SetCurrentIndex(pool.GetCurrentIndex() + 1);
        MarkSeen(SURFACING_SEEN);
    }
    return dialog;
}
}
