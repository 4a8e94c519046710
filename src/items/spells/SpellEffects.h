#pragma once

#include "economy/effects/StatEffect.h"
#include "economy/stats/StatModifiers.h"
#include "engine/scene/Component.h"

namespace landslide
{
// Taps the candidate at a steady rate. Taps that fall between elections are lost.
class AutoClick : public Component
{
public:
    // Seconds between taps; with none there are no taps.
    float interval = 0;

    void Populate(float inInterval);
    void Kill() { DestroyImmediate(); }

private:
    void Update() override;
    static void Click();

    float m_intervalTimer = 0;
};

// Taps for the player, "perSecond" times a second.
class SpellDefault1Effect : public BaseEffect
{
    void OnApply() override;
    void OnRemove() override;
    std::string GetLocalizedDescription() const override;

    Ref<AutoClick> m_autoClick;
};

// Follows the number of investments that the player owns.
class SpellDefault2Modifier : public CountingModifier
{
public:
    explicit SpellDefault2Modifier(std::string ownerId) : CountingModifier(std::move(ownerId)) {}

    // In percent.
    static float GetInvestmentBonusBoost();

private:
    int Count() const override;
    BigInteger ValueFor(int count) const override;
};

// Raises every floor's income, and by more as the building fills.
class SpellDefault2Effect : public StatEffect
{
    std::vector<std::string> Stats() const override;
    ModifierPtr MakeModifier() const override { return std::make_shared<SpellDefault2Modifier>(id); }
    std::string GetLocalizedDescription() const override;
};
}
