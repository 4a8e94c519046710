#pragma once

#include "engine/widgets/Widget.h"

namespace landslide
{
// clang-format off
enum class Ease
{
    Linear,
    InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint, InSine, OutSine, InOutSine, InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
BOOST_DESCRIBE_ENUM(Ease, Linear,
    InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint, InSine, OutSine, InOutSine, InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce)
// clang-format on

struct TweenOptions
{
    static constexpr int FOR_EVER = -1;

    Ease ease = Ease::Linear;
    float delay = 0;
    bool realTime = false;
    // With pingPong a pass goes there and back.
    bool pingPong = false;
    int passes = 1;
    Callback<> onComplete = {};
};

// A tween is a task of its target's scene object: it dies with it, and its handle can be stopped or awaited.
// It takes its first step in the next frame. On an absent target nothing happens.
namespace Tween
{
TaskHandle Value(const Widget& target, float from, float to, float seconds, Callback<float> apply,
                 TweenOptions options = {});

// Each starts from where the target is when the delay is over.
TaskHandle Move(const Widget& target, Vector2 position, float seconds, TweenOptions options = {});
TaskHandle Offset(const Widget& target, Vector2 offset, float seconds, TweenOptions options = {});
TaskHandle Scale(const Widget& target, Vector2 scale, float seconds, TweenOptions options = {});
TaskHandle Rotate(const Widget& target, float degrees, float seconds, TweenOptions options = {});
TaskHandle Fade(const Widget& target, float alpha, float seconds, TweenOptions options = {});
TaskHandle Tint(const Widget& target, Color color, float seconds, TweenOptions options = {});

void Cancel(const Widget& target);
bool IsTweening(const Widget& target);

float Eased(Ease ease, float progress);
}
}
