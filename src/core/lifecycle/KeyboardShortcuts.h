#pragma once

#include "engine/scene/Component.h"

namespace landslide
{
// The back key closes whatever is on top, a service's window first, then a tooltip, a dialog, a panel of the page, or
// else offers to leave the game.
class KeyboardShortcuts : public Component
{
public:
    void ToggleFPSCounter();

private:
    void Awake() override;
    void OnEscapeKeyUp();
};
}
