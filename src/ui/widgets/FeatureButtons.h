#pragma once

#include "ui/widgets/IconAndLabelBehaviour.h"

namespace landslide
{
// A button of the HUD. Its panel refreshes it every second, also while it is hidden.
class BaseFeatureButton : public IconAndLabelBehaviour
{
public:
    virtual void Refresh() = 0;
    virtual void OnClick() = 0;
    void Disable() { view().SetActive(false); }

protected:
    void Bind(Binder& binder) override;
};

// Its Refresh picks a state, then calls ProcessCurrentState.
class BehaviouralStatesButton : public BaseFeatureButton
{
public:
    enum class STATES
    {
        HIDEN,
        LOCKED,
        UNLOCKED,
        IN_COOLDOWN,
    };

    void Hide() { currentState = STATES::HIDEN; }
    void Lock() { currentState = STATES::LOCKED; }
    void Unlock() { currentState = STATES::UNLOCKED; }
    void GoCooldown() { currentState = STATES::IN_COOLDOWN; }
    void ProcessCurrentState();

    STATES currentState = STATES::UNLOCKED;

protected:
    virtual void ProcessHiden() { Disable(); }
    virtual void ProcessLocked() { ShowWithoutText(); }
    virtual void ProcessUnlocked() { ShowWithoutText(); }
    virtual void ProcessInCooldown() { SetLabelText("Cooldown remaining time"); }

private:
    void ShowWithoutText();
};
}
