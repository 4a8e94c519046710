/*
 * Loads the upgrades of the current mode, sells them and keeps their effects applied.
 * PreInitialize reads the records and indexes them by pointer; Initialize then applies what the
 * player's store says was bought, so it has to run second. Two records of ownership exist side by
 * side: the store holds purchase times and decides what is on offer, while appliedUpgrades holds
 * the names in force and blocks a second purchase. The availability lists are a snapshot, against
 * which later queries find what has newly come within reach.
 */
#include "progression/upgrades/UpgradeManager.h"

#include "core/config/ConfigManager.h"
#include "core/time/TimeManager.h"
#include "economy/effects/EffectManager.h"
#include "economy/resources/ResourceManager.h"
#include "economy/stats/StatConstants.h"
#include "liveops/events/ModeConfig.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/upgrades/UpgradeNotificationProcess.h"
#include "rules/prerequisites/PrerequisiteHelper.h"
#include "session/SessionManager.h"
#include "session/analytics/AnalyticsHelper.h"
#include "session/user/UserManager.h"

namespace landslide
{
namespace
{
// Made before the payment, because it notes the balances. Only purchases with an event's own currency are reported.
std::optional<EconomyAnalyticsEvent> PrepareReport(const UpgradeItemConfig& upgrade)
{
    if (!ActiveEventTemplate() || !upgrade.HasEventResourceCost())
        return std::nullopt;
    return EconomyAnalyticsEvent("EventUpgrade", "tdw_" + upgrade.name,
                                 UserEventManager::instance().GetActivatedScheduleName());
}
}

std::shared_ptr<UpgradesConfig> UserEventTemplateConfig::GetUpgradesConfig() const
{
    return GetConfig<UpgradesConfig>(upgrades);
}

Task UpgradeManager::PreInitialize()
{
    // Old pointers must be gone before new lists are loaded, or names from the last configuration
    // would count as duplicates.
    ForgetConfig();
    config = LoadModeConfig("upgrades", &UserEventTemplateConfig::GetUpgradesConfig);
    // The loop below dereferences config, so loading cannot go on without it.
    if (!config)
    {
        Log::Error("Unable to load upgrade config.");
        co_await Halt();
    }
    co_await NextFrame();
    for (const std::string& listName : config->upgrades)
        LoadList(listName);
    co_await NextFrame();
}

Task UpgradeManager::Initialize()
{
    // A second pass would apply each bought upgrade again and list its name twice.
    if (WarnIfInitialized())
        co_return;
    // Without a player model there is nothing to apply. A bought name that the configuration no
    // longer has is logged and passed over.
    if (const StringMap<std::int64_t>* bought = GetUpgrades())
        for (const auto& [name, purchaseTime] : *bought)
            if (purchaseTime > 0)
                ApplyUpgrade(name);
    // Set only after the effects are in place, since the notification dots wait for this flag.
    initialized = true;
    co_await NextFrame();
}

// The indexes and snapshots point into m_lists, so they are emptied together with it. Applied
// names and effects are left to ResetAppliedUpgrades.
void UpgradeManager::ForgetConfig()
{
    upgradeItemConfigs.clear();
    upgradeItemConfigsByName.clear();
    upgradesAvailableToPurchase.clear();
    influencersAvailableToPurchase.clear();
    m_lists.clear();
}

std::shared_ptr<UpgradeManager::UpgradeList> UpgradeManager::ReadList(std::string_view listName)
{
    return ConfigManager::GetConfig<UpgradeList>("config/upgrades", listName);
}

void UpgradeManager::LoadList(const std::string& listName)
{
    const auto list = ReadList(listName);
    // One unreadable list is skipped, and the others still load.
    if (!list)
        return Log::Error("unable to load upgrade config file {}.", listName);
    // Holding the list keeps its records alive. The indexes store the addresses of its elements,
    // so it must not grow or be reordered afterwards.
    m_lists.push_back(list);
    // The first record of a name wins: lists with a, b and then b, c give a, b, c, with b taken
    // from the first list.
    for (const UpgradeItemConfig& upgrade : *list)
        if (upgradeItemConfigsByName.contains(upgrade.name))
            Log::Warning("Duplicate upgrade {}", upgrade.name);
        else
            upgradeItemConfigs.push_back(upgradeItemConfigsByName[upgrade.name] = &upgrade);
}

// Applies the effect, takes the payment, records the time and only then tells the rest of the
// game. A failed validation returns before anything has changed.
bool UpgradeManager::PurchaseUpgrade(std::string_view name)
{
    const UpgradeItemConfig* upgrade = ValidatePurchase(name);
    if (!upgrade)
        return false;
    ApplyUpgrade(*upgrade);
    std::optional<EconomyAnalyticsEvent> report = PrepareReport(*upgrade);
    UserManager::instance().ModifySavedStat(StatConstants::STAT_UPGRADES_PURCHASED, 1);
    ResourceManager::instance().ModifyResources(upgrade->adjustedCost(), {}, true);
    // A time of 0 would read as not bought.
    SetUpgradeCreatedAt(name, std::max<std::int64_t>(1, ServerTime()));
    // Listeners run after payment and purchase time are set, so they see the upgrade as bought.
    // The influencer snapshot still contains it at this point.
    upgradePurchasedCallbacks(*upgrade);
    RemoveInfluencerFromList(*upgrade);
    // Saved after the balance and the purchase time have both changed, so that the save holds the
    // two together.
    SessionManager::instance().SaveUser();
    if (report)
        AnalyticsHelper::TrackEvent(*report);
    // The count already includes this purchase, because its time was stored above.
    AchievementManager::instance().NotifyUpgradePurchased(GetCurrentUpgradesCount());
    return true;
}

// Returns the record to buy, or null after logging why not. An unknown name leaves through the
// same branch as a successful check: RequireUpgrade has already logged it, and the pointer
// returned is null.
const UpgradeItemConfig* UpgradeManager::ValidatePurchase(std::string_view name) const
{
    if (!GetUpgrades())
        Log::Error("user model is null.");
    else if (HasBoughtInfluencer(name))
        Log::Error("upgrade {} already purchased.", name);
    else if (const UpgradeItemConfig* upgrade = RequireUpgrade(name); !upgrade || CanAfford(*upgrade))
        return upgrade;
    else
        Log::Error("not enough resources for {}.", name);
    return nullptr;
}

// Does not look for an earlier application, so callers must rule one out: Initialize runs once,
// and ValidatePurchase rejects names already applied.
bool UpgradeManager::ApplyUpgrade(const UpgradeItemConfig& upgrade)
{
    // Recorded before the effect is considered, so an upgrade without one still counts as applied.
    appliedUpgrades.push_back(upgrade.name);
    if (upgrade.effectType.empty())
        return true;
    // The effect id joins name and type: name "a" with type "b" gives "Upgrade-a-b".
    const std::string id = fmt::format("Upgrade-{}-{}", upgrade.name, upgrade.effectType);
    if (auto effect = EffectManager::instance().ApplyEffect(upgrade.effectType, upgrade.effectOptions, id, 0))
        m_appliedEffects[upgrade.name] = std::move(effect);
    return true;
}

bool UpgradeManager::ApplyUpgrade(std::string_view name)
{
    const UpgradeItemConfig* upgrade = RequireUpgrade(name);
    return upgrade && ApplyUpgrade(*upgrade);
}

// Takes every effect out of force but leaves the purchase times in the player's store untouched.
void UpgradeManager::ResetAppliedUpgrades()
{
    appliedUpgrades.clear();
    // The map is swapped for an empty one first, so it is already clear while the effects are
    // being removed.
    for (const auto& [name, effect] : std::exchange(m_appliedEffects, {}))
        EffectManager::instance().RemoveEffect(effect);
    if (UpgradeNotificationProcess::instance)
        UpgradeNotificationProcess::instance->Reset();
}

const UpgradeItemConfig* UpgradeManager::GetUpgradeItemConfig(std::string_view name) const
{
    const UpgradeItemConfig* upgrade = upgradeItemConfigsByName.ValueOr(name);
    if (!upgrade)
        Log::Warning("config map does not contain {}.", name);
    return upgrade;
}

// For callers that cannot go on without the record: a miss is logged as an error on top of the
// lookup's warning.
const UpgradeItemConfig* UpgradeManager::RequireUpgrade(std::string_view name) const
{
    const UpgradeItemConfig* upgrade = GetUpgradeItemConfig(name);
    if (!upgrade)
        Log::Error("upgrade config for {} is null.", name);
    return upgrade;
}

StringMap<std::int64_t>* UpgradeManager::GetUpgrades() const
{
    return UserManager::instance().Store(&UserModel::upgrades);
}

std::int64_t UpgradeManager::GetUpgradeCreatedAt(std::string_view name) const
{
    const StringMap<std::int64_t>* bought = GetUpgrades();
    // Without a player model the answer is 0, which HasCompletedUpgrade reads as not bought.
    return bought ? bought->ValueOr(name) : 0;
}

// Replaces any earlier time; without a player model the call does nothing.
void UpgradeManager::SetUpgradeCreatedAt(std::string_view name, std::int64_t time)
{
    if (StringMap<std::int64_t>* bought = GetUpgrades())
        (*bought)[name] = time;
}

// Answers for any upgrade, influencer or not, by looking for its name among those applied. It
// turns false after ResetAppliedUpgrades, whatever the store says.
bool UpgradeManager::HasBoughtInfluencer(std::string_view name) const
{
    return std::ranges::count(appliedUpgrades, name) > 0;
}

bool UpgradeManager::IsPermanent(std::string_view name) const
{
    const UpgradeItemConfig* upgrade = GetUpgradeItemConfig(name);
    return upgrade && upgrade->permanent;
}

bool UpgradeManager::AllowBuyAllUpgrades() const
{
    // False until a configuration is loaded.
    return config && PrerequisiteHelper::CheckPrerequisites(config->buyAllPrereqs);
}

int UpgradeManager::GetCurrentUpgradesCount() const
{
    const StringMap<std::int64_t>* bought = GetUpgrades();
    return bought ? static_cast<int>(bought->size()) : 0;
}

bool UpgradeManager::IsOnOffer(const UpgradeItemConfig& upgrade) const
{
    return !HasCompletedUpgrade(upgrade.name) && PrerequisiteHelper::CheckPrerequisites(upgrade.prereqs);
}

bool UpgradeManager::CanAfford(const UpgradeItemConfig& upgrade) const
{
    return ResourceManager::instance().HasResourceAmounts(upgrade.adjustedCost());
}

// Stricter than IsOnOffer: the upgrade must also have an effect and a price. The player's balance
// plays no part.
bool UpgradeManager::IsEffectForSale(const UpgradeItemConfig& upgrade) const
{
    return !upgrade.effectType.empty() && upgrade.HasAdjustedCost() && IsOnOffer(upgrade);
}

// Unlike IsEffectForSale, this lets in influencers without an effect type, because HasRow accepts
// them. It builds a new list and leaves the snapshots alone, so the background scan does not
// disturb what counts as seen.
UpgradeManager::Configs UpgradeManager::GetPurchasableUpgradeItemConfigs() const
{
    Configs purchasable;
    for (const UpgradeItemConfig* upgrade : upgradeItemConfigs)
        if (upgrade->HasRow() && upgrade->HasAdjustedCost() && IsOnOffer(*upgrade))
            purchasable.push_back(upgrade);
    return purchasable;
}

// Takes a new snapshot, after which HasUnseenAffordableUpgrade is false until something else comes
// within reach. Influencers are picked by effect type and stand in both lists.
void UpgradeManager::RefreshUpgradesAvailableToPurchase()
{
    upgradesAvailableToPurchase.clear();
    influencersAvailableToPurchase.clear();
    for (const UpgradeItemConfig* upgrade : upgradeItemConfigs)
        if (IsEffectForSale(*upgrade) && CanAfford(*upgrade))
        {
            upgradesAvailableToPurchase.push_back(upgrade);
            if (upgrade->effectType == "Influencer")
                influencersAvailableToPurchase.push_back(upgrade);
        }
}

// Compares the present state with the snapshot by address. An upgrade in the snapshot that becomes
// too dear and then affordable again is not reported a second time.
bool UpgradeManager::HasUnseenAffordableUpgrade() const
{
    return std::ranges::any_of(upgradeItemConfigs,
                               [this](const UpgradeItemConfig* upgrade)
                               {
                                   return CanAfford(*upgrade) && IsEffectForSale(*upgrade) &&
                                          std::ranges::count(upgradesAvailableToPurchase, upgrade) == 0;
                               });
}

void UpgradeManager::RemoveInfluencerFromList(const UpgradeItemConfig& upgrade)
{
    // Matches by address, so the argument must be the manager's own record and not a copy.
    std::erase(influencersAvailableToPurchase, &upgrade);
}

bool UpgradeManager::HasUnpurchasedUpgradeWithCostType(std::string_view resourceType) const
{
    return std::ranges::any_of(upgradeItemConfigs, [&](const UpgradeItemConfig* upgrade)
                               { return upgrade->adjustedCost().contains(resourceType) && IsEffectForSale(*upgrade); });
}

// Looks only at upgrades now on offer: one whose prerequisites are unmet does not make this false,
// and an empty list makes it true.
bool UpgradeManager::BoughtAllUpgrades() const
{
    return std::ranges::none_of(upgradeItemConfigs,
                                [this](const UpgradeItemConfig* upgrade) { return IsEffectForSale(*upgrade); });
}
}
