/*
 * Keeps the named scales of game time in a map and pushes the ruling one to the engine's clock.
 * Adding, removing and the full reset end in ApplyLatest, so the clock follows the map at once,
 * while Reset clears the map only.
 */
#include "core/time/TimeScaleManager.h"

#include "engine/time/Time.h"

namespace landslide
{
bool TimeScaleManager::AddGameTimeScale(std::string_view id, float scale)
{
    if (HasGameTimeScale(id))
        return false;
    m_gameMutexScales[id] = scale;
    ApplyLatest();
    return true;
}

bool TimeScaleManager::RemoveGameTimeScale(std::string_view id)
{
    if (!m_gameMutexScales.erase(id))
        return false;
    ApplyLatest();
    return true;
}

void TimeScaleManager::ApplyLatest()
{
    // With no scales left, the lookup falls back to 1, normal speed.
    activeGameMutex = m_gameMutexScales.empty() ? "" : std::prev(m_gameMutexScales.end())->first;
    Time::SetTimeScale(m_gameMutexScales.ValueOr(activeGameMutex, 1));
}

void TimeScaleManager::ResetAllGameTimeScales()
{
    Reset();
    ApplyLatest();
}

void TimeScaleManager::Reset()
{
    m_gameMutexScales.clear();
    activeGameMutex.clear();
}

// After a hard restart nobody would know of a pause to lift.
void TimeScaleManager::OnDestroy()
{
    if (!m_gameMutexScales.empty())
        ResetAllGameTimeScales();
}
}
