/*
 * Repaints widgets when the candidate's alignment changes. ThemedComponent subscribes in Awake and
 * calls UpdateTheme from Start, then once more when the game has finished initializing; its
 * subclasses choose a colour or a sprite through BySide. The override component shares the enabled
 * flag of a UITheme: it switches the theme off while the button cannot be pressed and paints its
 * own colour instead.
 */
#include "ui/widgets/UITheme.h"

#include "core/lifecycle/GameManager.h"
#include "engine/scene/Binder.h"
#include "politics/AlignmentUtil.h"
#include "politics/candidate/CandidateManager.h"

namespace landslide
{
namespace
{
bool IsOnSide(const char* alignment)
{
    // Before the manager is initialized neither side is reported, so themes fall back to their
    // neutral look.
    return CandidateManager::instance().initialized && CandidateManager::instance().HasAlignment(alignment);
}

template<class Look>
Look BySide(const Look& city, const Look& country, const Look& neither)
{
    // City is asked first and wins if both alignments are held.
    if (IsOnSide(AlignmentUtil::CITY_ALIGNMENT))
        return city;
    return IsOnSide(AlignmentUtil::COUNTRY_ALIGNMENT) ? country : neither;
}
}

void ThemedComponent::Bind(Binder& binder)
{
    BIND_VALUES(binder, useUserEventColor);
}

void ThemedComponent::Awake()
{
    CandidateManager::instance().onAlignmentUpdatedCallbacks.Add(this, &ThemedComponent::UpdateTheme);
}

void ThemedComponent::Start()
{
    // Not done in Awake, because UITheme sets its image only after the base Awake has returned.
    UpdateTheme();
    if (!GameManager::instance().initialized)
        StartTask(UpdateWhenGameIsInitialized());
}

Task ThemedComponent::UpdateWhenGameIsInitialized()
{
    co_await Until([] { return GameManager::instance().initialized; });
    UpdateTheme();
}

bool ThemedComponent::ShowsEvent() const
{
    return useUserEventColor && GameManager::InEvent();
}

void UITheme::Bind(Binder& binder)
{
    ThemedComponent::Bind(binder);
    BIND_VALUES(binder, defaultColor, city, country, alpha, userEvent);
}

void UITheme::Awake()
{
    ThemedComponent::Awake();
    image = view();
}

void UITheme::UpdateTheme()
{
    // A disabled theme ignores alignment changes, which would otherwise paint over the disabled
    // colour.
    if (IsEnabled())
        image.SetColor((ShowsEvent() ? userEvent : BySide(city, country, defaultColor)).WithAlpha(alpha));
}

void UITheme_Sprites::Bind(Binder& binder)
{
    ThemedComponent::Bind(binder);
    BIND_PARTS(binder, defaultImage, city, country);
    BIND_OPTIONAL_PARTS(binder, userEvent);
}

// Unlike a colour, the sprite of a side wins over the event's.
void UITheme_Sprites::UpdateTheme()
{
    const Sprite neither = ShowsEvent() ? userEvent : defaultImage.sprite();
    defaultImage.SetSprite(BySide(city, country, neither));
}

void OverrideUIThemeWhenButtonIsNotInteractable::Bind(Binder& binder)
{
    BIND_PARTS(binder, button);
    BIND_VALUES(binder, disabledColor);
}

void OverrideUIThemeWhenButtonIsNotInteractable::Awake()
{
    m_uiTheme = object().GetComponent<UITheme>();
    if (!m_uiTheme)
        Log::Error("{} does not have a UITheme.", object().name());
    if (!button)
        Log::Error("Button is null.");
    // Run at once, so that a button which starts out not interactable is coloured without waiting
    // for a frame.
    Update();
}

void OverrideUIThemeWhenButtonIsNotInteractable::Update()
{
    // The theme's enabled flag doubles as the memory of the last state, so the colour is touched
    // only when the two differ.
    if (!m_uiTheme || !button || button.IsInteractable() == m_uiTheme->IsEnabled())
        return;
    m_uiTheme->SetEnabled(button.IsInteractable());
    // The theme skipped its updates while it was off, so it has to catch up. It must be enabled
    // first, or UpdateTheme would do nothing.
    if (button.IsInteractable())
        m_uiTheme->UpdateTheme();
    else
        view().SetColor(disabledColor);
}
}
