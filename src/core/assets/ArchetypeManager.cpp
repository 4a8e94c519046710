/*
 * Indexes every template asset by name, spread over several frames, and answers lookups from that
 * index. A name the index lacks goes on to SceneObjectUtil, and the result is not stored, so each
 * such lookup repeats the load.
 */
#include "core/assets/ArchetypeManager.h"

#include "core/scene/SceneObjectUtil.h"
#include "economy/investments/InvestmentManager.h"
#include "economy/investments/InvestmentsConfig.h"
#include "engine/time/Time.h"

namespace landslide
{
Task ArchetypeManager::Initialize()
{
    if (WarnIfInitialized())
        co_return;
    double lastPause = Time::RealTime();
    for (const Asset& archetype : Assets::All(AssetKind::Template))
    {
        // The first template of a name is kept and later ones are only logged.
        if (m_archetypeLookUp.contains(archetype.name))
            Log::Warning("Duplicate archetype {}", archetype.name);
        else
            m_archetypeLookUp[archetype.name] = {archetype};

        if (Time::RealTime() - lastPause > m_yieldPeriod)
        {
            co_await NextFrame();
            // Restarted after the wait, so the time spent outside this loop does not count against
            // the next slice.
            lastPause = Time::RealTime();
        }
    }
    initialized = true;
    co_await NextFrame();
}

Template ArchetypeManager::GetArchetype(std::string_view name, bool suppressDebugLog) const
{
    if (const Template* registered = m_archetypeLookUp.Find(name))
        return *registered;
    if (!suppressDebugLog)
        Log::Warning("Archetype not found; pulling from disk: {}", name);
    return SceneObjectUtil::LoadResource(name, suppressDebugLog);
}

Template ArchetypeManager::GetInvestmentSprite(std::string_view investmentName) const
{
    // Without a config the suffix is empty: "Mill" gives "Mill_sprite".
    const auto& investments = InvestmentManager::instance().config;
    return GetArchetype(
        fmt::format("{}_sprite{}", investmentName, investments ? investments->investmentSpriteSuffix : ""));
}
}
