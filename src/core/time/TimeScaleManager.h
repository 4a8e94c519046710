#pragma once

#include "core/lifecycle/ServiceSingleton.h"

namespace landslide
{
namespace TimeScaleID
{
constexpr const char* ANNOUNCEMENT_PAUSE = "ANNOUNCEMENT_PAUSE";
constexpr const char* EDITOR_SPEED_UP = "EDITOR_SPEED_UP";
}

// A stack of named scales of game time: the latest one that is still there rules.
class TimeScaleManager : public ServiceSingleton<TimeScaleManager>
{
public:
    bool HasGameTimeScale(std::string_view id) const { return m_gameMutexScales.contains(id); }
    // False when the id is on the stack already.
    bool AddGameTimeScale(std::string_view id, float scale);
    bool RemoveGameTimeScale(std::string_view id);
    void ResetAllGameTimeScales();
    // Forgets the stack, and leaves the clock alone.
    void Reset();

    std::string activeGameMutex;

private:
    void OnDestroy() override;
    void ApplyLatest();

    StringMap<float> m_gameMutexScales;
};
}
