/*
 * Drives a figure's puppets through appearing, idling, walking and the rank-up cheer. Walks and
 * cheers are tasks that can overlap and agree through flags: no stride starts during a cheer, and
 * a stride under way stops its clock until the cheer ends. Position is worked out from elapsed
 * time, so Place can put a striding figure right at any moment.
 */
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
    // Inactive puppets are included, so they too lengthen the cheer in DoRankupAnimation.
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
    // Each puppet adds RANKUP_TIME: 3 puppets cheer for 6 seconds.
    co_await Seconds(RANKUP_TIME * double(walkerSkeletons.size()));
    // The cheer may have interrupted a stride, which now goes on and needs its walking animation
    // back.
    SetAnimation(m_striding ? "walking" : "idle", true);
    rankingUp = false;
}

Task WalkingCharacter::MoveWalker(float x)
{
    walking = true;
    co_await Seconds(Random::Range(MIN_WAIT, MAX_WAIT));
    // Tested after the wait, because a cheer or another stride may have begun meanwhile. The walk
    // is then dropped, not postponed.
    if (!m_striding && !rankingUp)
    {
        SetAnimation("walking", true);
        co_await Stride(x);
        SetAnimation("idle", true);
    }
    walking = false;
}

// Stands still for as long as a rank is being cheered. Out of sight it walks on unplaced, and still ends where it was
// going, so that the next walk starts there.
Task WalkingCharacter::Stride(float x)
{
    m_striding = true;
    m_from = view().position();
    m_to = x;
    // With no distance to cover there is no direction, so the puppets keep facing as they did.
    if (x != m_from.x)
        InvertWalkers(x - m_from.x);
    // At a speed of 0.01, a walk of 300 units takes 3 seconds.
    m_duration = std::abs(x - m_from.x) * speed;
    for (m_elapsed = 0; m_elapsed < m_duration;)
    {
        co_await NextFrame();
        m_elapsed += rankingUp ? 0 : Time::DeltaTime();
        if (seen || m_elapsed >= m_duration)
            Place();
    }
    m_striding = false;
}

void WalkingCharacter::Place() const
{
    if (m_striding)
        view().SetPosition({Lerp(m_from.x, m_to, m_duration > 0 ? Clamp01(m_elapsed / m_duration) : 1), m_from.y});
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
