/*
 * Declares a bar that holds a current value, a maximum and, while it glides, a target. Every route
 * to the screen ends in RefreshValue, which fills the slider and the label, except for the art of
 * fill and shine, which is chosen again each frame. Owners may listen to the steps of a glide or
 * supply their own label text.
 */
#pragma once

#include "engine/widgets/Widgets.h"

namespace landslide
{
// The game's one value bar. SetCurrentValue jumps; SetTweenValue glides.
class ProgressBarBehaviour : public Component
{
public:
    using TextFormatDelegate = std::function<std::string(const ProgressBarBehaviour&)>;

    // During a glide this is the value on show, not the one it is heading for.
    float currentValue() const { return m_currentValue; }
    void SetCurrentValue(float value);
    float maxValue() const { return m_maxValue; }
    void SetMaxValue(float value);
    // Negative while the bar is not gliding.
    float tweenValue() const { return m_tweenValue; }
    void SetTweenValue(float value);

    Sprite iconSprite() const { return icon.sprite(); }
    void SetIconSprite(const Sprite& sprite) { icon.SetSprite(sprite); }
    Sprite fillSprite() const { return fill.As<Image>().sprite(); }
    void SetFillSprite(const Sprite& sprite) { fill.As<Image>().SetSprite(sprite); }

    void Refresh();
    // Pulses the fill.
    void StartAnimation();
    void StopAnimation();
    // Used only while textFormatter is empty.
    virtual std::string FormatDefaultText() const;

    Signal<ProgressBarBehaviour&> OnTweenListeners;
    Image icon;
    Widget fill;
    Sprite fillNormal;
    Sprite fillFull;
    Widget shine;
    Sprite shineNormal;
    Sprite shineFull;
    Slider slider;
    Label label;
    float smoothTime = 0.5f;
    TextFormatDelegate textFormatter;
    bool clampToMaxValue = true;
    bool wholeNumbers = true;
    // Shows the full art whatever the value is; the slider keeps its real share.
    bool forcedFilled = false;

protected:
    void Bind(Binder& binder) override;
    void Awake() override;
    void OnEnable() override { Refresh(); }

private:
    // Any negative target reads as no glide, so a glide needs a target of zero or more.
    static constexpr float NO_GLIDE = std::numeric_limits<float>::lowest();

    void LateUpdate() override;

    float Clamped(float value) const;
    float DampedStep();
    void Glide();
    void RefreshValue();
    void RefreshFillArt();

    float m_currentValue = 0;
    float m_maxValue = 0;
    float m_tweenValue = NO_GLIDE;
    float m_dampVelocity = 0;
    // The fill's colour from before the pulse, held only between StartAnimation and StopAnimation.
    std::optional<Color> m_startColor;
};
}
