/*
 * Casts spells, queues their stacks and keeps their effects in force until the last stack ends.
 * The user model holds only end times; the effects themselves live in appliedEffects and are built
 * again from the config on each initialization. Casting applies the effects, then queues the end
 * times and tells listeners. Update later finds spells with no time left, removes their effects
 * and reports them together. Configs must be loaded before Initialize, since effects can only be
 * applied for a spell whose config is known.
 */
#include "items/spells/SpellManager.h"

#include "core/config/ConfigManager.h"
#include "core/text/StringUtil.h"
#include "core/time/TimeManager.h"
#include "economy/investments/InvestmentManager.h"
#include "economy/stats/GameplayStatManager.h"
#include "engine/audio/Audio.h"
#include "engine/time/Time.h"
#include "rules/prerequisites/PrerequisiteHelper.h"
#include "session/user/UserManager.h"
#include "ui/dialogs/DialogHelper.h"

namespace landslide
{
namespace
{
// Default spells follow their stats, which effects may change.
int StatOr(const std::string& statName, int configured)
{
    const GameplayStatManager& stats = GameplayStatManager::instance();
    // A stat value too large for an int is capped instead of wrapping round.
    return stats.HasGameplayStat(statName) ? SaturatedInt(stats.GetGameplayStatValue(statName)) : configured;
}

// The last end time stays, even when it is past: the cooldown runs from it.
void DropFinishedStacks(std::vector<std::int64_t>& endTimes)
{
    // This relies on the soonest end standing first. Ends of 10, 20 and 30 leave only 30 at time
    // 25, and still 30 at time 40.
    while (endTimes.size() > 1 && endTimes.front() < ServerTime())
        endTimes.erase(endTimes.begin());
}
}

Task SpellManager::PreInitialize()
{
    // Emptied first, so that no spell of an earlier load stays behind.
    spellConfigsByName.clear();
    const auto spells = ConfigManager::GetConfig<std::vector<SpellConfig>>("config", "spells");
    if (!spells)
    {
        Log::Error("Unable to load spell config.");
        co_await Halt();
    }
    co_await NextFrame();
    for (const SpellConfig& spell : *spells)
        spellConfigsByName[spell.name] = &spell;
    co_await NextFrame();
}

Task SpellManager::Initialize()
{
    if (WarnIfInitialized())
        co_return;
    if (StringMap<SpellModel>* models = GetSpellModels())
        for (auto& [name, model] : *models)
        {
            // Trimmed before the effects come back; the last end time, which decides whether the
            // spell still runs, is never dropped.
            DropFinishedStacks(model.endTimes);
            if (GetSpellTimeRemaining(name) > 0)
                ApplySpellEffects(name);
        }
    initialized = true;
    co_await NextFrame();
}

Task SpellManager::PreSwitchMode()
{
    // Clearing the flag lets Initialize run again after the switch. The end times are left alone,
    // so that Initialize can put the effects of spells still running back in force.
    initialized = false;
    RemoveAllSpellEffects();
    co_await NextFrame();
}

bool SpellManager::IsSpellOfType(std::string_view spellName, SpellType spellType) const
{
    const SpellConfig* spell = GetSpellConfig(spellName);
    // An unknown spell is of no type, not even None.
    return spell && spell->type == spellType;
}

SpellManager::Configs SpellManager::GetUnlockedSpellConfigsByType(SpellType spellType) const
{
    return Unlocked([&](const SpellConfig& spell) { return spell.type == spellType; });
}

SpellManager::Configs SpellManager::GetUnlockedSpellConfigsByGroup(std::string_view spellGroup) const
{
    // An empty group matches nothing; otherwise it would gather all the spells that have no group.
    return Unlocked([&](const SpellConfig& spell) { return !spellGroup.empty() && spell.group == spellGroup; });
}

StringMap<SpellModel>* SpellManager::GetSpellModels() const
{
    return UserManager::instance().Store(&UserModel::spells);
}

SpellModel* SpellManager::GetSpellModel(std::string_view spellName, bool createIfEmpty) const
{
    StringMap<SpellModel>* models = GetSpellModels();
    // With createIfEmpty a missing entry is added to the user's spells. Even then the result is
    // null while there is no user store.
    return !models ? nullptr : createIfEmpty ? &(*models)[spellName] : models->Find(spellName);
}

std::int64_t SpellManager::GetEndTime(const SpellModel* spellModel)
{
    // Stacks are queued in order, so the last entry is when the whole spell ends. A spell without
    // any stacks gives 0, which counts as long past.
    return spellModel && !spellModel->endTimes.empty() ? spellModel->endTimes.back() : 0;
}

int SpellManager::GetActiveStacks(const SpellModel* spellModel)
{
    const auto isRunning = [now = ServerTime()](std::int64_t endTime) { return endTime > now; };
    // A stack that ends exactly now no longer counts as running.
    return spellModel ? static_cast<int>(std::ranges::count_if(spellModel->endTimes, isRunning)) : 0;
}

int SpellManager::GetAvailableStacks(std::string_view spellName) const
{
    const SpellConfig* spell = GetSpellConfig(spellName);
    if (!spell || !PrerequisiteHelper::CheckPrerequisites(spell->prereqs))
        return 0;
    // Only a spell with a configured cooldown can be blocked here. While stacks are still running
    // the cooldown left is 0, so more can be queued.
    if (spell->cooldown > 0 && GetSpellCooldownLeft(spellName) > 0)
        return 0;
    // With maxStacks at 3 and two stacks unfinished, one is available. The floor of 0 covers a
    // queue longer than the limit.
    return std::max(0, spell->maxStacks - GetActiveStacks(GetSpellModel(spellName)));
}

int SpellManager::GetSpellDuration(std::string_view spellName) const
{
    const SpellConfig* spell = GetSpellConfig(spellName);
    // The configured duration, or 0 for an unknown spell, counts only where no stat of that name
    // exists.
    return StatOr(StatUtil::GetSpellDurationStatName(spellName), spell ? spell->duration : 0);
}

int SpellManager::GetSpellCooldown(std::string_view spellName) const
{
    const SpellConfig* spell = GetSpellConfig(spellName);
    return StatOr(StatUtil::GetSpellCooldownStatName(spellName), spell ? spell->cooldown : 0);
}

int SpellManager::GetSpellTimeRemaining(std::string_view spellName) const
{
    // Covers all queued stacks, not just the one now running.
    return std::max(0, TimeHelper::GetTimeRemainingUntilEvent(GetEndTime(spellName)));
}

int SpellManager::GetSpellCooldownLeft(std::string_view spellName) const
{
    const int untilEnd = TimeHelper::GetTimeRemainingUntilEvent(GetEndTime(spellName));
    // Once the end is past, untilEnd is negative. A spell that ended 30 seconds ago with a
    // cooldown of 120 has -30 + 120 = 90 seconds left. For a spell never cast the sum falls far
    // below zero and is raised to 0.
    return untilEnd > 0 ? 0 : std::max(0, SaturatedSum(untilEnd, GetSpellCooldown(spellName)));
}

SpellManager::Configs
SpellManager::GetSpellConfigsActivelyTargetingInvestment(const InvestmentItemConfig& investment) const
{
    const auto targets = [&](const EffectPtr& effect)
    { return effect->TargetsInvestment(investment.name, investment.alignment); };
    Configs spells;
    // Goes by the effects in force, not by end times, so a spell without effects is never found
    // here.
    for (const auto& [name, effects] : appliedEffects)
        if (const SpellConfig* spell = GetSpellConfig(name); spell && std::ranges::any_of(effects, targets))
            spells.push_back(spell);
    return spells;
}

bool SpellManager::IsSupervisorActivelyTargetingInvestment(const InvestmentItemConfig& investment) const
{
    const std::string_view group = InvestmentManager::IsDefaultAlignmentInvestment(investment)
                                       ? SupervisorPost::DEFAULT_FLOORS
                                       : SupervisorPost::SPECIFIC_FLOORS;
    const auto standsHere = [&](const std::string& post)
    { return post == investment.name || post == SupervisorPost::ALL || post == group; };
    // Two things must hold for the same spell: one of its effects in force targets the investment,
    // and its post covers it by name, by group or as "all".
    return std::ranges::any_of(GetSpellConfigsActivelyTargetingInvestment(investment), standsHere,
                               &SpellConfig::investmentName);
}

StringMap<std::int64_t> SpellManager::GetSpellsThatExpiredBetweenTimestamps(std::int64_t startTimestamp,
                                                                            std::int64_t endTimestamp) const
{
    StringMap<std::int64_t> expired;
    if (const StringMap<SpellModel>* models = GetSpellModels())
        for (const auto& [name, model] : *models)
            if (const std::int64_t endTime = GetEndTime(&model); startTimestamp < endTime && endTime < endTimestamp)
                expired[name] = endTime;
    return expired;
}

std::string SpellManager::LocalizeSpellEffects(std::string_view spellName, int stacks) const
{
    const SpellConfig* spell = GetSpellConfig(spellName);
    if (!spell || spell->effects.empty())
        return "";
    // These effects are created just to be described and are never applied.
    Effects effects;
    for (const EffectConfig& effect : spell->effects)
        effects.push_back(BaseEffect::CreateEffect(effect));
    // Stacks lengthen a spell without making it stronger, so the effects are described for one
    // stack and only the duration grows. Several effects put the duration on a line of its own.
    return StringUtil::AppendWithSubstring(DescribeEffects(effects, 1), LocalizeSpellDuration(spellName, stacks),
                                           effects.size() > 1 ? "\n" : " ");
}

std::string SpellManager::LocalizeSpellDuration(std::string_view spellName, int stacks) const
{
    if (stacks < 1 || spellName.empty())
        return "";
    // Three stacks of 60 seconds read as 180 seconds.
    const int seconds = SaturatedProduct(stacks, GetSpellDuration(spellName));
    return Localize("SpellEffectDuration", {{"duration", TimeUtil::FormatTime(seconds)}});
}

bool SpellManager::CastSpell(std::string_view spellName, int stacks, std::int64_t forceStartTime)
{
    const SpellConfig* spell = GetSpellConfig(spellName);
    const int available = GetAvailableStacks(spellName);
    if (!spell)
        Log::Warning("{}: Unable to cast spell, spell config is null.", GetTypeName());
    else if (stacks > available)
        Log::Warning("{}: Unable to cast spell, requested stacks {} is greater than available stacks {}.",
                     GetTypeName(), stacks, available);
    // An unknown spell, too many stacks or a missing user store all refuse the cast before
    // anything is changed. The missing store gives no warning.
    if (!spell || stacks > available || !GetSpellModels())
        return false;

    // Applied before queueing, so a spell that changes its own duration stat already has that
    // change when QueueStacks reads the duration.
    ApplySpellEffects(spellName);
    QueueStacks(*spell, stacks, forceStartTime);
    if (spell->type == SpellType::Default)
        for (const std::string& counted : {std::string("all"), spell->name})
            UserManager::instance().ModifySavedStat(StatConstants::PRE_SPELL_CAST + counted, 1);
    // Told last, so that listeners find the effects applied and the new end times in place.
    spellCastedCallbacks(spell->name, stacks);
    DisplaySpellCastedFeedbackDialog(*spell);
    return true;
}

void SpellManager::ApplySpellEffects(std::string_view spellName)
{
    // A spell already in force is left as it is, so a second stack does not double its effects.
    if (const SpellConfig* spell = GetSpellConfig(spellName);
        spell && !spell->effects.empty() && !IsSpellActive(spellName))
        appliedEffects[spellName] = EffectManager::instance().ApplyEffects(spell->effects, "Spell-" + spell->name);
}

void SpellManager::RemoveExpiredSpellEffects()
{
    // Names are copied out first, because removing an entry while walking the map would upset the
    // walk, and because listeners need the names after the entries are gone.
    std::vector<std::string> expired;
    for (const auto& [name, effects] : appliedEffects)
        if (GetSpellTimeRemaining(name) == 0)
            expired.push_back(name);
    for (const std::string& name : expired)
        RemoveSpellEffects(name);
    // One call carries all the names, and comes only after every expired effect has been removed.
    if (!expired.empty())
        spellExpiredCallbacks(expired);
}

void SpellManager::DisplaySpellCastedFeedbackDialog(const SpellConfig& spell)
{
    // A spell without a text key is cast without an alert.
    if (!spell.rewardTextKey.empty())
        DialogHelper::DisplayFancyAlert(NarratorState::thumbup, Localize(spell.rewardTextKey), {}, false, true);
}

void SpellManager::Awake()
{
    m_spellActiveSource = &object().AddComponent<AudioSource>();
    m_spellActiveSource->clip = Assets::Find("sfx_money_fly", AssetKind::Sound);
    m_spellActiveSource->group = MixerGroup::Effects;
    m_spellActiveSource->loop = true;
    // The loop plays silently from the start; Update only turns its volume up and down.
    m_spellActiveSource->SetVolume(0);
    m_spellActiveSource->Play();
}

void SpellManager::Update()
{
    if (!IsRunning() || !Time::Elapsed(m_intervalTimer, UPDATE_INTERVAL))
        return;
    RemoveExpiredSpellEffects();
    // Follows the check for expired spells, so the sound stops in the same pass that ends the
    // spell.
    m_spellActiveSource->SetVolume(IsSpellActive("default_1") ? 1 : 0);
}

SpellManager::Configs SpellManager::Unlocked(const std::function<bool(const SpellConfig&)>& wanted) const
{
    Configs spells;
    for (const auto& [name, spell] : spellConfigsByName)
        if (wanted(*spell) && PrerequisiteHelper::CheckPrerequisites(spell->prereqs))
            spells.push_back(spell);
    return spells;
}

void SpellManager::QueueStacks(const SpellConfig& spell, int stacks, std::int64_t forceStartTime)
{
    const std::int64_t now = ServerTime();
    std::vector<std::int64_t>& endTimes = GetSpellModel(spell.name, true)->endTimes;
    // Finished stacks must go before the new ones are placed; otherwise a long past end would
    // become the start of the next stack.
    std::erase_if(endTimes, [now](std::int64_t endTime) { return endTime < now; });
    // New stacks follow the last one still queued. Only an empty queue uses the forced start, or
    // failing that the present.
    std::int64_t end = !endTimes.empty() ? endTimes.back() : forceStartTime > 0 ? forceStartTime : now;
    // Each stack starts where the one before it ends. With a last end of 160 and a duration of 60,
    // two stacks end at 220 and 280.
    for (int stack = 0; stack < stacks; ++stack)
        endTimes.push_back(end = SaturatedTimeSum(end, GetSpellDuration(spell.name)));
}
}
