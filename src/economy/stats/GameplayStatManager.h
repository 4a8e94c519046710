/*
 * Declares the registry through which the game reads and changes its stats by name. The map owns
 * the stats, while modifiers are shared, so one that is held elsewhere outlives a reset. Changes
 * are best made through the manager, since only then do listeners of statChangedCallbacks hear of
 * them.
 */
#pragma once

#include "core/lifecycle/FeatureManager.h"
#include "economy/stats/GameplayStat.h"
#include "economy/stats/StatUtil.h"

namespace landslide
{
// All gameplay stats by name. A reset or a change of mode builds them anew, so keep no pointer to one.
class GameplayStatManager : public FeatureManager<GameplayStatManager>
{
public:
    // Carries the name of a stat that was registered or changed here. A value that moves because a
    // modifier recalculates itself is not announced.
    Signal<const std::string&> statChangedCallbacks;
    StringMap<std::unique_ptr<GameplayStat>> gameplayStats;

    Task PreInitialize();
    Task Initialize();
    Task SwitchMode() { return Reset(); }

    GameplayStat* GetGameplayStat(std::string_view statName) const;
    BigInteger GetGameplayStatValue(std::string_view statName) const;
    bool HasGameplayStat(std::string_view statName) const { return gameplayStats.contains(statName); }
    BigInteger GetClickBonus() const { return GetGameplayStatValue(StatConstants::STAT_CLICK_BONUS); }
    BigInteger GetStafferBonus() const { return GetGameplayStatValue(StatConstants::STAT_STAFFER_BONUS); }

    // Null if the name is unknown and also if the stat is of another class; only the first case
    // logs a warning.
    template<class Stat>
    Stat* GetGameplayStat(std::string_view statName) const
    {
        return dynamic_cast<Stat*>(GetGameplayStat(statName));
    }

    void AddGameplayStat(std::unique_ptr<GameplayStat> stat);
    void ModifyGameplayStatBase(std::string_view statName, const BigInteger& delta);
    void AddGameplayStatMultiplier(std::string_view statName, ModifierPtr modifier);
    void RemoveGameplayStatMultipliersWithId(std::string_view statName, std::string_view id);
    void AddGameplayStatAdditive(std::string_view statName, ModifierPtr modifier);
    void RemoveGameplayStatAdditiveWithId(std::string_view statName, std::string_view id);
    void BroadcastGameplayStatChange(const std::string& statName) const { statChangedCallbacks(statName); }

private:
    void Update() override;
    void LateUpdate() override;
    // Destroys every stat without a broadcast.
    void ClearRunState() override { gameplayStats.clear(); }

    void AddTapStats();
    void AddGeneratorStats();
    void AddInvestmentStats();
    void AddSpellStats();
    void Change(std::string_view statName, const std::function<void(GameplayStat&)>& change);
};
}
