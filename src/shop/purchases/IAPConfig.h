/*
 * Describes what the store sells for real money: the bundles on sale, those retired, and the
 * bounds that their numbers and lists must keep. The describe macros list the members for
 * reflection, so generic code can walk them by name, and RangesOf gives the bounds of one type. A
 * new member must join the describe list to be seen by such code, and RangesOf if its values have
 * limits.
 */
#pragma once

#include "core/config/ContentRanges.h"

#include "core/lifecycle/GameMode.h"
#include "rules/prerequisites/Prerequisites.h"
#include "rules/rewards/RewardConfig.h"

namespace landslide
{
enum class IAPType
{
    None,
    Consumable,
    NonConsumable,
};
BOOST_DESCRIBE_ENUM(IAPType, None, Consumable, NonConsumable)

// A list of rewards that the store sells for real money.
struct IAPBundleConfig
{
    std::string productId() const;

    // Part of the key of the purchase counter, "IAPPurchase_" and the name, so a new name starts
    // its count from zero.
    std::string name;
    // Must be set to Consumable for the bundle to be bought: IAPPlatformManager::PurchaseProduct
    // fails an order of another type, this default included.
    IAPType type = IAPType::None;
    std::string analyticsType;
    bool isSuggested = false;
    std::string bundleGroup;
    std::string androidProductId;
    std::string iOSProductId;
    std::string webProductId;
    // In cents.
    int realMoneyValue = 0;
    float discount = 0;
    // Whose model counts its purchases.
    GameMode gameMode = GameMode::Default;
    Prerequisites prereqs;
    Rewards rewards;
    int expirationTimer = 0;
    int requiredTimeSincePurchaseOrPackActivation = 0;
    int requiredTimeSincePurchaseOrPackActivationRandomizedBuffer = 0;
    int hudIconPriority = 0;
    int idleActionPriority = 0;
    bool flashOffer = false;
    std::string welcomeScreen;
    int welcomeScreenCooldown = 0;
};
BOOST_DESCRIBE_STRUCT(IAPBundleConfig, (),
                      (name, type, analyticsType, isSuggested, bundleGroup, androidProductId, iOSProductId,
                       webProductId, realMoneyValue, discount, gameMode, prereqs, rewards, expirationTimer,
                       requiredTimeSincePurchaseOrPackActivation,
                       requiredTimeSincePurchaseOrPackActivationRandomizedBuffer, hudIconPriority, idleActionPriority,
                       flashOffer, welcomeScreen, welcomeScreenCooldown))
// Prices, discounts and times run from zero; priorities only sort.
inline auto RangesOf(const IAPBundleConfig*)
{
    // The unnamed pointer parameter is never read; its type alone picks the overload.
    return std::tuple{
        ContentRanges::FromZero(&IAPBundleConfig::discount),
        ContentRanges::FromZero(&IAPBundleConfig::expirationTimer),
        ContentRanges::AnyNumber(&IAPBundleConfig::hudIconPriority),
        ContentRanges::AnyNumber(&IAPBundleConfig::idleActionPriority),
        ContentRanges::FromZero(&IAPBundleConfig::realMoneyValue),
        ContentRanges::FromZero(&IAPBundleConfig::requiredTimeSincePurchaseOrPackActivation),
        ContentRanges::FromZero(&IAPBundleConfig::requiredTimeSincePurchaseOrPackActivationRandomizedBuffer),
        ContentRanges::FromZero(&IAPBundleConfig::welcomeScreenCooldown),
        MostEntries(&IAPBundleConfig::rewards, 1000)};
}

struct IAPConfig
{
    // Callers take null to mean that this catalogue does not have the product.
    const IAPBundleConfig* FindProduct(std::string_view productId) const;

    // When true, IAPManager::Initialize does not contact the store and no bundle is active, but
    // past purchases still count.
    bool disabled = false;
    std::vector<IAPBundleConfig> bundles;
    // No longer sold; they still count towards what the player has spent.
    std::vector<IAPBundleConfig> retiredBundles;
};
BOOST_DESCRIBE_STRUCT(IAPConfig, (), (disabled, bundles, retiredBundles))
inline auto RangesOf(const IAPConfig*)
{
    return std::tuple{MostEntries(&IAPConfig::bundles, 1000), MostEntries(&IAPConfig::retiredBundles, 1000)};
}
}
