#pragma once

#include "engine/widgets/Widgets.h"

namespace landslide
{
// A figure on a floor. Every animation applies to all of its puppets.
class WalkingCharacter : public Component
{
public:
    static constexpr float MIN_WAIT = 2;
    static constexpr float MAX_WAIT = 6;
    static constexpr float RANKUP_TIME = 2;

    void DoAppearAnimation();
    Task DoRankupAnimation();
    // Waits a while, then walks there.
    Task MoveWalker(float x);
    void DoParticlesAnimation(std::string_view amountToDisplay) const;

    void SetAnimation(std::string_view animation, bool loop) const;
    void AddAnimation(std::string_view animation, bool loop) const;
    void SetAnimationOnComplete(std::string_view animation, bool loop) const { AddAnimation(animation, loop); }
    // Below 0 faces left.
    void InvertWalkers(float scale) const;
    void Disable() const;
    // Puts a figure that is walking where its walk has brought it.
    void Place() const;

    std::string identifier;
    // Shows the floor's payouts.
    bool isInfluencer = false;
    // The stopping point that it holds.
    int currentPosition = 0;
    // Seconds for each unit of distance.
    float speed = 0.01f;
    // Includes the wait before the walk.
    bool walking = false;
    bool rankingUp = false;
    bool finishedAppearAnim = false;
    // Its floor is in or near the window: only then is each step of a walk placed.
    bool seen = true;
    std::vector<Puppet> walkerSkeletons;

private:
    void Bind(Binder& binder) override;
    void Awake() override;

    Task Stride(float x);

    bool m_striding = false;
    Vector2 m_from;
    float m_to = 0;
    float m_elapsed = 0;
    float m_duration = 0;
};
}
