#pragma once

#include "core/lifecycle/FeatureManager.h"
#include "liveops/experiments/ExperimentsConfig.h"

namespace landslide
{
// Decides which variant of each experiment this player gets: their own override, else the publisher's choice, else
// the default.
class ExperimentManager : public FeatureManager<ExperimentManager>
{
public:
    static constexpr const char* BRIMWELL_ATTRIBUTE_ID = "variant";
    static constexpr const char* ACTIVE_EXPERIMENTS_TAG_KEY = "ActiveExperiments";

    // With the experiment and its new override.
    static inline Signal<const std::string&, const std::string&> experimentModifiedEvent;

    Task PreInitialize();
    Task Initialize();
    // After a restart into another player, whose overrides and whose answers from the publisher may differ.
    Task Reset();

    const ExperimentsConfig* GetConfig() const;
    const std::vector<ExperimentConfig>* GetExperimentConfigs() const;
    const ExperimentConfig* GetExperimentConfig(std::string_view experimentName) const;
    std::string GetDefaultVariantName(std::string_view experimentName) const;
    std::vector<std::string> GetVariantNames(std::string_view experimentName) const;
    std::string GetReplacementAssetPath(std::string_view experimentName, std::string_view variantName,
                                        std::string_view assetFileName) const;

    // The player's overrides. An empty value removes one.
    static StringMap<std::string>* GetExperiments();
    static std::string GetExperiment(std::string_view experimentName);
    void SetExperiment(const std::string& experimentName, const std::string& value, bool saveUser);
    // Never asks for a save.
    bool TryPrune();

    void RefreshBrimwellResources();
    std::string GetBrimwellResource(std::string_view experimentName) const;

    std::string GetActiveVariantName(std::string_view experimentName) const;
    std::string GetActiveAssetPath(std::string_view assetFileName) const;
    StringMap<std::string> GetActiveExperiments() const;
    static std::string GetActiveExperimentsTag();
    static void SetActiveExperimentsTag(std::string_view value);

    std::shared_ptr<ExperimentsConfig> config;
    StringMap<const ExperimentConfig*> experimentConfigsByName;
    StringMap<std::string> brimwellResources;
    StringMap<std::string> activeExperiments;

private:
    void RefreshActiveExperiments();
};
}
