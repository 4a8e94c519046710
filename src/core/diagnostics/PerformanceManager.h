/*
 * Declares the frame rate service and the running totals behind its average and minimum.
 */
#pragma once

#include "core/lifecycle/ServiceSingleton.h"

#include <limits>

namespace landslide
{
// Caps the frame rate to suit the device, and reports how the first minute went.
class PerformanceManager : public ServiceSingleton<PerformanceManager>
{
public:
    static constexpr int MAX_FRAMECOUNT = std::numeric_limits<int>::max();

    Task PreInitialize();
    void InitializeTracking();
    void UpdateFPS();

    float minFPS() const { return m_minFPS; }
    float averageFPS() const;
    // False once the frame count has reached the largest int, where one more increment would
    // overflow.
    bool ValidFrameCount() const { return m_frameCount < MAX_FRAMECOUNT; }

private:
    void Update() override;
    void UpdateSecond();
    Task TrackStartUpFPS(int delay);

    double m_lastUpdateTime = 0;
    double m_timeChunk = 0;
    int m_frameCount = 0;
    int m_secondFrameCount = 0;
    // Zero stands for no second measured yet, so the first valid count replaces it.
    float m_minFPS = 0;
    bool m_initialSecondCheck = false;
};
}
