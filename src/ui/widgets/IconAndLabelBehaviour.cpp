/*
 * Binds the icon, the label and the pulse settings, and plays the pulse itself: half of
 * iconTweenTime towards iconTweenScale, the other half back.
 */
#include "ui/widgets/IconAndLabelBehaviour.h"

#include "engine/scene/Binder.h"

namespace landslide
{
void IconAndLabelBehaviour::Bind(Binder& binder)
{
    BIND_OPTIONAL_PARTS(binder, icon, label);
    BIND_VALUES(binder, tweenIcon, iconTweenType, iconTweenScale, iconTweenTime);
}

void IconAndLabelBehaviour::TweenIcon()
{
    if (!tweenIcon || !icon)
        return;
    // A pulse that interrupts another starts from the original scale again, so quick repeats
    // cannot build on a half-swollen icon.
    m_iconTweenDescr.Stop();
    RestoreIconScale();
    m_iconTweenDescr = Tween::Scale(icon, {iconTweenScale, iconTweenScale}, iconTweenTime / 2,
                                    {.ease = iconTweenType,
                                     .realTime = true,
                                     .pingPong = true,
                                     .onComplete = {this, &IconAndLabelBehaviour::RestoreIconScale}});
}
}
