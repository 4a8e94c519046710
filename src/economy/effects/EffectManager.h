#pragma once

#include "core/lifecycle/ServiceSingleton.h"
#include "economy/effects/BaseEffect.h"

namespace landslide
{
// The effects that are in force. No reset clears them: each owner takes back its own.
class EffectManager : public ServiceSingleton<EffectManager>
{
public:
    Effects appliedEffects;
    StringMap<EffectPtr> appliedEffectsById;
    StringMap<Effects> appliedEffectsByType;

    void ApplyEffect(const EffectPtr& effect);
    EffectPtr ApplyEffect(std::string_view effectType, Dictionary effectOptions, std::string id, int count = 0);
    EffectPtr ApplyEffect(const EffectConfig& effectConfig, std::string id, int count = 0);
    // Each gets the id "<source>-<effect type>".
    Effects ApplyEffects(const std::vector<EffectConfig>& effectConfigs, std::string_view source, int count = 0);

    EffectPtr GetEffectById(std::string_view id) const { return appliedEffectsById.ValueOr(id); }
    const Effects* GetEffectsByType(std::string_view effectType) const { return appliedEffectsByType.Find(effectType); }
    bool HasEffectByType(std::string_view effectType) const;
    static const Effects* GetEffectByTypeFromList(const Effects* effectType,
                                                  const std::vector<const Effects*>& effectList);

    void RemoveEffect(EffectPtr effect);
    void RemoveEffectById(std::string_view id) { RemoveEffect(GetEffectById(id)); }
    void RemoveEffects(Effects effects);
    void RemoveEffectsByType(std::string_view effectType) { RemoveEffects(appliedEffectsByType.ValueOr(effectType)); }
    void Clear();
};

// The effects that one manager has in force, by the name of what carries them.
class AppliedEffects : public StringMap<Effects>
{
public:
    void Remove(std::string_view name);
    void RemoveAll();
};
}
