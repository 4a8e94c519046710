#pragma once

#include "engine/widgets/Widgets.h"

// Small components that templates attach to make things move. None holds game state.

namespace landslide
{
class BounceAnimation : public Component
{
public:
    void StartBounceAnimation();
    void StopBounceAnimation() { m_bounceTween.Stop(); }

    float startScale = 1;
    float endScale = 1.2f;
    float time = 0.5f;
    // Below 0 it bounces until it is stopped.
    int intervals = -1;

private:
    void Bind(Binder& binder) override;
    void Start() override { StartBounceAnimation(); }
    void OnDestroy() override { StopBounceAnimation(); }

    TaskHandle m_bounceTween;
};

class BounceTextColor : public Component
{
public:
    void StartBounceAnimation();
    void StopBounceAnimation();

    Color fromColor;
    Color toColor;
    float time = 0.5f;

private:
    void Bind(Binder& binder) override;
    void Start() override;
    void OnEnable() override { StartBounceAnimation(); }
    void OnDisable() override { StopBounceAnimation(); }

    Label m_text;
    Color m_originalColor;
    TaskHandle m_bounceTween;
};

// Sweeps a light across its button every few seconds.
class ButtonShimmer : public Component
{
public:
    Widget shimmerContainer;
    Widget shimmerGO;
    float shimmerLength = 4;
    int shimmerInterval = 8;
    float shimmerTweenTime = 1;

private:
    void Bind(Binder& binder) override;
    void OnEnable() override;
    void Update() override;

    Task SetUp();
    void Shimmer();

    TaskHandle m_setUp;
    int m_lastShimmer = 0;
    bool m_initialized = false;
};

// Moves a button's art down while the button is held.
class Button_Fix : public Component
{
public:
    Widget Target;
    Widget ThingToDisable;
    Button ButtonScript;
    float Offset = 0;

private:
    void Bind(Binder& binder) override;
    void Awake() override;

    void SetHeld(bool held);

    bool m_isHoldingDown = false;
};

// On a button or a touch area.
class PressEventTrigger : public Component
{
public:
    Signal<> onButtonPress;
    Signal<> onButtonRelease;

private:
    void Awake() override;
};

// Scrolls a pattern sideways without end, through its `phase`.
class BarScroll : public Component
{
public:
    Widget ImageTexture;
    Vector2 SpeedVector;

private:
    void Bind(Binder& binder) override;
    void Update() override;
};

class IndeterminateSpinner : public Component
{
public:
    bool clockwise = true;
    // Degrees a second.
    float speed = 360;

private:
    void Bind(Binder& binder) override;
    void Update() override;
};

// Flashes an item white and swells it by a tenth.
class VaultItemAppearAnimation : public Component
{
public:
    void DoAppearAnimation();

    Widget WhiteImage;
    Widget MainImage;
    bool AnimateScale = true;
    float revealTime = 1;

private:
    void Bind(Binder& binder) override;

    Task Flash();
    void ApplyFlash(float value);

    Vector2 m_originalScale;
    Animator m_animator;
};

// Makes the animator that it sits on play other clips of its own in place of the named ones.
class AnimatorClipOverrides : public Component
{
public:
    struct AnimatorClipOverride
    {
        std::string clipNamed;
        std::string overrideWith;

        BOOST_DESCRIBE_CLASS(AnimatorClipOverride, (), (clipNamed, overrideWith), (), ())
    };

    void Init(const Animator& animator) const;

    std::vector<AnimatorClipOverride> clipOverrides;

private:
    void Bind(Binder& binder) override;
    void Start() override { Init(view().As<Animator>()); }
};

// Sits on an animator and follows one of its states, or all of them when it names none.
class AnimatorStateBehaviour : public Component
{
public:
    std::string state;

protected:
    void Bind(Binder& binder) override;
    virtual void OnStateEnter() = 0;
    virtual void OnStateExit() {}

private:
    void Awake() override;
    bool IsInState() const;
};

class OnButtonPress : public AnimatorStateBehaviour
{
    void OnStateEnter() override;
};

// Tints the pictures inside the animator for as long as the state lasts.
class AnimatorSpriteColorChange : public AnimatorStateBehaviour
{
    void Bind(Binder& binder) override;
    void OnStateEnter() override { Tint(m_colorEnter); }
    void OnStateExit() override { Tint(Color()); }

    void Tint(Color color) const;

    Color m_colorEnter;
};
}
