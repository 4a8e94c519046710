#pragma once

#include "economy/effects/BaseEffect.h"
#include "economy/stats/GameplayStat.h"

namespace landslide
{
// An effect that puts one modifier on each of some stats, and takes it off again.
class StatEffect : public BaseEffect
{
protected:
    virtual std::vector<std::string> Stats() const = 0;
    virtual ModifierPtr MakeModifier() const = 0;
    virtual bool IsAdditive() const { return false; }

    ModifierPtr Fixed(BigInteger value) const { return std::make_shared<GameplayStatModifier>(id, std::move(value)); }
    ModifierPtr Percent(float percent) const { return Fixed(GameplayStat::EncodePercent(percent)); }

    void OnApply() override;
    void OnRemove() override;
};
}
