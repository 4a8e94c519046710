/*
 * Keeps the effects in force in a list, a map by id and a map by type name. The overloads that
 * take a type name or a config end in the one that takes a pointer, which applies the effect
 * before filing it. Removal goes the other way: out of the indexes first, then the effect undoes
 * itself.
 */
#include "economy/effects/EffectManager.h"

namespace landslide
{
namespace
{
void RemoveFirst(Effects& effects, const EffectPtr& effect)
{
    if (const auto found = std::ranges::find(effects, effect); found != effects.end())
        effects.erase(found);
}
}

void EffectManager::ApplyEffect(const EffectPtr& effect)
{
    if (!effect)
        return;
    effect->Apply();
    appliedEffects.push_back(effect);
    // The first effect with an id keeps the entry. A later one is in force all the same, but is
    // found only by type or in the list.
    if (appliedEffectsById.contains(effect->id))
        Log::Warning("An effect with the id already exists. {}", effect->id);
    else if (!effect->id.empty())
        appliedEffectsById[effect->id] = effect;
    appliedEffectsByType[effect->GetTypeName()].push_back(effect);
}

EffectPtr EffectManager::ApplyEffect(std::string_view effectType, Dictionary effectOptions, std::string id, int count)
{
    EffectPtr effect = BaseEffect::CreateEffect(effectType, std::move(effectOptions), std::move(id), count);
    ApplyEffect(effect);
    return effect;
}

EffectPtr EffectManager::ApplyEffect(const EffectConfig& effectConfig, std::string id, int count)
{
    return ApplyEffect(effectConfig.effectType, effectConfig.effectOptions, std::move(id), count);
}

Effects EffectManager::ApplyEffects(const std::vector<EffectConfig>& effectConfigs, std::string_view source, int count)
{
    Effects effects;
    // Configs that yield no effect are left out, so the result can be shorter than the input.
    for (const EffectConfig& config : effectConfigs)
        if (EffectPtr effect = ApplyEffect(config, fmt::format("{}-{}", source, config.effectType), count))
            effects.push_back(std::move(effect));
    return effects;
}

bool EffectManager::HasEffectByType(std::string_view effectType) const
{
    const Effects* effects = GetEffectsByType(effectType);
    // RemoveEffect leaves an emptied list in the map, so finding the type is not enough.
    return effects && !effects->empty();
}

const Effects* EffectManager::GetEffectByTypeFromList(const Effects* effectType,
                                                      const std::vector<const Effects*>& effectList)
{
    return std::ranges::count(effectList, effectType) > 0 ? effectType : nullptr;
}

// Held by value, so that the effect outlives its index entries until Remove has run.
void EffectManager::RemoveEffect(EffectPtr effect)
{
    if (!effect)
        return;
    RemoveFirst(appliedEffects, effect);
    appliedEffectsById.erase(effect->id);
    if (Effects* ofType = appliedEffectsByType.Find(effect->GetTypeName()))
        RemoveFirst(*ofType, effect);
    effect->Remove();
}

void EffectManager::RemoveEffects(Effects effects)
{
    for (EffectPtr& effect : effects)
        RemoveEffect(std::move(effect));
}

void EffectManager::Clear()
{
    // The list is emptied before the loop, so a removal that calls back into the manager cannot
    // disturb the iteration.
    for (const EffectPtr& effect : std::exchange(appliedEffects, {}))
        effect->Remove();
    appliedEffectsById.clear();
    appliedEffectsByType.clear();
}

void AppliedEffects::Remove(std::string_view name)
{
    EffectManager::instance().RemoveEffects(ValueOr(name));
    erase(name);
}

void AppliedEffects::RemoveAll()
{
    for (const auto& [name, effects] : *this)
        EffectManager::instance().RemoveEffects(effects);
    clear();
}
}
