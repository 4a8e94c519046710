#pragma once

#include "core/config/ContentRanges.h"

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
inline auto RangesOf(const GameSaleItemConfig*)
{
    return std::tuple{MostEntries(&GameSaleItemConfig::claimableRewards, 100),
                      MostEntries(&GameSaleItemConfig::iapBundles, 100),
                      MostEntries(&GameSaleItemConfig::shopHighlights, 100)};
}

struct GameSaleConfig
{
    // The start is kept from the first request, and the timer that gives the end from the first that finds it
    // started, so that rewriting it does not move a deadline the player has already been shown. Until it starts the
    // sale has no end. Another player, loaded by a restart, reads their own.
    std::int64_t GetStartTimestamp() const;
    std::int64_t GetEndTimestamp() const;
    int GetTimeLeftToStart() const;
    // 0 where there is no end.
    int GetTimeLeftToEnd() const;
    // Its prerequisites pass, the timer that gives its end read as it was kept.
    bool IsOn() const;

    std::string name;
    Prerequisites prereqs;
    std::vector<GameSaleItemConfig> saleItems;
    bool overrideCooldown = false;
    int interstitialCooldownOverride = 0;
    std::string bottom_sprite;

    mutable std::optional<std::int64_t> cachedStart;
    mutable std::int64_t cachedEndTimerStart = 0;
    mutable std::int64_t cachedFor = 0;

private:
    void ForgetAnotherPlayersTimes() const;
    std::int64_t GetEndTimerStart(const Dictionary& timer) const;
};
BOOST_DESCRIBE_STRUCT(GameSaleConfig, (),
                      (name, prereqs, saleItems, overrideCooldown, interstitialCooldownOverride, bottom_sprite))
// A cooldown below zero would never pass.
inline auto RangesOf(const GameSaleConfig*)
{
    return std::tuple{ContentRanges::FromZero(&GameSaleConfig::interstitialCooldownOverride),
                      MostEntries(&GameSaleConfig::saleItems, 100)};
}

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
inline auto RangesOf(const GameSaleChainConfig*)
{
    return std::tuple{MostEntries(&GameSaleChainConfig::sales, 100)};
}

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
inline auto RangesOf(const SurfacingSaleConfig*)
{
    return std::tuple{MostEntries(&SurfacingSaleConfig::sales, 100)};
}

struct GameSalesConfig
{
    Prerequisites prereqs;
    int interstitialCooldown = 0;
    // In order of priority.
    std::vector<GameSaleChainConfig> saleChains;
    SurfacingSaleConfig surfacingSales;
};
BOOST_DESCRIBE_STRUCT(GameSalesConfig, (), (prereqs, interstitialCooldown, saleChains, surfacingSales))
// A cooldown below zero would never pass.
inline auto RangesOf(const GameSalesConfig*)
{
    return std::tuple{ContentRanges::FromZero(&GameSalesConfig::interstitialCooldown),
                      MostEntries(&GameSalesConfig::saleChains, 100)};
}
}
