#include "economy/effects/StatEffect.h"

#include "economy/stats/GameplayStatManager.h"

namespace landslide
{
void StatEffect::OnApply()
{
    GameplayStatManager& stats = GameplayStatManager::instance();
    const ModifierPtr modifier = MakeModifier();
    for (const std::string& stat : Stats())
        IsAdditive() ? stats.AddGameplayStatAdditive(stat, modifier) : stats.AddGameplayStatMultiplier(stat, modifier);
}

void StatEffect::OnRemove()
{
    GameplayStatManager& stats = GameplayStatManager::instance();
    for (const std::string& stat : Stats())
        IsAdditive() ? stats.RemoveGameplayStatAdditiveWithId(stat, id)
                     : stats.RemoveGameplayStatMultipliersWithId(stat, id);
}
}
