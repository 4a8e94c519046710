#pragma once

#include "economy/effects/StatEffect.h"

namespace landslide
{
// The effect of a skill, which also knows the skill's level.
class EndorsementEffect : public StatEffect
{
public:
    // Not yet applied; null when no endorsement effect has that name.
    static std::shared_ptr<EndorsementEffect> CreateEffect(std::string_view effectType, Dictionary effectOptions,
                                                           std::string effectId, int currentLevel, int maximumLevel);

    int currLevel = 0;
    int maxLevel = 0;

protected:
    float AtLevel(float perLevel) const { return perLevel * static_cast<float>(currLevel); }
    // A skill that follows a count gives nothing until it is bought, so until then its text says what it would give.
    std::string FollowingCount(std::string key) const { return currLevel > 0 ? key : key + "_unbought"; }
};

void RegisterEndorsementEffects();
}
