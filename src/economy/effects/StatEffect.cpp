/*
 * Puts an effect's modifier on its stats and records each placement, so that removal goes back to
 * those same stat objects.
 */
#include "economy/effects/StatEffect.h"

#include "economy/stats/GameplayStatManager.h"

namespace landslide
{
void PlacedModifiers::Add(const std::string& statName, ModifierPtr modifier, bool additive)
{
    GameplayStatManager& stats = GameplayStatManager::instance();
    additive ? stats.AddGameplayStatAdditive(statName, std::move(modifier))
             : stats.AddGameplayStatMultiplier(statName, std::move(modifier));
    if (const auto* stat = stats.gameplayStats.Find(statName))
        m_placements.push_back({stat->get(), additive});
}

void PlacedModifiers::RemoveAll(std::string_view id)
{
    GameplayStatManager& stats = GameplayStatManager::instance();
    // Taking the placements out first makes a second removal do nothing.
    for (const auto& [stat, additive] : std::exchange(m_placements, {}))
        if (stat)
            additive ? stats.RemoveGameplayStatAdditiveWithId(stat->statName, id)
                     : stats.RemoveGameplayStatMultipliersWithId(stat->statName, id);
}

void StatEffect::OnApply()
{
    // One modifier object is shared by all the effect's stats, so it must not be altered for the
    // sake of one.
    const ModifierPtr modifier = MakeModifier();
    for (const std::string& stat : Stats())
        m_placed.Add(stat, modifier, IsAdditive());
}
}
