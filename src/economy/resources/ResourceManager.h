/*
 * Declares the manager of the currencies: config rows indexed by type, amounts kept per game mode,
 * generators whose output waits to be collected, and the effects that resources apply.
 * PreInitialize fills the index that Initialize and the config lookups work from, so it has to run
 * first. Other code follows changes through the signals, which report buy amounts, collections and
 * event resources.
 */
#pragma once

#include "core/lifecycle/FeatureManager.h"
#include "economy/effects/EffectManager.h"
#include "economy/resources/ResourceGeneratorModel.h"
#include "economy/resources/ResourcesConfig.h"

namespace landslide
{
using ResourceAmounts = StringMap<BigInteger>;

// The currencies. In play an amount changes only through ModifyResource.
class ResourceManager : public FeatureManager<ResourceManager>
{
public:
    static constexpr float UPDATE_INTERVAL = 1;
    // The special amounts are negative so that they cannot collide with a real count. Code that
    // reads buyAmount must test for them before calculating with it.
    static constexpr int BUY_MAX = -1;
    static constexpr int BUY_UNTIL_RANK_UP = -2;
    // ChangeBuyAmount steps through these in order, and the settings save the index, not the
    // amount. Reordering the table changes what an already saved index selects.
    static constexpr std::array buyAmounts{1, 10, 25, 100, BUY_UNTIL_RANK_UP, BUY_MAX};

    Signal<int> buyAmountUpdatedCallbacks;
    Signal<const std::string&, int> resourceCollectedCallbacks;
    // Carries the delta but not the type, so a listener cannot tell from it which event resource
    // changed.
    Signal<const BigInteger&> eventResourceModifiedCallbacks;

    std::vector<std::string> eventResourceTypes;
    // Holds only resources that had a generator and were active when SortIntoFamilies last ran.
    std::vector<std::string> generatedResourceTypes;
    std::vector<std::string> ascensionResourceTypes;
    // The same rows as in resourceItemConfigsByType, without those that a later config replaced.
    // Neither container owns them.
    std::vector<const ResourceItemConfig*> resourceItemConfigs;
    StringMap<const ResourceItemConfig*> resourceItemConfigsByType;
    // Doubles as the record of which types have had their effects applied.
    AppliedEffects appliedEffects;
    int buyIndex = 0;
    // Mirrors buyAmounts[buyIndex]. Change both through SelectBuyIndex, or they drift apart.
    int buyAmount = buyAmounts[0];

    Task PreInitialize();
    Task Initialize();
    Task Reset();

    // The mode counts only for resources outside the default mode; the others ignore it.
    BigInteger GetResource(std::string_view type, GameMode gameMode = GameMode::None) const;
    bool HasResourceAmount(std::string_view type, const BigInteger& amount) const;
    bool HasResourceAmounts(const ResourceAmounts& amounts) const;
    ResourceAmounts CloneResources() const;
    BigInteger GetResourceAllTimeEarned(std::string_view type) const;
    BigInteger GetResourceAllTimeSpent(std::string_view type) const;
    static void AccumulateResources(ResourceAmounts& resources, const ResourceAmounts& delta);

    // Queues no save. A gain also counts towards the statistic of each suffix.
    void ModifyResource(std::string_view type, const BigInteger& delta,
                        const std::vector<std::string>& statsSuffixes = {}, GameMode gameMode = GameMode::None);
    void ModifyResources(const ResourceAmounts& deltas, const std::vector<std::string>& statsSuffixes = {},
                         bool subtract = false, GameMode gameMode = GameMode::None);
    void SetResource(std::string_view type, BigInteger value, GameMode gameMode = GameMode::None);

    const ResourceItemConfig* GetResourceItemConfig(std::string_view type) const;
    const ResourceGeneratorConfig* GetResourceGeneratorConfig(std::string_view type) const;
    bool IsResourceActive(std::string_view type) const;
    bool IsDefaultGameModeResource(std::string_view type) const;
    // The family follows from the spelling of the type alone. Putting "Event" in a type's name
    // makes ModifyResource record its spending and signal its changes.
    static bool IsEventResource(std::string_view type) { return Strings::Contains(type, "Event"); }
    static bool IsAscensionResource(std::string_view type) { return Strings::Contains(type, "Ascension"); }

    ResourceGeneratorModel* GetResourceGenerator(std::string_view type, bool createIfEmpty = false) const;
    // Counts what waits in the generator, as a plain int, and not the BigInteger amount that the
    // player holds.
    int GetGeneratedResourceAmount(std::string_view type) const;
    void SetGeneratedResourceAmount(std::string_view type, int amount);
    float GetResourceGeneratorTime(std::string_view type) const;
    int GetResourceGeneratorBonus(std::string_view type) const;
    int GetResourceGeneratorInterval(std::string_view type) const;
    void ProcessGeneratedResources(float duration, bool createIfEmpty, bool forceUpdate);
    void UpdateGeneratedResource(std::string_view type);
    void CollectGeneratedResource(const std::string& type);

    void ChangeBuyAmount();

    std::string LocalizeResourceGeneration(std::string_view type) const;
    std::string LocalizeAppliedResourceEffects(std::string_view type) const;

private:
    void Update() override;
    void ClearRunState() override { RemoveAllResourceEffects(); }

    void Index(const ResourcesConfig* source);
    void SortIntoFamilies();
    void SelectBuyIndex(int index);
    void ApplyAllResourceEffects();
    void RemoveAllResourceEffects() { appliedEffects.RemoveAll(); }
    GameMode ModeOf(std::string_view type, GameMode asked) const;
    void RecordGain(std::string_view type, const BigInteger& delta, const std::vector<std::string>& statsSuffixes,
                    GameMode gameMode);
    std::string ReasonNotToCollect(const std::string& type) const;

    float m_intervalTimer = 0;
};
}
