/*
 * Plays and dresses the puppet: each one-off animation is followed by a looping idle, and outfit
 * names are translated into puppet skins through the outfits map.
 */
#include "politics/candidate/views/CandidateFigure.h"

#include "core/diagnostics/QualitySettingsHelper.h"
#include "engine/base/Log.h"
#include "engine/scene/Binder.h"

namespace landslide
{
namespace
{
constexpr int TAP_ANIMATIONS = 3;
}

void CandidateFigure::Bind(Binder& binder)
{
    BIND_PARTS(binder, puppet);
    BIND_VALUES(binder, outfits);
}

void CandidateFigure::Awake()
{
    // Must be stored before the first Wear, which falls back on it for unknown outfits.
    outfits[ORIGINAL_SKIN] = puppet.Get<std::string>("skin");
    m_animated = !QualitySettingsHelper::IsLowEndDevice();
    if (!m_animated)
        puppet.SetTimeScale(0);
}

void CandidateFigure::Wear(std::string_view skin)
{
    if (!outfits.contains(skin))
        Log::Info("Skin not found: {}", skin);
    puppet.SetSkin(outfits.ValueOr(skin, outfits[ORIGINAL_SKIN]));
}

void CandidateFigure::PlayOnce(std::string_view animation) const
{
    puppet.SetAnimation(animation, false);
    puppet.AddAnimation("idle", true);
}

void CandidateFigure::ReactToTap()
{
    // Cycles through 1, 2, 3 and back to 1, since 3 % 3 + 1 = 1.
    m_taps = m_taps % TAP_ANIMATIONS + 1;
    if (m_animated)
        PlayOnce(fmt::format("tap{}", m_taps));
}
}
