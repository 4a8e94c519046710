/*
 * Declares the manager that owns the sales config and tells the sales screens which chain is on.
 * Screens read the selection through its pointers and inline tests, while the claim and the
 * interstitial change the player's stored counters and timers.
 */
#pragma once

#include "core/lifecycle/FeatureManager.h"
#include "shop/sales/GameSalesConfig.h"

namespace landslide
{
class GameSalesDialog;
struct IAPBundleConfig;

// Decides which limited offer is on, grants its free rewards, and pops it up when the player returns.
class GameSalesManager : public FeatureManager<GameSalesManager>
{
public:
    static constexpr float UPDATE_INTERVAL = 1;

    // Owns what the two members below point to, so neither may be used after it is replaced.
    std::shared_ptr<GameSalesConfig> config;
    // Holds the sales of the chains, not those of the surfacing pool.
    StringMap<const GameSaleConfig*> gameSaleConfigsByName;
    // It always has an active sale.
    const GameSaleChainConfig* activeSaleChain = nullptr;

    Task PreInitialize();
    Task Initialize();

    bool IsEnabled() const;
    void UpdateActiveSaleChain();
    // Says only that a chain is on; the interstitial cooldown plays no part.
    bool CanShowGameSalesDialog() const { return activeSaleChain != nullptr; }
    bool IsSaleActive(std::string_view saleName) const
    {
        return activeSaleChain && activeSaleChain->activeSale->name == saleName;
    }
    const GameSaleConfig* GetGameSaleConfig(std::string_view saleName) const
    {
        return gameSaleConfigsByName.ValueOr(saleName);
    }
    // Looks at the configured pool, not at the active list, so true does not mean that one of its
    // sales is on now.
    bool CanShowSurfacingSales() const { return config && !config->surfacingSales.sales.empty(); }
    const IAPBundleConfig* GetActiveIAPBundle(const GameSaleItemConfig& item) const;
    const IAPBundleConfig* GetPurchasedIAPBundle(const GameSaleItemConfig& item) const;

    bool HasClaimableRewards() const;
    static const RewardConfig* GetRewardToDisplay(const GameSaleItemConfig& item);
    static bool CanClaimRewards(const GameSaleItemConfig& item);
    bool ClaimRewards(const GameSaleItemConfig& item);

    // Returns null when nothing was opened, in which case no timer is marked.
    GameSalesDialog* TryShowGameSalesDialogAsInterstitial(const std::string& trackingOrigin);

private:
    void Update() override;
    void Index(GameSaleChainConfig& chain);
    bool HasSomethingToOffer(const GameSaleItemConfig& item) const;
    // The timer's name is passed in because chains and the surfacing pool each wait on their own.
    bool IsDue(const GameSaleConfig& sale, std::string_view seenTimer) const;
    GameSalesDialog* TryShowSurfacingSale(const std::string& trackingOrigin);

    float m_intervalTimer = 0;
};
}
