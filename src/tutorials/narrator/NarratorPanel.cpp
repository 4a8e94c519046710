/*
 * Puts the narrator's figure into a panel and plays a pose on it. ShowNarrator stores the request,
 * gives the old figure back to the pool, fetches a new one and starts the animation. Update does
 * the last two again whenever the panel has no child.
 */
#include "tutorials/narrator/NarratorPanel.h"

#include "core/assets/ObjectPoolManager.h"
#include "core/diagnostics/QualitySettingsHelper.h"
#include "engine/animation/PuppetRig.h"
#include "engine/animation/Tween.h"
#include "liveops/events/ModeConfig.h"
#include "politics/AlignmentUtil.h"
#include "politics/candidate/CandidateManager.h"
#include "ui/UIUtil.h"

namespace landslide
{
namespace
{
constexpr float POP_TIME = 0.3f;

std::string OwnSide()
{
    if (std::string side = CandidateManager::instance().GetAlignment(); !side.empty())
        return side;
    return AlignmentUtil::CITY_ALIGNMENT;
}

// Each live event dresses the narrator in its own way.
std::string FigureOf(const std::string& side)
{
    // For an event named "moon" and the side "city" this asks for "moon_city_narrator"; with no
    // event it is "city_narrator".
    if (const auto* event = ActiveEventTemplate())
        return fmt::format("{}_{}_narrator", event->name, side);
    return side + "_narrator";
}
}

TaskHandle PopBubble(const Widget& bubble)
{
    // Zero first, so that the bubble is not seen at full size before the tween starts. Real time
    // lets it swell even while a dialog holds the game's time scale at 0.
    bubble.SetScale(0);
    return Tween::Scale(bubble, {1, 1}, POP_TIME, {.ease = Ease::OutExpo, .realTime = true});
}

void NarratorPanel::ShowNarrator(NarratorState state, std::string_view narratorSide, bool loop, bool attachIdleAfter)
{
    animationToPlay = EnumName(state);
    m_loop = loop;
    m_attachIdleAfter = attachIdleAfter;
    // Must come before CreateNarrator, which overwrites m_figure: the old figure could no longer
    // be given back.
    ReleaseNarrator();
    CreateNarrator(narratorSide);
    PlayNarrator();
}

void NarratorPanel::Update()
{
    if (object().ChildCount() > 0)
        return;
    CreateNarrator("");
    PlayNarrator();
}

// A figure that another panel took while this one was hidden is no longer this one's to give back.
void NarratorPanel::ReleaseNarrator()
{
    if (ObjectPoolManager* pool = ObjectPoolManager::existing(); pool && m_figure && m_figure->parent() == &object())
        pool->Release(m_figure);
    // Both handles are cleared even if the figure was not released, so that this panel cannot
    // animate one that now stands in another.
    m_figure = narratorSkeleton = {};
}

void NarratorPanel::CreateNarrator(std::string_view narratorSide)
{
    const std::string side = narratorSide.empty() ? OwnSide() : std::string(narratorSide);
    if (side == AlignmentUtil::CITY_ALIGNMENT || side == AlignmentUtil::COUNTRY_ALIGNMENT)
        m_figure = ObjectPoolManager::instance().Get(FigureOf(side));
    else
        Log::Warning("Not a valid side to display narrator");
    if (!m_figure)
        return Log::Warning("A prefab was not loaded to display narrator");
    narratorSkeleton = m_figure.FindFirst<Puppet>();
    UIUtil::AttachChild(view(), m_figure);
}

void NarratorPanel::PlayNarrator()
{
    if (QualitySettingsHelper::IsLowEndDevice())
        return narratorSkeleton.SetTimeScale(0);
    if (!narratorSkeleton || animationToPlay.empty())
        return;
    // Taking the pose out makes it play once: a later call without a new request stops at the
    // check above.
    const std::string pose = std::exchange(animationToPlay, "");
    const bool known = PuppetRig::Shared().animations.contains(pose);
    if (!known)
        Log::Info("The narrator has no pose named {}.", pose);
    // An unknown pose becomes idle and loops whatever the caller asked, so the figure does not
    // freeze after one pass.
    narratorSkeleton.SetAnimation(known ? pose : "idle", m_loop || !known);
    if (m_attachIdleAfter)
        narratorSkeleton.AddAnimation("idle", true);
}
}
