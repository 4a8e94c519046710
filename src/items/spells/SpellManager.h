/*
 * Offers the casting, timing and describing of spells to the rest of the game. Three records work
 * together: configs by name say what a spell is, the user's models say when its stacks end, and
 * appliedEffects says which spells are in force now. Time questions are answered from the end
 * times, and targeting and IsSpellActive from the applied effects, so the two can differ briefly
 * around an expiry.
 */
#pragma once

#include "core/lifecycle/FeatureManager.h"
#include "economy/effects/EffectManager.h"
#include "items/spells/SpellConfig.h"
#include "items/spells/SpellModel.h"

namespace landslide
{
class AudioSource;
struct InvestmentItemConfig;

// Timed boosts. Stacks queue one after another; the effects are in force once, however many there are.
class SpellManager : public FeatureManager<SpellManager>
{
public:
    using Configs = std::vector<const SpellConfig*>;

    // Seconds between checks for expired spells, so effects may outlast their end time by about
    // this much.
    static constexpr float UPDATE_INTERVAL = 1;

    // Carries the spell's name and the number of stacks just queued.
    Signal<const std::string&, int> spellCastedCallbacks;
    // Carries the names of spells whose effects have already been removed.
    Signal<const std::vector<std::string>&> spellExpiredCallbacks;
    // Points to configs held elsewhere and is filled anew by PreInitialize.
    StringMap<const SpellConfig*> spellConfigsByName;
    // Keyed by spell name. Being listed here is what makes a spell active.
    AppliedEffects appliedEffects;

    Task PreInitialize();
    Task Initialize();
    // Both modes share the same spells.
    Task PreSwitchMode();

    const SpellConfig* GetSpellConfig(std::string_view spellName) const
    {
        // Null for an unknown name, which callers must check.
        return spellConfigsByName.ValueOr(spellName);
    }
    bool IsSpellOfType(std::string_view spellName, SpellType spellType) const;
    Configs GetUnlockedSpellConfigsByType(SpellType spellType) const;
    Configs GetUnlockedSpellConfigsByGroup(std::string_view spellGroup) const;

    StringMap<SpellModel>* GetSpellModels() const;
    SpellModel* GetSpellModel(std::string_view spellName, bool createIfEmpty = false) const;
    static std::int64_t GetEndTime(const SpellModel* spellModel);
    // Gives 0 for a spell that has no stacks.
    std::int64_t GetEndTime(std::string_view spellName) const { return GetEndTime(GetSpellModel(spellName)); }
    static int GetActiveStacks(const SpellModel* spellModel);
    int GetAvailableStacks(std::string_view spellName) const;
    int GetSpellDuration(std::string_view spellName) const;
    int GetSpellCooldown(std::string_view spellName) const;
    // Both this and the cooldown left are in seconds and never negative; at most one of them is
    // above 0.
    int GetSpellTimeRemaining(std::string_view spellName) const;
    int GetSpellCooldownLeft(std::string_view spellName) const;
    // Stays true after the last stack ends until the next check removes the effects.
    bool IsSpellActive(std::string_view spellName) const { return appliedEffects.contains(spellName); }

    Configs GetSpellConfigsActivelyTargetingInvestment(const InvestmentItemConfig& investment) const;
    bool IsSupervisorActivelyTargetingInvestment(const InvestmentItemConfig& investment) const;
    // End times by name, strictly between the two.
    StringMap<std::int64_t> GetSpellsThatExpiredBetweenTimestamps(std::int64_t startTimestamp,
                                                                  std::int64_t endTimestamp) const;

    std::string LocalizeSpellEffects(std::string_view spellName, int stacks) const;
    std::string LocalizeSpellDuration(std::string_view spellName, int stacks) const;

    // Queues no save. A forced start only places a first stack, when none is running.
    bool CastSpell(std::string_view spellName, int stacks = 1, std::int64_t forceStartTime = 0);
    void ApplySpellEffects(std::string_view spellName);
    // Leaves the end times alone and tells no listeners; whoever calls this reports the expiry.
    void RemoveSpellEffects(std::string_view spellName) { appliedEffects.Remove(spellName); }
    void RemoveAllSpellEffects() { appliedEffects.RemoveAll(); }
    void RemoveExpiredSpellEffects();
    static void DisplaySpellCastedFeedbackDialog(const SpellConfig& spell);

private:
    void Awake() override;
    void Update() override;
    void ClearRunState() override { RemoveAllSpellEffects(); }

    Configs Unlocked(const std::function<bool(const SpellConfig&)>& wanted) const;
    void QueueStacks(const SpellConfig& spell, int stacks, std::int64_t forceStartTime);

    float m_intervalTimer = 0;
    // Heard while the spell that taps is running.
    Ref<AudioSource> m_spellActiveSource;
};
}
