#pragma once

#include "core/lifecycle/FeatureManager.h"
#include "shop/catalogue/ShopConfig.h"

#include <optional>

namespace landslide
{
struct SpellConfig;
struct UserEventSaleItemConfig;

// The catalogue of the current mode, and the one way to buy from it.
class ShopManager : public FeatureManager<ShopManager>
{
public:
    using Items = std::vector<const ShopItemConfig*>;
    // Told whether the purchase went through. One that is refused or cancelled before any payment tells nobody.
    using PurchaseCallback = Callback<const ShopItemConfig&, bool>;

    using SaleCallback = Callback<bool, const UserEventSaleItemConfig&>;

    static constexpr const char* FREE_GIFT_ITEM = "IAPBundle_FreeDailyGacha";

    // Raised with the item's name when its purchase is cancelled, refused or paid with a resource.
    Signal<const std::string&> onPurchaseReleased;
    std::shared_ptr<ShopConfig> config;
    const ShopItemConfig* freeGiftConfig = nullptr;
    std::shared_ptr<ShopScalableBoxesConfig> boxesConfig;
    std::shared_ptr<ContractShopConfig> contractConfig;
    StringMap<const ScalableBoxConfig*> scalableBoxConfigsByName;
    StringMap<const ShopItemConfig*> shopItemConfigsByName;
    std::shared_ptr<CarouselConfig> carouselConfig;

    Task PreInitialize();
    Task Initialize();
    Task Reset() = delete;

    const ShopItemConfig* GetShopItemConfig(std::string_view name) const { return shopItemConfigsByName.ValueOr(name); }
    const std::vector<ShopItemConfig>* GetShopItemConfigs() const { return config ? &config->items : nullptr; }
    const ScalableBoxConfig* GetScalableBoxConfig(std::string_view name) const;
    Items GetActiveShopItemConfigs(bool excludeFeaturedItems) const;
    Items GetActiveFeaturedItemConfigs() const;
    Items GetAllFeaturedItemsConfigs() const;
    Items GetShopItemConfigsByPurchaseType(ShopItemPurchaseType purchaseType) const;

    // For a real-money item these are its bundle's, and null when that is unknown.
    const Prerequisites* GetShopItemPrereqs(const ShopItemConfig& item) const;
    const Rewards* GetShopItemRewards(const ShopItemConfig& item) const;
    const RewardConfig* GetShopItemRewardOnIndex(const ShopItemConfig& item, int index) const;
    const RewardConfig* GetShopItemRewardByType(const ShopItemConfig& item, RewardType rewardType) const;

    bool IsShopItemActive(const ShopItemConfig& item) const;
    static bool WithinRewardLimits(const Rewards& rewards);
    bool CheckShopItemRewardLimits(const ShopItemConfig& item) const;
    bool CheckShopItemResourceCost(const ShopItemConfig& item) const;
    bool CanPurchaseShopItem(const ShopItemConfig& item) const;

    int GetShopItemPurchasedAmount(const ShopItemConfig& item, GameMode mode = GameMode::None) const;
    void SetShopItemPurchasedAmount(const ShopItemConfig& item, int amount, GameMode mode = GameMode::None);
    std::int64_t GetShopItemCountdownTimer(std::string_view key) const;
    void SetShopItemCountdownTimer(std::string_view key, std::int64_t value);
    // -1 without a free gift.
    int GetRemainigCooldownTimeForFreeShopGiftItem() const;

    // The origin names where the purchase began, for analytics.
    void PurchaseShopItem(const ShopItemConfig& item, const std::string& origin, const PurchaseCallback& callback = {});
    // The next of a batch bought one after the other: the question says first what the last purchase brought, and
    // waits a moment for its answer, so that a double tap on the last one does not buy this one too.
    void PurchaseAnother(const ShopItemConfig& item, const std::string& bought, const std::string& origin,
                         const PurchaseCallback& callback);
    void PurchaseIAP(const ShopItemConfig& item, const PurchaseCallback& callback);
    void PurchaseWithResource(const ShopItemConfig& item, const std::string& origin, const PurchaseCallback& callback);
    void PurchaseScalableItemWithResource(const ShopItemConfig& item, const std::string& origin,
                                          const PurchaseCallback& callback);
    void OnPurchaseWithResourceConfirm(const ShopItemConfig& item, const std::string& origin,
                                       const PurchaseCallback& callback);
    void PurchaseNoConfirmation(const ShopItemConfig& item, const std::string& origin);
    void PurchaseFreeItem(const ShopItemConfig& item, const std::string& origin, const PurchaseCallback& callback);
    void OpenUserEventSalesDialog(const ShopItemConfig& item, const std::string& origin);
    void PurchaseSpellGroupItem(const ShopItemConfig& item, const SpellConfig& spellConfig, int purchaseAmount,
                                const std::string& origin);
    void OnPurchaseSpellGroupItemConfirm(const ShopItemConfig& item, const SpellConfig& spellConfig, int purchaseAmount,
                                         const std::string& origin);

    // The items of a live event's sales. The callback hears of every outcome, a refusal included.
    bool TryPurchase_UserEventDailySaleItem(const UserEventSaleItemConfig& saleItem, const SaleCallback& callback);
    bool TryPurchaseIAP(const UserEventSaleItemConfig& saleItem, const SaleCallback& callback);
    bool TryPurchaseWithResource(const UserEventSaleItemConfig& saleItem, const SaleCallback& callback);
    static bool PurchaseUserEventSaleItem(const UserEventSaleItemConfig& saleItem);

    void DisplayNotEnoughResources(const ShopItemConfig& item);
    void DisplayNotEnoughResources(std::string_view resourceType);
    static void SendToGold();
    static void SendShopItemPurchasedPlayerEvent(const ShopItemConfig& item);

private:
    void Index();
    Items Select(const std::function<bool(const ShopItemConfig&)>& wanted) const;
    void Refuse(const ShopItemConfig& item, std::string_view reason);
    // Without fixed details, the question names what the rewards bring as they are at every frame.
    void ConfirmResourcePurchase(const ShopItemConfig& item, const std::optional<std::string>& fixedDetails,
                                 const std::string& origin, const PurchaseCallback& callback,
                                 const std::string& bought = {});
    void GrantRewards(const ShopItemConfig& item) const;
};
}
