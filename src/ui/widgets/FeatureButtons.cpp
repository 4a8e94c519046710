/*
 * Hooks the click handler of the feature buttons to their view, and turns the state that a button
 * holds into a call of the matching virtual method. Hide, Lock and the others only store a state,
 * so nothing changes on screen before ProcessCurrentState runs.
 */
#include "ui/widgets/FeatureButtons.h"

#include "engine/scene/Binder.h"

namespace landslide
{
void BaseFeatureButton::Bind(Binder& binder)
{
    IconAndLabelBehaviour::Bind(binder);
    BIND_HANDLERS(binder, &BaseFeatureButton::OnClick);
}

void BehaviouralStatesButton::ProcessCurrentState()
{
    switch (currentState)
    {
    case STATES::HIDEN:
        return ProcessHiden();
    case STATES::LOCKED:
        return ProcessLocked();
    case STATES::UNLOCKED:
        return ProcessUnlocked();
    case STATES::IN_COOLDOWN:
        return ProcessInCooldown();
    }
}

void BehaviouralStatesButton::ShowWithoutText()
{
    // The hidden state may have switched the view off on an earlier pass.
    view().SetActive(true);
    SetLabelText("");
}
}
