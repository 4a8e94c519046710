/*
 * Declares the spell button, whose look is chosen anew on each update from the state of its spell.
 */
#pragma once

#include "items/spells/SpellConfig.h"
#include "ui/widgets/ProgressBarBehaviour.h"

namespace landslide
{
// A spell's button on the candidate's screen: ready, running or cooling down.
class SpellGridItem : public Component
{
public:
    void Populate(const SpellConfig& spell);
    void OnClick();
    void ShowToolTip();

    void UpdateAsActive(int timeRemaining);
    void UpdateAsCoolingDown(int cooldownLeft);
    void UpdateAsReady();

    Button button;
    Label timeLabel;
    Image icon;
    // May be unset; the button then shows its cooldown by the label alone.
    Ref<ProgressBarBehaviour> progressBar;
    Widget particlePfx;
    // Not owned, and null until Populate is called.
    const SpellConfig* spellConfig = nullptr;

private:
    void Bind(Binder& binder) override;
    void Start() override;
    void Update() override;
    void ShowProgressBar(bool shown) const;
};
}
