#include "economy/investments/views/WalkingCharacter.h"

#include "engine/scene/Binder.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "ui/widgets/UIFlyUp.h"

namespace landslide
{
void WalkingCharacter::Bind(Binder& binder)
{
    BIND_VALUES(binder, isInfluencer, speed);
}

void WalkingCharacter::Awake()
{
    walkerSkeletons = view().FindAll<Puppet>(Search::IncludeInactive);
}

void WalkingCharacter::DoAppearAnimation()
{
    constexpr float APPEAR_TIME = 1.2f;
    SetAnimation("appear", false);
    AddAnimation("idle", true);
    Invoke(APPEAR_TIME, [this] { finishedAppearAnim = true; });
}

Task WalkingCharacter::DoRankupAnimation()
{
    rankingUp = true;
    SetAnimation("rankup", true);
    co_await Seconds(RANKUP_TIME * double(walkerSkeletons.size()));
    SetAnimation(m_striding ? "walking" : "idle", true);
    rankingUp = false;
}

Task WalkingCharacter::MoveWalker(float x)
{
    walking = true;
    co_await Seconds(Random::Range(MIN_WAIT, MAX_WAIT));
    if (!m_striding && !rankingUp)
    {
        SetAnimation("walking", true);
        co_await Stride(x);
        SetAnimation("idle", true);
    }
    walking = false;
}

// Stands still for as long as a rank is being cheered.
Task WalkingCharacter::Stride(float x)
{
    m_striding = true;
    const Vector2 from = view().position();
    if (x != from.x)
        InvertWalkers(x - from.x);
    const float duration = std::abs(x - from.x) * speed;
    for (float elapsed = 0; elapsed < duration;)
    {
        co_await NextFrame();
        elapsed += rankingUp ? 0 : Time::DeltaTime();
        view().SetPosition({Lerp(from.x, x, Clamp01(elapsed / duration)), from.y});
    }
    m_striding = false;
}

void WalkingCharacter::DoParticlesAnimation([[maybe_unused]] std::string_view amountToDisplay) const
{
    UIFlyUp::CreateAndAttachBonusForWalker(fmt::format("+${}", amountToDisplay), view(), Color(), 0.2f, {-30, 0});
}

void WalkingCharacter::SetAnimation(std::string_view animation, bool loop) const
{
    for (const Puppet& puppet : walkerSkeletons)
        puppet.SetAnimation(animation, loop);
}

void WalkingCharacter::AddAnimation(std::string_view animation, bool loop) const
{
    for (const Puppet& puppet : walkerSkeletons)
        puppet.AddAnimation(animation, loop);
}

void WalkingCharacter::InvertWalkers(float scale) const
{
    for (const Puppet& puppet : walkerSkeletons)
        puppet.SetFlipped(scale < 0);
}

void WalkingCharacter::Disable() const
{
    for (const Puppet& puppet : walkerSkeletons)
        puppet.SetActive(false);
}
}
