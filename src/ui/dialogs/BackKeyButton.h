#pragma once

#include "engine/scene/Component.h"

namespace landslide
{
// On the close button of a panel that lies in a page, not in a dialog: once no dialog is open, the back key presses it
// while it is in view, so that the key closes the panel instead of asking to leave the game.
class BackKeyButton : public Component
{
public:
    // The newest such button that can be pressed. False when there is none.
    static bool PressTopmost();
};
}
