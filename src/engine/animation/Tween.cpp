/*
 * Animates widgets with coroutine tasks that belong to the widget's object. The public functions
 * each supply a begin function, and Start hands it to Run, which waits out the delay, calls begin
 * to obtain the applier, and feeds it eased progress once a frame. Towards builds begin from a
 * getter and a setter; Value passes plain numbers to a callback instead.
 */
#include "engine/animation/Tween.h"

#include "engine/time/Time.h"

#include <QEasingCurve>

namespace landslide::Tween
{
namespace
{
// Made when the delay is over; takes the eased progress.
using Applier = std::function<void(float)>;

// One leg is a single run of the given seconds, and with ping-pong the odd legs run backwards. At
// 2 seconds a leg, 2.5 seconds are 1.25 legs: progress is 0.25, or 0.75 on the way back. The
// easing is applied after the reversal, so the way back retraces the same curve.
float Progress(double elapsed, float seconds, const TweenOptions& options)
{
    const double legs = elapsed / seconds;
    const double intoLeg = legs - std::floor(legs);
    const bool returning = options.pingPong && static_cast<std::int64_t>(legs) % 2 == 1;
    return Eased(options.ease, static_cast<float>(returning ? 1 - intoLeg : intoLeg));
}

// Takes its arguments by value, because the coroutine outlives the call that started it.
Task Run(float seconds, TweenOptions options, std::function<Applier()> begin)
{
    if (options.delay > 0)
        co_await (options.realTime ? RealSeconds(options.delay) : Seconds(options.delay));

    const auto now = options.realTime ? Time::UnscaledTime : Time::GameTime;
    const double start = now();
    // Three passes of 2 seconds with ping-pong last 2 * 3 * 2 = 12 seconds, as each pass goes
    // there and back.
    const double length = double{seconds} * options.passes * (options.pingPong ? 2 : 1);
    // A tween of zero seconds is not endless even when asked to be, which keeps Progress from
    // dividing by zero.
    const bool endless = options.passes == TweenOptions::FOR_EVER && seconds > 0;
    // Called after the delay, so the tween starts from where the widget is by then.
    const Applier apply = begin();
    co_await NextFrame();
    while (endless || now() - start < length)
    {
        apply(Progress(now() - start, seconds, options));
        co_await NextFrame();
    }
    // The loop stops without drawing the exact end, so it is set here, past the easing. An endless
    // tween never gets this far, and so never completes.
    apply(options.pingPong ? 0 : 1);
    options.onComplete();
}

TaskHandle Start(const Widget& target, float seconds, TweenOptions options, std::function<Applier()> begin)
{
    // An empty target gives an empty handle: nothing runs, and onComplete is not called.
    return target ? Tasks::Start(*target.object(), Run(seconds, std::move(options), std::move(begin))) : TaskHandle();
}

template<class T>
TaskHandle Towards(const Widget& target, T (Widget::*get)() const, void (Widget::*set)(T) const, T to, float seconds,
                   TweenOptions options)
{
    // The captures are copies, as begin runs after this function has returned. The getter is
    // called inside, when begin runs.
    const auto begin = [=]() -> Applier
    { return [=, from = (target.*get)()](float progress) { (target.*set)(Lerp(from, to, progress)); }; };
    return Start(target, seconds, std::move(options), begin);
}
}

TaskHandle Value(const Widget& target, float from, float to, float seconds, Callback<float> apply, TweenOptions options)
{
    const auto begin = [=]() -> Applier
    { return [=](float progress) { apply(progress == 1 ? to : Lerp(from, to, progress)); }; };
    return Start(target, seconds, std::move(options), begin);
}

TaskHandle Move(const Widget& target, Vector2 position, float seconds, TweenOptions options)
{
    return Towards(target, &Widget::position, &Widget::SetPosition, position, seconds, std::move(options));
}

TaskHandle Offset(const Widget& target, Vector2 offset, float seconds, TweenOptions options)
{
    return Towards(target, &Widget::offset, &Widget::SetOffset, offset, seconds, std::move(options));
}

TaskHandle Scale(const Widget& target, Vector2 scale, float seconds, TweenOptions options)
{
    return Towards<Vector2>(target, &Widget::scale, &Widget::SetScale, scale, seconds, std::move(options));
}

TaskHandle Rotate(const Widget& target, float degrees, float seconds, TweenOptions options)
{
    return Towards(target, &Widget::rotation, &Widget::SetRotation, degrees, seconds, std::move(options));
}

TaskHandle Fade(const Widget& target, float alpha, float seconds, TweenOptions options)
{
    return Towards(target, &Widget::alpha, &Widget::SetAlpha, alpha, seconds, std::move(options));
}

TaskHandle Tint(const Widget& target, Color color, float seconds, TweenOptions options)
{
    return Towards(target, &Widget::color, &Widget::SetColor, color, seconds, std::move(options));
}

// Stops all tasks of the target's object, not tweens alone, and IsTweening likewise reports any of
// them. A stopped tween stays where it was.
void Cancel(const Widget& target)
{
    if (target)
        Tasks::StopAll(*target.object());
}

bool IsTweening(const Widget& target)
{
    return target && Tasks::AnyRunning(*target.object());
}

float Eased(Ease ease, float progress)
{
    // Qt lists the same families in the same order, with a fourth curve (out, then in) in each.
    const int index = static_cast<int>(ease);
    // Skips Qt's fourth curve in each family: 1 to 3 stay as they are, 4 becomes 5 and 7 becomes
    // 9. The order of Ease must therefore keep to Qt's.
    const auto type = static_cast<QEasingCurve::Type>(index == 0 ? 0 : index + (index - 1) / 3);
    return static_cast<float>(QEasingCurve(type).valueForProgress(progress));
}
}
