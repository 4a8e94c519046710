/*
 * Drives a slider, its label and its fill art from one current value and one maximum. Setters
 * store the numbers and push them to the slider and the label at once, while LateUpdate moves a
 * running glide on by one step and then picks the art for the fill and the shine. A glide runs
 * while m_tweenValue holds a target, and ends by putting NO_GLIDE back.
 */
#include "ui/widgets/ProgressBarBehaviour.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"

namespace landslide
{
namespace
{
// Below these shares of the maximum there is too little room to draw them.
constexpr float FILL_THRESHOLD = 0.03f;
constexpr float SHINE_THRESHOLD = 0.05f;
constexpr float PULSE_ALPHA = 0.3f;
constexpr float PULSE_TIME = 0.75f;

void ShowArt(const Widget& part, const Sprite& sprite)
{
    // An empty sprite leaves the present art in place, so a bar without separate full art keeps
    // what it has.
    if (sprite)
        part.As<Image>().SetSprite(sprite);
}
}

void ProgressBarBehaviour::Bind(Binder& binder)
{
    BIND_OPTIONAL_PARTS(binder, icon, fill, fillNormal, fillFull, shine, shineNormal, shineFull, slider, label);
    BIND_VALUES(binder, smoothTime, clampToMaxValue, wholeNumbers, forcedFilled);
}

void ProgressBarBehaviour::Awake()
{
    slider.SetInteractable(false);
    slider.SetMinimum(0);
    slider.SetMaximum(1);
}

float ProgressBarBehaviour::Clamped(float value) const
{
    // With a maximum of 10, 12 becomes 10 and -3 becomes 0. Set the maximum before the value:
    // while it is still 0, a clamped bar stores 0 for whatever it is given, and raising the
    // maximum later does not bring the lost value back.
    return clampToMaxValue ? std::max(0.0f, std::min(value, m_maxValue)) : value;
}

void ProgressBarBehaviour::SetCurrentValue(float value)
{
    if (value == m_currentValue)
        return;
    m_currentValue = Clamped(value);
    m_tweenValue = NO_GLIDE;
    RefreshValue();
}

void ProgressBarBehaviour::SetMaxValue(float value)
{
    if (std::exchange(m_maxValue, value) != value)
        Refresh();
}

void ProgressBarBehaviour::SetTweenValue(float value)
{
    m_tweenValue = Clamped(value);
    // A new glide starts from rest, without the speed of the one it replaces.
    m_dampVelocity = 0;
}

void ProgressBarBehaviour::Refresh()
{
    // Must come before RefreshValue, which relies on the slider already holding this maximum.
    slider.SetMaximum(m_maxValue);
    RefreshValue();
}

// The maximum that the slider holds is already this one's: every change of it refreshes the whole bar.
void ProgressBarBehaviour::RefreshValue()
{
    slider.SetValue(Clamped(m_currentValue));
    if (label)
        label.SetText(textFormatter ? textFormatter(*this) : FormatDefaultText());
}

std::string ProgressBarBehaviour::FormatDefaultText() const
{
    return wholeNumbers ? fmt::format("{}/{}", Saturate(m_currentValue), Saturate(m_maxValue))
                        : fmt::format("{}/{}", m_currentValue, m_maxValue);
}

void ProgressBarBehaviour::LateUpdate()
{
    if (m_tweenValue >= 0 && m_tweenValue != m_currentValue)
        Glide();
    RefreshFillArt();
}

// One step of a critically damped spring.
float ProgressBarBehaviour::DampedStep()
{
    // With smoothTime 0.5, omega is 4. In a frame of 0.016 s, a glide from rest at 0 towards 100
    // then gets to about 0.19 and leaves with a velocity of about 24. The floor of 0.0001 keeps a
    // smoothTime of 0 from dividing by zero.
    const float omega = 2 / std::max(0.0001f, smoothTime);
    const float x = omega * Time::DeltaTime();
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float distance = m_currentValue - m_tweenValue;
    const float travel = (m_dampVelocity + omega * distance) * Time::DeltaTime();
    m_dampVelocity = (m_dampVelocity - omega * travel) * decay;
    return m_tweenValue + (distance + travel) * decay;
}

void ProgressBarBehaviour::Glide()
{
    const float damped = DampedStep();
    // Whole numbers round towards the target, so that 0.19 on the way up to 100 shows as 1, and
    // 99.2 lands on 100 instead of creeping up to it. The outer min and max stop the step from
    // passing the target.
    if (m_tweenValue > m_currentValue)
        m_currentValue = std::min(wholeNumbers ? std::ceil(damped) : damped, m_tweenValue);
    else
        m_currentValue = std::max(wholeNumbers ? std::floor(damped) : damped, m_tweenValue);
    if (m_currentValue == m_tweenValue)
        m_tweenValue = NO_GLIDE;
    m_currentValue = Clamped(m_currentValue);
    // Listeners run after the new value is stored but before the slider and label take it, so a
    // change they make to the bar shows in this same frame.
    OnTweenListeners(*this);
    RefreshValue();
}

void ProgressBarBehaviour::RefreshFillArt()
{
    const bool full = forcedFilled || m_currentValue >= m_maxValue;
    ShowArt(fill, full ? fillFull : fillNormal);
    ShowArt(shine, full ? shineFull : shineNormal);
    // Of a maximum of 200, the shine appears from 10 and the fill from 6.
    shine.SetActive(m_currentValue >= m_maxValue * SHINE_THRESHOLD);
    fill.SetActive(m_currentValue >= m_maxValue * FILL_THRESHOLD);
}

void ProgressBarBehaviour::StartAnimation()
{
    // Puts the original colour back first. Otherwise a second start would take a half-faded colour
    // for the original.
    StopAnimation();
    m_startColor = fill.color();
    Tween::Tint(fill, m_startColor->WithAlpha(PULSE_ALPHA), PULSE_TIME,
                {.pingPong = true, .passes = TweenOptions::FOR_EVER});
}

void ProgressBarBehaviour::StopAnimation()
{
    Tween::Cancel(fill);
    // Emptied as it is read, so stopping a bar that is not pulsing leaves its colour alone.
    if (const auto color = std::exchange(m_startColor, std::nullopt))
        fill.SetColor(*color);
}
}
