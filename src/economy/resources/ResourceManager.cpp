/*
 * Keeps the index of resource configs and changes the player's amounts. PreInitialize indexes the
 * primary config and then the active event's, and sorts the result into families; Initialize then
 * restores the buy amount and applies the effects of active resources. The amounts themselves live
 * in the user's store for a game mode, and both reads and writes pass through ModeOf so that they
 * pick the same one. ModifyResource does more than SetResource: it stops at 0, records statistics
 * and notifies listeners.
 */
#include "economy/resources/ResourceManager.h"

#include "core/config/ConfigManager.h"
#include "core/config/SavedRanges.h"
#include "core/diagnostics/LogManager.h"
#include "economy/stats/GameplayStatManager.h"
#include "liveops/events/ModeConfig.h"
#include "politics/candidate/CandidateManager.h"
#include "progression/contracts/views/ContractsDialog.h"
#include "rules/prerequisites/PrerequisiteHelper.h"
#include "session/settings/UserGameSettingsManager.h"
#include "session/user/UserManager.h"
#include "ui/shell/PointsPanel.h"

namespace landslide
{
namespace
{
// Joins prefix, type and suffix into a key. Without a suffix the key is that of the total earned.
std::string StatName(std::string_view type, std::string_view suffix = "")
{
    return std::string(StatConstants::PRE_RESOURCE).append(type).append(suffix);
}

void LogNegativeResourceError(std::string_view type, const BigInteger& newValue, const BigInteger& delta)
{
    LogManager::instance().SendLog("NegativeResourceError",
                                   {{"ResourceType", std::string(type)},
                                    {"NewValue", newValue.ToString()},
                                    {"Delta", delta.ToString()},
                                    {"ErrorName", "Negative Resource"},
                                    {"ErrorMessage", "ResourceManager attempted to set a negative resource value."}});
}
}

bool ResourceItemConfig::IsActive() const
{
    return PrerequisiteHelper::CheckPrerequisites(prereqs);
}

std::shared_ptr<ResourcesConfig> UserEventTemplateConfig::GetResourcesConfig() const
{
    return GetConfig<ResourcesConfig>(resources);
}

Task ResourceManager::PreInitialize()
{
    resourceItemConfigsByType.clear();
    // Run on the emptied index, this empties the family lists too, so they hold no types from an
    // earlier load while the configs are fetched.
    SortIntoFamilies();
    const auto primary = ConfigManager::GetConfig<ResourcesConfig>("config", "resources");
    if (!primary)
    {
        Log::Error("Unable to load primary resources config.");
        co_await Halt();
    }
    co_await NextFrame();

    Index(primary.get());
    // Indexed after the primary config, so that the event's rows win for types that both contain.
    if (const UserEventTemplateConfig* world = ActiveEventTemplate())
        Index(world->GetResourcesConfig().get());
    SortIntoFamilies();
    co_await NextFrame();
}

Task ResourceManager::Initialize()
{
    if (WarnIfInitialized())
        co_return;
    // A saved index may lie outside the table. With 6 amounts it is held between 0 and 5, so a
    // saved 9 selects the last one.
    SelectBuyIndex(
        std::clamp<int>(UserGameSettingsManager::instance().buyAmountIndex(), 0, std::ssize(buyAmounts) - 1));
    ApplyAllResourceEffects();
    initialized = true;
    co_await NextFrame();
}

Task ResourceManager::Reset()
{
    SelectBuyIndex(0);
    // An ascension starts a generator.
    SortIntoFamilies();
    co_await FeatureManager::Reset();
}

// A mode without a store and a type without an entry both read as a default amount, so callers
// need not tell them apart.
BigInteger ResourceManager::GetResource(std::string_view type, GameMode gameMode) const
{
    const ResourceAmounts* amounts = UserManager::instance().Store(&UserModel::resources, ModeOf(type, gameMode));
    return amounts ? amounts->ValueOr(type) : BigInteger();
}

bool ResourceManager::HasResourceAmount(std::string_view type, const BigInteger& amount) const
{
    return GetResource(type) >= amount;
}

// Each entry is compared on its own, and an empty map counts as met.
bool ResourceManager::HasResourceAmounts(const ResourceAmounts& amounts) const
{
    return std::ranges::all_of(amounts,
                               [this](const auto& entry) { return HasResourceAmount(entry.first, entry.second); });
}

// Builds a separate map with an entry for each indexed type, even one that the store has no amount
// for. Later changes to the store do not show in it.
ResourceAmounts ResourceManager::CloneResources() const
{
    ResourceAmounts amounts;
    for (const ResourceItemConfig* resource : resourceItemConfigs)
        amounts[resource->type] = GetResource(resource->type);
    return amounts;
}

BigInteger ResourceManager::GetResourceAllTimeEarned(std::string_view type) const
{
    return UserManager::instance().GetSavedStatAllValue(StatName(type), ModeOf(type, GameMode::None));
}

// ModifyResource records spending for event resources only, so it adds nothing to this total for
// other types.
BigInteger ResourceManager::GetResourceAllTimeSpent(std::string_view type) const
{
    return UserManager::instance().GetSavedStatAllValue(StatName(type, StatConstants::SUF_SPENT),
                                                        ModeOf(type, GameMode::None));
}

void ResourceManager::AccumulateResources(ResourceAmounts& resources, const ResourceAmounts& delta)
{
    // Indexing creates a missing entry, so delta may bring in types that resources did not have.
    for (const auto& [type, amount] : delta)
        SavedRanges::AddAmount(resources[type], amount);
}

// The amount is stored before statistics and signals go out, so a listener that reads it back
// finds the new value. A delta of 0 records no gain or spending, yet still reaches the event
// callbacks for an event resource.
void ResourceManager::ModifyResource(std::string_view type, const BigInteger& delta,
                                     const std::vector<std::string>& statsSuffixes, GameMode gameMode)
{
    if (type.empty())
        return Log::Warning("ModifyResource: resource type is null or empty.");
    if (!GetResourceItemConfig(type))
        return Log::Warning("ModifyResource: resourceItemConfig of {} is null.", type);

    // Resolved once, so that the amount and its statistics land in the same mode.
    const GameMode mode = ModeOf(type, gameMode);
    const BigInteger amount = GetResource(type, mode) + delta;
    // The amount stops at 0: holding 5 with a delta of -8 stores 0, and the log reports the -3
    // that it would have been.
    SetResource(type, amount.IsNegative() ? 0 : amount, mode);
    if (amount.IsNegative())
        LogNegativeResourceError(type, amount, delta);

    // Spending is negated before it is recorded, so the spent total grows upwards.
    if (delta > 0)
        RecordGain(type, delta, statsSuffixes, mode);
    else if (delta.IsNegative() && IsEventResource(type))
        UserManager::instance().ModifySavedStat(StatName(type, StatConstants::SUF_SPENT), -delta, mode);
    // Receives gains and losses alike, told apart by their sign.
    if (type == ResourceType::PREMIUM)
        UserManager::instance().AddPremiumGameLog(delta);
    // Listeners get the delta as it was asked for, even where the amount stopped at 0.
    if (IsEventResource(type))
        eventResourceModifiedCallbacks(delta);
}

void ResourceManager::ModifyResources(const ResourceAmounts& deltas, const std::vector<std::string>& statsSuffixes,
                                      bool subtract, GameMode gameMode)
{
    // Types are applied one after another with no check that all can be paid, so a spender has to
    // ask HasResourceAmounts first.
    for (const auto& [type, delta] : deltas)
        ModifyResource(type, subtract ? -delta : delta, statsSuffixes, gameMode);
}

// Replaces the amount without statistics, signals or a check that the type is configured. Nothing
// happens if the mode has no store.
void ResourceManager::SetResource(std::string_view type, BigInteger value, GameMode gameMode)
{
    if (ResourceAmounts* amounts = UserManager::instance().Store(&UserModel::resources, ModeOf(type, gameMode)))
        (*amounts)[type] = SavedRanges::Saturated(std::move(value));
}

const ResourceItemConfig* ResourceManager::GetResourceItemConfig(std::string_view type) const
{
    // Null for a type that has no row, which callers have to test.
    return resourceItemConfigsByType.ValueOr(type);
}

bool ResourceManager::IsResourceActive(std::string_view type) const
{
    const ResourceItemConfig* resource = GetResourceItemConfig(type);
    return resource && resource->IsActive();
}

bool ResourceManager::IsDefaultGameModeResource(std::string_view type) const
{
    const ResourceItemConfig* resource = GetResourceItemConfig(type);
    return resource && resource->gameMode == GameMode::Default;
}

void ResourceManager::ChangeBuyAmount()
{
    // Wraps at the end of the table: from index 5, 6 % 6 gives 0, so BUY_MAX is followed by 1.
    SelectBuyIndex((buyIndex + 1) % static_cast<int>(buyAmounts.size()));
    buyAmountUpdatedCallbacks(buyAmount);
}

std::string ResourceManager::LocalizeAppliedResourceEffects(std::string_view type) const
{
    return DescribeEffects(appliedEffects.ValueOr(type));
}

// A later row takes the place of an earlier one of its type.
void ResourceManager::Index(const ResourcesConfig* source)
{
    // A null source leaves the index as it is. The index points into the config's own rows and
    // copies nothing, so the config must stay loaded as long as the index is used.
    if (source)
        for (const ResourceItemConfig& resource : source->resources)
            resourceItemConfigsByType[resource.type] = &resource;
}

// Rebuilds the lists from the index, so it can be run again at any time. The tests are
// independent, and one type may land in several families.
void ResourceManager::SortIntoFamilies()
{
    resourceItemConfigs.clear();
    for (auto* family : {&eventResourceTypes, &generatedResourceTypes, &ascensionResourceTypes})
        family->clear();
    for (const auto& [type, resource] : resourceItemConfigsByType)
    {
        resourceItemConfigs.push_back(resource);
        if (IsEventResource(type))
            eventResourceTypes.push_back(type);
        // Whether a resource is active can change in play, so this list is only as current as the
        // last sort.
        if (resource->generator && resource->IsActive())
            generatedResourceTypes.push_back(type);
        if (IsAscensionResource(type))
            ascensionResourceTypes.push_back(type);
    }
}

// The index must lie within buyAmounts. Index, amount and saved setting change together here, but
// buyAmountUpdatedCallbacks is left to ChangeBuyAmount.
void ResourceManager::SelectBuyIndex(int index)
{
    buyIndex = index;
    buyAmount = buyAmounts[index];
    UserGameSettingsManager::instance().SetBuyAmountIndex(index);
}

void ResourceManager::ApplyAllResourceEffects()
{
    // Types already in appliedEffects are passed over, so a repeated call does not apply an effect
    // twice.
    for (const auto& [type, resource] : resourceItemConfigsByType)
        if (!resource->effects.empty() && !appliedEffects.contains(type) && resource->IsActive())
            appliedEffects[type] = EffectManager::instance().ApplyEffects(resource->effects, "Resource-" + type);
}

GameMode ResourceManager::ModeOf(std::string_view type, GameMode asked) const
{
    // A default-mode resource stays in the default store whatever mode is asked for. An unknown
    // type is not one of these and keeps the mode asked for.
    return IsDefaultGameModeResource(type) ? GameMode::Default : asked;
}

void ResourceManager::RecordGain(std::string_view type, const BigInteger& delta,
                                 const std::vector<std::string>& statsSuffixes, GameMode gameMode)
{
    UserManager& user = UserManager::instance();
    user.ModifySavedStat(StatName(type), delta, gameMode);
    // An empty suffix would give the key of the total again and count the gain twice, so it is
    // skipped.
    for (const std::string& suffix : statsSuffixes)
        if (!suffix.empty())
            user.ModifySavedStat(StatName(type, suffix), delta, gameMode);

    // Only gains get here, so spending points takes nothing off the election progress.
    if (type == ResourceType::POINTS)
        CandidateManager::instance().ModifyElectionProgress(delta);
    if (type == ResourceType::PREMIUM && PointsPanel::instance)
        PointsPanel::instance->AnimatePremiumCurrency();
    if (type == ResourceType::CONTRACT && ContractsDialog::instance)
        ContractsDialog::instance->AnimateContractCurrency();
}
}
