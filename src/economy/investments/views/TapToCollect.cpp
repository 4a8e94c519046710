/*
 * Tints the backing and pulses the text while the marker is enabled, and stops both when it is
 * disabled.
 */
#include "economy/investments/views/TapToCollect.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Binder.h"

namespace landslide
{
namespace
{
constexpr Color CLEAR{0, 0, 0, 0};
}

void TapToCollect::Bind(Binder& binder)
{
    BIND_PARTS(binder, AlphaImage, TapToCollectText);
    BIND_VALUES(binder, to);
}

void TapToCollect::OnEnable()
{
    // A pulse cancelled midway can leave the text enlarged, so each run starts from 1.
    TapToCollectText.SetScale(1);
    Tween::Tint(AlphaImage, CLEAR.WithAlpha(0.5f), 0.15f);
    Tween::Scale(TapToCollectText, to, 0.5f,
                 {.ease = Ease::InOutSine, .pingPong = true, .passes = TweenOptions::FOR_EVER});
}

void TapToCollect::OnDisable()
{
    // The pulse repeats for ever and ends only by being cancelled.
    Tween::Cancel(TapToCollectText);
    Tween::Cancel(AlphaImage);
    AlphaImage.SetColor(CLEAR);
}
}
