#pragma once

#include "rules/prerequisites/Prerequisites.h"
#include "rules/rewards/RewardConfig.h"

namespace landslide
{
struct GameSaleChainConfig;
struct GameSaleConfig;

enum class GameSaleItemType
{
    None,
    IAP,
    Shop,
    Claim,
};
BOOST_DESCRIBE_ENUM(GameSaleItemType, None, IAP, Shop, Claim)

enum class GameSaleItemAction
{
    None,
    GoToShop,
    GoToEvent,
};
BOOST_DESCRIBE_ENUM(GameSaleItemAction, None, GoToShop, GoToEvent)

struct GameSaleItemConfig
{
    // Also warns of what its type needs and it lacks.
    void Initialize(const GameSaleChainConfig& chain, const GameSaleConfig& sale, int position);
    // Both are empty for an item outside the chains.
    std::string GetClaimRewardCounterKey() const;
    std::string GetTrackingContext() const;

    GameSaleItemType type = GameSaleItemType::None;
    GameSaleItemAction action = GameSaleItemAction::None;
    // The first that is active is offered.
    std::vector<std::string> iapBundles;
    std::vector<std::string> shopHighlights;
    Rewards claimableRewards;

    const GameSaleChainConfig* grandparent = nullptr;
    const GameSaleConfig* parent = nullptr;
    int index = 0;
};
BOOST_DESCRIBE_STRUCT(GameSaleItemConfig, (), (type, action, iapBundles, shopHighlights, claimableRewards))

struct GameSaleConfig
{
    // Read on the first request and kept with the record, so that rewriting the timer that anchors the end does not
    // move a deadline the player has already been shown. Another player, loaded by a restart, reads their own.
    std::int64_t GetStartTimestamp() const;
    std::int64_t GetEndTimestamp() const;
    int GetTimeLeftToStart() const;
    int GetTimeLeftToEnd() const;
    // Its prerequisites pass, the timer that gives its end read as that kept end.
    bool IsOn() const;

    std::string name;
    Prerequisites prereqs;
    std::vector<GameSaleItemConfig> saleItems;
    bool overrideCooldown = false;
    int interstitialCooldownOverride = 0;
    std::string bottom_sprite;

    mutable std::optional<std::int64_t> cachedStart;
    mutable std::optional<std::int64_t> cachedEnd;
    mutable std::int64_t cachedFor = 0;

private:
    void ForgetAnotherPlayersTimes() const;
};
BOOST_DESCRIBE_STRUCT(GameSaleConfig, (),
                      (name, prereqs, saleItems, overrideCooldown, interstitialCooldownOverride, bottom_sprite))

struct GameSaleChainConfig
{
    // The last sale whose prerequisites pass is the active one.
    void UpdateActiveSale();
    int GetTotalSaleCount() const { return static_cast<int>(sales.size()); }
    int GetTimeLeftToEnd() const { return sales.empty() ? 0 : sales.back().GetTimeLeftToEnd(); }

    std::string name;
    std::string type;
    std::vector<GameSaleConfig> sales;

    const GameSaleConfig* activeSale = nullptr;
    int activeSaleIndex = 0;
};
BOOST_DESCRIBE_STRUCT(GameSaleChainConfig, (), (name, type, sales))

// Sales that take turns at popping up when no chain's sale does.
struct SurfacingSaleConfig
{
    void UpdateActiveSales();
    int GetCurrentIndex() const;
    void SetCurrentIndex(int value);
    int GetTotalActiveSaleCount() const { return static_cast<int>(activeSales.size()); }
    int GetTotalSaleCount() const { return static_cast<int>(sales.size()); }
    const GameSaleConfig* GetCurrentSale() const;

    std::string name;
    std::vector<GameSaleConfig> sales;

    std::vector<const GameSaleConfig*> activeSales;
};
BOOST_DESCRIBE_STRUCT(SurfacingSaleConfig, (), (name, sales))

struct GameSalesConfig
{
    Prerequisites prereqs;
    int interstitialCooldown = 0;
    // In order of priority.
    std::vector<GameSaleChainConfig> saleChains;
    SurfacingSaleConfig surfacingSales;
};
BOOST_DESCRIBE_STRUCT(GameSalesConfig, (), (prereqs, interstitialCooldown, saleChains, surfacingSales))
}
