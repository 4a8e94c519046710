/*
 * Creates the listed feature buttons when the panel is enabled, then keeps them up to date.
 * Refresh is the one path to the buttons, whether it is called by the timer, by OnEnable or from
 * outside, and it disables them while the game is not ready.
 */
#include "ui/shell/FeatureHUDButtonsPanel.h"

#include "core/assets/ArchetypeManager.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "ui/UIUtil.h"

namespace landslide
{
void FeatureHUDButtonsPanel::Bind(Binder& binder)
{
    BIND_PARTS(binder, buttonLayout);
    BIND_VALUES(binder, buttonTemplates);
}

void FeatureHUDButtonsPanel::Awake()
{
    RegisterInstance("Multiple FeatureHUDButtonsPanel detected.");
}

// The panel is first switched on once the game is ready, so a button may ask its manager as it is made.
void FeatureHUDButtonsPanel::OnEnable()
{
    // Taking the list leaves it empty, so switching the panel on again adds no second set of
    // buttons.
    for (const std::string& name : std::exchange(buttonTemplates, {}))
    {
        const Template source = ArchetypeManager::instance().GetArchetype(name);
        if (auto* button = UIUtil::AddChildComponent<BaseFeatureButton>(buttonLayout, source))
            featureButtons.emplace_back(button);
    }
    Refresh();
}

void FeatureHUDButtonsPanel::Update()
{
    if (Time::Elapsed(m_refreshTimer, REFRESH_INTERVAL))
        Refresh();
}

void FeatureHUDButtonsPanel::Refresh()
{
    // Any refresh restarts the interval, including one asked for from outside.
    m_refreshTimer = 0;
    const bool ready = GameManager::IsReady();
    for (const auto& button : featureButtons)
        if (button)
            ready ? button->Refresh() : button->Disable();
}

BaseFeatureButton* FeatureHUDButtonsPanel::GetFeatureButton(const std::type_info& type) const
{
    // typeid must match exactly, so a button of a derived class is passed over; the template
    // overload relies on this for its static_cast.
    for (const auto& entry : featureButtons)
        if (BaseFeatureButton* button = entry.get(); button && typeid(*button) == type)
            return button;
    return nullptr;
}
}
