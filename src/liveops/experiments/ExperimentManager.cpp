/*
 * Loads the experiments and works out which variant of each is in force. PreInitialize builds the
 * name index that the lookups use; Initialize then drops stale overrides and fetches the
 * publisher's choices. Each change to either source ends in RefreshActiveExperiments, which renews
 * the activeExperiments snapshot and writes it to the user's tag. Reset compares that snapshot
 * before and after, to see whether the game must restart.
 */
#include "liveops/experiments/ExperimentManager.h"

#include "core/config/ConfigManager.h"
#include "session/SessionManager.h"
#include "session/publisher/BrimwellManager.h"
#include "session/user/UserManager.h"

namespace landslide
{
namespace
{
// Indented JSON without its braces, quotes and underscores, which the analytics tables cannot take.
std::string FormatTag(const StringMap<std::string>& variants)
{
    Dictionary object;
    // An experiment without any variant is written as null, so that it still appears in the tag.
    for (const auto& [experiment, variant] : variants)
        object[experiment] = variant.empty() ? Json() : Json(variant);
    std::string tag = object.empty() ? "" : FormatJson(object, JsonStyle::Indented);
    // Names lose their underscores too: an experiment exp_a with variant B reads as expa: B.
    std::erase_if(tag, [](char c) { return c == '{' || c == '}' || c == '"' || c == '_'; });
    return tag;
}
}

Task ExperimentManager::PreInitialize()
{
    // The index points into the config that is replaced below, so it is emptied before those
    // pointers can dangle.
    experimentConfigsByName.clear();
    brimwellResources.clear();
    config = ConfigManager::GetConfig<ExperimentsConfig>("config", "experiments");
    if (!config)
    {
        Log::Error("Unable to load experiments config.");
        co_await Halt();
    }
    // The index holds the addresses of the vector's elements, so the vector must not be changed
    // afterwards. If two experiments share a name, the later one takes the entry.
    for (const ExperimentConfig& experiment : config->experiments)
        if (!experiment.name.empty())
            experimentConfigsByName[experiment.name] = &experiment;
    co_await NextFrame();
}

Task ExperimentManager::Initialize()
{
    if (WarnIfInitialized())
        co_return;
    // Overrides that no longer name a variant go first. The refresh after it computes the active
    // variants from what is left and from the newly fetched resources.
    TryPrune();
    RefreshBrimwellResources();
    initialized = true;
    co_await NextFrame();
}

// The content in play was read under the variants in force, so other ones need it read again.
Task ExperimentManager::Reset()
{
    // A copy, since Initialize overwrites activeExperiments.
    const StringMap<std::string> inForce = activeExperiments;
    // Initialize returns early while this is set.
    initialized = false;
    co_await Initialize();
    if (activeExperiments != inForce)
        co_await GameManager::AwaitHardRestart(false);
}

const ExperimentsConfig* ExperimentManager::GetConfig() const
{
    if (!config)
        Log::Warning("Cannot get config; config is null.");
    return config.get();
}

const std::vector<ExperimentConfig>* ExperimentManager::GetExperimentConfigs() const
{
    // GetConfig logs the warning when there is no config, and the null is passed on to the caller.
    return GetConfig() ? &config->experiments : nullptr;
}

const ExperimentConfig* ExperimentManager::GetExperimentConfig(std::string_view experimentName) const
{
    // Nameless experiments are not indexed, so an empty name finds nothing, like an unknown one.
    // The two differ only in the warning, and both return null.
    const ExperimentConfig* experiment = experimentConfigsByName.ValueOr(experimentName);
    if (experimentName.empty())
        Log::Warning("Cannot get experiment config; experimentName is null or empty.");
    else if (!experiment)
        Log::Warning("Cannot get experiment config; experiment not found {}.", experimentName);
    return experiment;
}

std::string ExperimentManager::GetDefaultVariantName(std::string_view experimentName) const
{
    const ExperimentConfig* experiment = GetExperimentConfig(experimentName);
    return experiment ? experiment->GetDefaultVariantName() : "";
}

std::vector<std::string> ExperimentManager::GetVariantNames(std::string_view experimentName) const
{
    const ExperimentConfig* experiment = GetExperimentConfig(experimentName);
    return experiment ? experiment->GetVariantNames() : std::vector<std::string>();
}

std::string ExperimentManager::GetReplacementAssetPath(std::string_view experimentName, std::string_view variantName,
                                                       std::string_view assetFileName) const
{
    const ExperimentConfig* experiment = GetExperimentConfig(experimentName);
    return experiment ? experiment->GetReplacementAssetPath(variantName, assetFileName) : "";
}

// Any file that is loaded asks this, also during a tear-down.
StringMap<std::string>* ExperimentManager::GetExperiments()
{
    // Asks for the manager only if there is one. Without it the result is null, which
    // GetExperiment treats as having no override.
    const UserManager* users = UserManager::existing();
    return users ? users->Store(&UserModel::experiments, GameMode::Default) : nullptr;
}

std::string ExperimentManager::GetExperiment(std::string_view experimentName)
{
    if (experimentName.empty())
        Log::Warning("Cannot get experiment; experimentName is null or empty.");
    const auto* overrides = GetExperiments();
    return overrides ? overrides->ValueOr(experimentName) : "";
}

// Stores the value without checking it against the variants; one that matches none is dropped by
// TryPrune at the next Initialize.
void ExperimentManager::SetExperiment(const std::string& experimentName, const std::string& value, bool saveUser)
{
    auto* overrides = GetExperiments();
    if (experimentName.empty())
        return Log::Warning("Cannot set experiment; experimentName is null or empty.");
    if (!overrides)
        return Log::Warning("Cannot set experiment; experiments is null.");
    if (value.empty())
        overrides->erase(experimentName);
    else
        (*overrides)[experimentName] = value;
    // Runs before the save, so that the user's tag is already the new one when saving starts. The
    // event comes last, so listeners find the new variants in activeExperiments.
    RefreshActiveExperiments();
    if (saveUser)
        SessionManager::instance().SaveUserImmediately();
    experimentModifiedEvent(experimentName, value);
}

bool ExperimentManager::TryPrune()
{
    // Walks a copy, because SetExperiment erases from the map itself. An experiment that is gone
    // from the config has no variant names, so its override is removed as well: with variants A
    // and B, an override C counts 0 and goes.
    if (const auto* overrides = GetExperiments())
        for (const auto& [name, variant] : StringMap<std::string>(*overrides))
            if (std::ranges::count(GetVariantNames(name), variant) == 0)
                SetExperiment(name, "", false);
    return false;
}

void ExperimentManager::RefreshBrimwellResources()
{
    // Emptied first, so that a choice the publisher has withdrawn does not linger.
    brimwellResources.clear();
    // The experiment's name is the resource asked for. An empty answer means no choice and is not
    // stored, which lets the default apply.
    for (const auto& [name, experiment] : experimentConfigsByName)
        if (const std::string variant =
                BrimwellManager::instance().GetResourceAsString(name, BRIMWELL_ATTRIBUTE_ID, "");
            !variant.empty())
            brimwellResources[name] = variant;
    RefreshActiveExperiments();
}

std::string ExperimentManager::GetBrimwellResource(std::string_view experimentName) const
{
    return brimwellResources.ValueOr(experimentName);
}

std::string ExperimentManager::GetActiveVariantName(std::string_view experimentName) const
{
    // With override B and publisher's choice A the result is B; without the override it is A;
    // without either it is the config's default. It is empty only if there is no default either.
    std::string variant = GetExperiment(experimentName);
    if (variant.empty())
        variant = GetBrimwellResource(experimentName);
    return variant.empty() ? GetDefaultVariantName(experimentName) : variant;
}

std::string ExperimentManager::GetActiveAssetPath(std::string_view assetFileName) const
{
    // Each variant is worked out afresh and not taken from activeExperiments. The first experiment
    // with a path for this file ends the search, and an empty result means that the file is loaded
    // as it is.
    for (const auto& [name, experiment] : experimentConfigsByName)
        if (const std::string variant = GetActiveVariantName(name); !variant.empty())
            if (std::string path = experiment->GetReplacementAssetPath(variant, assetFileName); !path.empty())
                return path;
    return "";
}

StringMap<std::string> ExperimentManager::GetActiveExperiments() const
{
    // Holds an entry for every indexed experiment, also those on their default, so that two
    // snapshots can be compared as a whole.
    StringMap<std::string> variants;
    for (const auto& [name, experiment] : experimentConfigsByName)
        variants[name] = GetActiveVariantName(name);
    return variants;
}

void ExperimentManager::RefreshActiveExperiments()
{
    activeExperiments = GetActiveExperiments();
    SetActiveExperimentsTag(FormatTag(activeExperiments));
}

std::string ExperimentManager::GetActiveExperimentsTag()
{
    return UserManager::instance().GetTag(ACTIVE_EXPERIMENTS_TAG_KEY, "", GameMode::Default);
}

void ExperimentManager::SetActiveExperimentsTag(std::string_view value)
{
    // Written under the same key and game mode that GetActiveExperimentsTag reads.
    UserManager::instance().SetTag(ACTIVE_EXPERIMENTS_TAG_KEY, value, GameMode::Default);
}
}
