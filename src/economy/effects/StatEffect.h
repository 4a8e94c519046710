#pragma once

#include "economy/effects/BaseEffect.h"
#include "economy/stats/GameplayStat.h"

namespace landslide
{
// Where an effect's modifiers went, so that they come off those stats and no others: by then the names may be
// another world's. A stat built anew since has lost them already.
class PlacedModifiers
{
public:
    void Add(const std::string& statName, ModifierPtr modifier, bool additive);
    void RemoveAll(std::string_view id);

private:
    struct Placement
    {
        Ref<GameplayStat> stat;
        bool additive = false;
    };

    std::vector<Placement> m_placements;
};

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
    void OnRemove() override { m_placed.RemoveAll(id); }

private:
    PlacedModifiers m_placed;
};
}
