/*
 * Implements small effects that work independently of one another. Some start a tween and hold its
 * handle so that a second one does not run against it, some work out their look from the clock in
 * each Update, and some answer pointer or animator signals. The clock matters when the game is
 * paused: BarScroll follows game time, while the bounces, the spinner and the flash run in real
 * time.
 */
#include "ui/widgets/AnimatedWidgets.h"

#include "core/assets/AssetBundleManager.h"
#include "core/audio/AudioManager.h"
#include "core/diagnostics/QualitySettingsHelper.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "ui/UIUtil.h"

namespace landslide
{
void BounceAnimation::Bind(Binder& binder)
{
    BIND_VALUES(binder, startScale, endScale, time, intervals);
}

void BounceAnimation::StartBounceAnimation()
{
    if (m_bounceTween.IsRunning())
        return;
    const auto apply = [this](float scale)
    {
        // While the component is disabled the tween runs on but leaves the scale alone.
        if (IsEnabled())
            view().SetScale(scale);
    };
    // -1 gives an endless bounce, 3 gives three passes, and 0 is raised to one.
    const int passes = intervals < 0 ? TweenOptions::FOR_EVER : std::max(1, intervals);
    m_bounceTween = Tween::Value(view(), startScale, endScale, time, {this, apply},
                                 {.ease = Ease::OutBack, .realTime = true, .pingPong = true, .passes = passes});
}

void BounceTextColor::Bind(Binder& binder)
{
    BIND_VALUES(binder, fromColor, toColor, time);
}

void BounceTextColor::Start()
{
    m_text = view().As<Label>();
    // Read before the bounce writes fromColor, since this is the colour that stopping restores.
    m_originalColor = m_text.color();
    StartBounceAnimation();
}

void BounceTextColor::StartBounceAnimation()
{
    // An empty label covers an OnEnable that comes before Start has found it; Start then begins
    // the bounce itself.
    if (!m_text || m_bounceTween.IsRunning())
        return;
    m_text.SetColor(fromColor);
    m_bounceTween =
        Tween::Tint(m_text, toColor, time, {.realTime = true, .pingPong = true, .passes = TweenOptions::FOR_EVER});
}

void BounceTextColor::StopBounceAnimation()
{
    // Stopped first, so that the tween does not tint over the restored colour.
    m_bounceTween.Stop();
    m_text.SetColor(m_originalColor);
}

void ButtonShimmer::Bind(Binder& binder)
{
    BIND_VALUES(binder, shimmerLength, shimmerInterval, shimmerTweenTime);
}

void ButtonShimmer::OnEnable()
{
    // A set-up still waiting from an earlier enable is dropped, so that two of them do not each
    // add a shimmer.
    m_setUp.Stop();
    m_lastShimmer = Saturate(Time::RealTime());
    if (QualitySettingsHelper::IsLowEndDevice())
        return Destroy();
    // Once set up, the same shimmer is used again after every later enable.
    if (!m_initialized)
        m_setUp = StartTask(SetUp());
}

Task ButtonShimmer::SetUp()
{
    co_await Seconds(1);
    shimmerGO = UIUtil::AddChild(view(), {AssetBundleManager::Load("views/intro/Shimmer", AssetKind::Template)});
    shimmerContainer = shimmerGO ? shimmerGO->Find("ShContainer") : nullptr;
    shimmerGO.SetActive(false);
    // Set last, because Update may call Shimmer as soon as it is true, and Shimmer needs both
    // widgets.
    m_initialized = true;
}

void ButtonShimmer::Update()
{
    const int elapsed = Saturate(Time::RealTime()) - m_lastShimmer;
    // Counted in whole seconds. With an interval of 8 and the last sweep at 100, second 108 gives
    // 8 % 8 = 0 and sweeps; if no update falls in that second, the next chance is 116. Zero
    // elapsed is ruled out because it would also leave no remainder, and the max avoids a division
    // by zero.
    if (m_initialized && elapsed > 0 && elapsed % std::max(1, shimmerInterval) == 0)
        Shimmer();
}

void ButtonShimmer::Shimmer()
{
    m_lastShimmer = Saturate(Time::RealTime());
    shimmerGO.SetActive(true);
    // A sweep still under way is cancelled and the light put back at its start. With a
    // shimmerLength of 4, a button 200 wide sends it 800 across.
    Tween::Cancel(shimmerContainer);
    shimmerContainer.SetOffset({});
    Tween::Offset(shimmerContainer, {view().size().x * shimmerLength, 0}, shimmerTweenTime, {.passes = 2});
}

void Button_Fix::Bind(Binder& binder)
{
    BIND_PARTS(binder, ButtonScript);
    BIND_OPTIONAL_PARTS(binder, Target, ThingToDisable);
    BIND_VALUES(binder, Offset);
}

void Button_Fix::Awake()
{
    // A press on a button that is not interactable passes false, so the art stays where it is.
    ButtonScript.onPointerDown().Add(this, [this] { SetHeld(ButtonScript.IsInteractable()); });
    ButtonScript.onPointerUp().Add(this, [this] { SetHeld(false); });
    ButtonScript.onPointerExit().Add(this, [this] { SetHeld(false); });
}

void Button_Fix::SetHeld(bool held)
{
    // A release and a pointer exit can both follow one press. Only a real change may go on,
    // because the offset is relative: with an Offset of 6 the art goes down 6 and up 6, and a
    // second release would lift it too far.
    if (std::exchange(m_isHoldingDown, held) == held)
        return;
    Target.SetOffset(Target.offset() + Vector2{0, held ? -Offset : Offset});
    ThingToDisable.SetActive(!held);
}

void PressEventTrigger::Awake()
{
    view().onPointerDown().Add(this, [this] { onButtonPress(); });
    view().onPointerUp().Add(this, [this] { onButtonRelease(); });
    // Leaving counts as a release too, so listeners may hear more than one release for a press, or
    // one without a press.
    view().onPointerExit().Add(this, [this] { onButtonRelease(); });
}

void BarScroll::Bind(Binder& binder)
{
    BIND_PARTS(binder, ImageTexture);
    BIND_VALUES(binder, SpeedVector);
}

void BarScroll::Update()
{
    // Only the x part of the speed is used. The phase comes from the total time, so it does not
    // depend on the frame rate.
    ImageTexture.Set("phase", Time::GameTime() * SpeedVector.x);
}

void IndeterminateSpinner::Bind(Binder& binder)
{
    BIND_VALUES(binder, clockwise, speed);
}

void IndeterminateSpinner::Update()
{
    const float turn = speed * Time::UnscaledDeltaTime();
    // The remainder keeps the angle within one turn in either direction, so it does not grow
    // without limit.
    view().SetRotation(std::fmod(view().rotation() + (clockwise ? -turn : turn), 360.0f));
}

void VaultItemAppearAnimation::Bind(Binder& binder)
{
    BIND_PARTS(binder, WhiteImage);
    BIND_OPTIONAL_PARTS(binder, MainImage, m_animator);
    BIND_VALUES(binder, AnimateScale, revealTime);
}

void VaultItemAppearAnimation::DoAppearAnimation()
{
    // In mid-flash the view is swollen, and that must not become its size.
    if (Tween::IsTweening(WhiteImage))
        return;
    // Taken before the flash begins, as ApplyFlash builds every scale from it.
    m_originalScale = view().scale();
    StartTask(Flash());
    // Runs alongside the flash. With a revealTime of 3 the trigger is due at 1, the white peaks at
    // 1.5 and is gone at 3.
    Invoke(revealTime / 3, [this] { m_animator.SetTrigger("Appear"); });
}

Task VaultItemAppearAnimation::Flash()
{
    const Callback<float> apply{this, &VaultItemAppearAnimation::ApplyFlash};
    MainImage.SetActive(false);
    WhiteImage.SetActive(true);
    co_await Tween::Value(WhiteImage, 0, 1, revealTime / 2, apply, {.realTime = true});
    // The picture comes on while the white covers it fully, so the change is not seen.
    MainImage.SetActive(true);
    co_await Tween::Value(WhiteImage, 1, 0, revealTime / 2, apply, {.realTime = true});
}

void VaultItemAppearAnimation::ApplyFlash(float value)
{
    // Added to both axes: a scale of 1 peaks at 1.1, and a value of 0 gives the original back.
    if (AnimateScale)
        view().SetScale(m_originalScale + Vector2{0.1f, 0.1f} * value);
    WhiteImage.SetAlpha(value);
}

void AnimatorClipOverrides::Bind(Binder& binder)
{
    BIND_VALUES(binder, clipOverrides);
}

void AnimatorClipOverrides::Init(const Animator& animator) const
{
    StringMap<std::string> overrides;
    // If two entries name the same clip, the later one wins.
    for (const AnimatorClipOverride& entry : clipOverrides)
        overrides[entry.clipNamed] = entry.overrideWith;
    animator.Set("overrides", overrides);
}

void AnimatorStateBehaviour::Bind(Binder& binder)
{
    BIND_VALUES(binder, state);
}

void AnimatorStateBehaviour::Awake()
{
    const Animator animator = view().As<Animator>();
    // The signals come for any state of the animator, so each handler checks the state before it
    // passes the call on.
    animator.onStateEnter().Add(this, [this] { IsInState() ? OnStateEnter() : void(); });
    animator.onStateExit().Add(this, [this] { IsInState() ? OnStateExit() : void(); });
}

bool AnimatorStateBehaviour::IsInState() const
{
    return state.empty() || state == view().As<Animator>().currentState();
}

void OnButtonPress::OnStateEnter()
{
    AudioManager::instance().Play("click", false);
}

void AnimatorSpriteColorChange::Bind(Binder& binder)
{
    // The base must bind too. Without it `state` would stay empty, and an empty state matches all
    // of them.
    AnimatorStateBehaviour::Bind(binder);
    BIND_VALUES(binder, m_colorEnter);
}

void AnimatorSpriteColorChange::Tint(Color color) const
{
    // The pictures' earlier colours are not kept; leaving the state gives them the default Color.
    for (const Image& picture : view().FindAll<Image>())
        picture.SetColor(color);
}
}
