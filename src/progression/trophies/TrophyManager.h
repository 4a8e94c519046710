#pragma once

#include "core/lifecycle/FeatureManager.h"
#include "progression/trophies/TrophyEntry.h"
#include "progression/trophies/TrophyModel.h"

namespace landslide
{
// Raises trophies, secret upgrades, event achievements and epic badges as their objectives are met, and pays them.
class TrophyManager : public FeatureManager<TrophyManager>
{
public:
    // Shared with the views, which may outlive a change of mode.
    using Entries = std::vector<std::shared_ptr<TrophyEntry>>;

    Task PreInitialize();
    Task Initialize();
    // Tiers survive retirement and ascension.
    Task Reset() = delete;

    // Null while the mode has no model.
    StringMap<TrophyModel>* GetTrophies() const;
    TrophyModel* GetTrophy(std::string_view trophyName, bool createIfEmpty = false) const;
    TrophyEntry* GetTrophyEntry(std::string_view trophyName) const;
    const Entries& GetTrophyEntriesByType(std::string_view trophyType) const;

    // Sums of tiers, as of the last pass.
    int GetCurrentTrophyCount(std::string_view trophyType) const { return m_counts.ValueOr(trophyType).current; }
    int GetClaimedTrophyCount(std::string_view trophyType) const { return m_counts.ValueOr(trophyType).claimed; }
    int GetMaxTrophyCount(std::string_view trophyType) const { return m_counts.ValueOr(trophyType).max; }
    void SetCurrentTrophyCount(std::string_view trophyType, int count) { m_counts[trophyType].current = count; }
    void SetClaimedTrophyCount(std::string_view trophyType, int count) { m_counts[trophyType].claimed = count; }
    void SetMaxTrophyCount(std::string_view trophyType, int count) { m_counts[trophyType].max = count; }

    bool HasUnclaimedTrophies(std::string_view trophyType) const;
    bool HasNewTrophies(std::string_view trophyType) const;
    bool ClaimTrophy(TrophyEntry& entry);
    void ClaimAllTrophies();
    void UpdateTrophies();

    // After every pass and every claim.
    Signal<> trophiesUpdatedCallbacks;
    std::shared_ptr<TrophiesConfig> config;
    StringMap<std::shared_ptr<TrophyEntry>> trophyEntriesByName;
    StringMap<Entries> trophyEntriesByType;

private:
    static constexpr float DEFAULT_UPDATE_INTERVAL = 1;

    void Update() override;

    void ForgetConfig();
    void AddEntry(const TrophyItemConfig& trophy);
    bool Advance(TrophyEntry& entry);
    void Recount(std::string_view trophyType);

    StringMap<TierCounts> m_counts;
    float m_updateInterval = DEFAULT_UPDATE_INTERVAL;
    float m_intervalTimer = 0;
};
}
