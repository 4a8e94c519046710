/*
 * Goes through the BackKeyButton components from last to first and clicks one usable button at
 * most, so one key press closes one panel.
 */
#include "ui/dialogs/BackKeyButton.h"

#include "engine/scene/Scene.h"
#include "engine/widgets/Widgets.h"

#include <ranges>

namespace landslide
{
bool BackKeyButton::PressTopmost()
{
    for (const BackKeyButton* owner : Scene::FindComponents<BackKeyButton>() | std::views::reverse)
        if (const Button button = owner->view().As<Button>(); button.IsInView() && button.IsInteractable())
        {
            button.onClick()();
            return true;
        }
    return false;
}
}
