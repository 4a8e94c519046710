/*
 * Loads the shop's configs for the current mode, indexes them by name and answers which items are
 * on offer and whether the user can buy them. PreInitialize loads the configs and then calls
 * Index, which fills the lookup maps. The maps and the returned item lists hold raw pointers into
 * the configs' vectors, so those vectors must stay alive and unchanged while the pointers are in
 * use. For a real-money item, availability, prerequisites and reward limits come from its IAP
 * bundle and not from the item.
 */
#include "shop/catalogue/ShopManager.h"

#include "economy/resources/ResourceManager.h"
#include "liveops/ads/AdManager.h"
#include "liveops/events/ModeConfig.h"
#include "rules/prerequisites/PrerequisiteHelper.h"
#include "rules/rewards/RewardHelper.h"
#include "session/user/UserManager.h"
#include "shop/purchases/IAPManager.h"

namespace landslide
{
namespace
{
bool IsRealMoney(const ShopItemConfig& item)
{
    return item.purchaseType == ShopItemPurchaseType::IAP;
}

const IAPBundleConfig* BundleOf(const ShopItemConfig& item)
{
    return IAPManager::instance().GetBundleConfig(item.iapBundleName);
}

bool IsOnOffer(const ShopItemConfig& item)
{
    // The bundle alone decides for real money; the item's own prereqs are not looked at.
    if (IsRealMoney(item))
        return IAPManager::instance().IsBundleActive(BundleOf(item));
    if (item.purchaseType == ShopItemPurchaseType::OfferWall && !AdManager::instance().IsOfferWallAvailable())
        return false;
    // Without its divisor it has no price, and would be given away.
    if (item.type == ShopGridItemType::ShopDynamicEventFixedDayGridItem && item.resourceCost <= 0)
        return false;
    return PrerequisiteHelper::CheckPrerequisites(item.prereqs);
}
}

Task ShopManager::PreInitialize()
{
    // These point into the configs that the next lines replace, so they are cleared before those
    // configs can be released.
    freeGiftConfig = nullptr;
    shopItemConfigsByName.clear();
    scalableBoxConfigsByName.clear();
    config = LoadModeConfig("shop", &UserEventTemplateConfig::GetShopConfig);
    boxesConfig = LoadModeConfig("shopscalableboxes", &UserEventTemplateConfig::GetScalableBoxesConfig);
    contractConfig = LoadModeConfig("contractshop", &UserEventTemplateConfig::GetContractShopConfig, true);
    // Index dereferences both of these without a check, so it must not run when either is null.
    // The contract config is left out of the test and may stay null.
    if (!config || !boxesConfig)
    {
        Log::Error("Unable to load shop {}.", config ? "BoxesConfig" : "config");
        co_await Halt();
    }
    co_await NextFrame();
    Index();
    co_await NextFrame();
}

void ShopManager::Index()
{
    for (const ShopItemConfig& item : config->items)
    {
        // The flag is mutable state inside the config, so indexing the same config again must not
        // carry it over. A free effect applied before this point is undone by it.
        item.SetFreeViaSpell(false);
        // The exchange hands back the previous pointer, which is null for a new name. On a
        // duplicate the later item wins the lookup by name, yet both remain in config->items and
        // can both be listed.
        if (std::exchange(shopItemConfigsByName[item.name], &item))
            Log::Warning("Duplicate shop item {}", item.name);
    }
    // Needs the map to be filled already.
    freeGiftConfig = GetShopItemConfig(FREE_GIFT_ITEM);
    for (const ScalableBoxConfig& box : boxesConfig->boxes)
        scalableBoxConfigsByName[box.boxName] = &box;
    carouselConfig = ConfigManager::GetConfig<CarouselConfig>("config", "carousel", true);
    if (!carouselConfig)
        Log::Warning("Unable to load carousel config.");
}

Task ShopManager::Initialize()
{
    initialized = true;
    co_return;
}

const ScalableBoxConfig* ShopManager::GetScalableBoxConfig(std::string_view name) const
{
    const ScalableBoxConfig* box = scalableBoxConfigsByName.ValueOr(name);
    if (!box)
        Log::Warning("Error On trying to get ScalableBoxConfig. The Box {} do not exist", name);
    return box;
}

ShopManager::Items ShopManager::Select(const std::function<bool(const ShopItemConfig&)>& wanted) const
{
    Items items;
    if (config)
        for (const ShopItemConfig& item : config->items)
            if (wanted(item))
                items.push_back(&item);
    return items;
}

ShopManager::Items ShopManager::GetActiveShopItemConfigs(bool excludeFeaturedItems) const
{
    const Items excluded = excludeFeaturedItems ? GetAllFeaturedItemsConfigs() : Items();
    // An item is left out only if it has a featureOrder other than 0 and is also named by the
    // carousel. One with featureOrder 2 that the carousel does not name still appears here.
    // Comparing addresses works because both lists point into config->items.
    return Select(
        [&](const ShopItemConfig& item)
        { return (item.featureOrder == 0 || std::ranges::count(excluded, &item) == 0) && IsShopItemActive(item); });
}

ShopManager::Items ShopManager::GetActiveFeaturedItemConfigs() const
{
    Items items = GetAllFeaturedItemsConfigs();
    std::erase_if(items, [this](const ShopItemConfig* item) { return !IsShopItemActive(*item); });
    return items;
}

ShopManager::Items ShopManager::GetAllFeaturedItemsConfigs() const
{
    // The result follows the carousel's order, not the shop's. Names that match no item are
    // skipped, and a name listed twice gives its item twice.
    Items items;
    if (carouselConfig)
        for (const std::string& name : carouselConfig->items)
            if (const ShopItemConfig* item = GetShopItemConfig(name))
                items.push_back(item);
    return items;
}

ShopManager::Items ShopManager::GetShopItemConfigsByPurchaseType(ShopItemPurchaseType purchaseType) const
{
    return Select([=](const ShopItemConfig& item) { return item.purchaseType == purchaseType; });
}

const Prerequisites* ShopManager::GetShopItemPrereqs(const ShopItemConfig& item) const
{
    if (!IsRealMoney(item))
        return &item.prereqs;
    if (const IAPBundleConfig* bundle = BundleOf(item))
        return &bundle->prereqs;
    Log::Warning("Unable to get shop item prereqs, iap bundle config is null.");
    return nullptr;
}

const Rewards* ShopManager::GetShopItemRewards(const ShopItemConfig& item) const
{
    if (!IsRealMoney(item))
        return &item.rewards;
    if (const IAPBundleConfig* bundle = BundleOf(item))
        return &bundle->rewards;
    Log::Warning("({}) - Unable to get shop item rewards, iap bundle config is null.", item.name);
    return nullptr;
}

const RewardConfig* ShopManager::GetShopItemRewardOnIndex(const ShopItemConfig& item, int index) const
{
    const Rewards* rewards = GetShopItemRewards(item);
    if (rewards && index >= 0 && index < std::ssize(*rewards))
        return &(*rewards)[index];
    // A null list has already been logged by GetShopItemRewards, so only a bad index is reported
    // here.
    if (rewards)
        Log::Warning("({}) - Unable to get shop item reward, invalid {}reward index.", item.name,
                     IsRealMoney(item) ? "iap " : "");
    return nullptr;
}

const RewardConfig* ShopManager::GetShopItemRewardByType(const ShopItemConfig& item, RewardType rewardType) const
{
    if (const auto found = std::ranges::find(item.rewards, rewardType, &RewardConfig::type);
        found != item.rewards.end())
        return &*found;
    Log::Warning("Cant not retrun any reward of the type '{}' from the item {}", EnumName(rewardType), item.name);
    return nullptr;
}

bool ShopManager::IsShopItemActive(const ShopItemConfig& item) const
{
    return IsOnOffer(item) && (item.alwaysVisible || CheckShopItemRewardLimits(item));
}

bool ShopManager::WithinRewardLimits(const Rewards& rewards)
{
    // An empty list passes, so an item without rewards never reaches a limit.
    return std::ranges::all_of(
        rewards, [](const RewardConfig& reward)
        { return RewardHelper::WithinSpellRewardLimits(reward) && RewardHelper::WithinItemRewardLimits(reward); });
}

bool ShopManager::CheckShopItemRewardLimits(const ShopItemConfig& item) const
{
    if (!IsRealMoney(item))
        return WithinRewardLimits(item.rewards);
    const IAPBundleConfig* bundle = BundleOf(item);
    // An unknown bundle has no limits to reach and passes, so true does not prove that the bundle
    // exists.
    return !bundle || WithinRewardLimits(bundle->rewards);
}

bool ShopManager::CheckShopItemResourceCost(const ShopItemConfig& item) const
{
    // Other purchase types have no balance to check and pass. The cost is the current one, with
    // sales, scaling and the free flag counted in.
    return item.purchaseType != ShopItemPurchaseType::Resource ||
           ResourceManager::instance().HasResourceAmount(item.resourceType, item.GetCurrentResourceCost());
}

bool ShopManager::CanPurchaseShopItem(const ShopItemConfig& item) const
{
    // Covers the balance and the reward limits only. Whether the item is on offer at all is for
    // IsShopItemActive to say.
    return CheckShopItemResourceCost(item) && CheckShopItemRewardLimits(item);
}

int ShopManager::GetShopItemPurchasedAmount(const ShopItemConfig& item, GameMode mode) const
{
    return UserManager::instance().GetCounter(item.name + "_purchased", mode);
}

void ShopManager::SetShopItemPurchasedAmount(const ShopItemConfig& item, int amount, GameMode mode)
{
    // The key must match the one that GetShopItemPurchasedAmount builds, or the amount is never
    // read back.
    UserManager::instance().SetCounter(item.name + "_purchased", amount, mode);
}

std::int64_t ShopManager::GetShopItemCountdownTimer(std::string_view key) const
{
    return UserManager::instance().GetTimer(key);
}

void ShopManager::SetShopItemCountdownTimer(std::string_view key, std::int64_t value)
{
    UserManager::instance().SetTimer(key, value);
}

int ShopManager::GetRemainigCooldownTimeForFreeShopGiftItem() const
{
    return freeGiftConfig ? freeGiftConfig->GetRemainingCooldownTime() : -1;
}
}
