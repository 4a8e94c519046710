/*
 * Reads the scroll position each frame, shows the bar at full alpha when it moves, and fades it
 * out once it has rested for HIDE_SCROLLBAR_DELAY seconds of unscaled time. It starts out hidden,
 * with m_hiding set.
 */
#include "ui/widgets/HideScrollbarWhenInactive.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"

namespace landslide
{
void HideScrollbarWhenInactive::Bind(Binder& binder)
{
    BIND_PARTS(binder, m_scrollbar);
}

void HideScrollbarWhenInactive::Start()
{
    if (!m_scrollbar)
        Log::Error("{} does not have a Scrollbar.", object().name());
    m_prevValue = m_scrollbar.verticalPosition();
    view().SetAlpha(0);
}

void HideScrollbarWhenInactive::Update()
{
    const float value = m_scrollbar.verticalPosition();
    // A jump from end to end is a list being rebuilt.
    if (const float change = std::abs(value - std::exchange(m_prevValue, value)); change > EPSILON && change < 1)
        Reveal();
    if (m_hiding)
        return;
    m_hideTimer += Time::UnscaledDeltaTime();
    // Stays true until the next Reveal, so the fade is started once and not again on every frame.
    m_hiding = m_hideTimer >= HIDE_SCROLLBAR_DELAY;
    if (m_hiding)
        Tween::Fade(view(), 0, TWEEN_TIME, {.realTime = true});
}

void HideScrollbarWhenInactive::Reveal()
{
    // A fade still running would go on lowering the alpha that is set here.
    Tween::Cancel(view());
    view().SetAlpha(1);
    m_hideTimer = 0;
    m_hiding = false;
}
}
