#pragma once

#include "core/lifecycle/FeatureManager.h"
#include "progression/upgrades/UpgradesConfig.h"

namespace landslide
{
class BaseEffect;

// Sells the one-off purchases of the current mode, and keeps the effects of those bought in force.
class UpgradeManager : public FeatureManager<UpgradeManager>
{
public:
    using Configs = std::vector<const UpgradeItemConfig*>;

    Signal<const UpgradeItemConfig&> upgradePurchasedCallbacks;

    std::shared_ptr<UpgradesConfig> config;
    // In load order, like every list here.
    Configs upgradeItemConfigs;
    StringMap<const UpgradeItemConfig*> upgradeItemConfigsByName;
    std::vector<std::string> appliedUpgrades;
    // What the player could afford when last looking at the upgrades.
    Configs upgradesAvailableToPurchase;
    Configs influencersAvailableToPurchase;

    Task PreInitialize();
    Task Initialize();

    bool PurchaseUpgrade(std::string_view name);
    bool ApplyUpgrade(const UpgradeItemConfig& upgrade);
    bool ApplyUpgrade(std::string_view name);
    void ResetAppliedUpgrades();

    const UpgradeItemConfig* GetUpgradeItemConfig(std::string_view name) const;
    // Purchase times by name; null without a player model.
    StringMap<std::int64_t>* GetUpgrades() const;
    std::int64_t GetUpgradeCreatedAt(std::string_view name) const;
    void SetUpgradeCreatedAt(std::string_view name, std::int64_t time);
    bool HasCompletedUpgrade(std::string_view name) const { return GetUpgradeCreatedAt(name) > 0; }
    bool HasBoughtInfluencer(std::string_view name) const;
    bool IsPermanent(std::string_view name) const;
    bool AllowBuyAllUpgrades() const;
    int GetCurrentUpgradesCount() const;

    // Unlocked and not yet bought.
    bool IsOnOffer(const UpgradeItemConfig& upgrade) const;
    bool CanAfford(const UpgradeItemConfig& upgrade) const;
    // Whether or not the player can afford them.
    Configs GetPurchasableUpgradeItemConfigs() const;
    void RefreshUpgradesAvailableToPurchase();
    bool HasInfluencerAvailableToPurchase() const { return !influencersAvailableToPurchase.empty(); }
    bool HasUnseenAffordableUpgrade() const;
    void RemoveInfluencerFromList(const UpgradeItemConfig& upgrade);
    bool HasUnpurchasedUpgradeWithCostType(std::string_view resourceType) const;
    bool BoughtAllUpgrades() const;

    using UpgradeList = std::vector<UpgradeItemConfig>;
    // One of the lists that an upgrades configuration names.
    static std::shared_ptr<UpgradeList> ReadList(std::string_view listName);

private:
    void ClearRunState() override { ResetAppliedUpgrades(); }

    void ForgetConfig();
    void LoadList(const std::string& listName);
    const UpgradeItemConfig* RequireUpgrade(std::string_view name) const;
    const UpgradeItemConfig* ValidatePurchase(std::string_view name) const;
    bool IsEffectForSale(const UpgradeItemConfig& upgrade) const;

    // Own the records that everything above points to.
    std::vector<std::shared_ptr<UpgradeList>> m_lists;
    StringMap<std::shared_ptr<BaseEffect>> m_appliedEffects;
};
}
