/*
 * Measures the frame rate from PreInitialize on and sets its target on mobile. Update adds up
 * frames and time for the average, while a timer started by PreInitialize turns each second's
 * frames into a minimum. InitializeTracking reports both figures at three moments.
 */
#include "core/diagnostics/PerformanceManager.h"

#include "core/diagnostics/QualitySettingsHelper.h"
#include "core/lifecycle/GameManager.h"
#include "engine/SystemInfo.h"
#include "engine/time/Time.h"
#include "session/analytics/AnalyticsHelper.h"
#include "session/platform/PlatformUtil.h"

namespace landslide
{
Task PerformanceManager::PreInitialize()
{
    m_lastUpdateTime = Time::RealTime();
    m_timeChunk = 0;
    m_frameCount = m_secondFrameCount = 0;
    UpdateFPS();
    InvokeRepeating(1, 1, [this] { UpdateSecond(); });
    co_await NextFrame();
}

void PerformanceManager::InitializeTracking()
{
    // The three waits run side by side, and each report covers everything so far, not just the
    // time since the last.
    for (const int delay : {10, 30, 60})
        StartTask(TrackStartUpFPS(delay));
}

void PerformanceManager::UpdateFPS()
{
    if (!PlatformUtil::isMobile())
        return;
    const bool savingPower = SystemInfo::BatteryLevel() < 0.5f && SystemInfo::IsDischarging();
    // The lowest tier gets 15 whatever its battery; other devices drop from 45 to 30 when
    // discharging below half charge.
    Time::SetTargetFrameRate(QualitySettingsHelper::IsLowEndDevice() ? 15 : savingPower ? 30 : 45);
}

float PerformanceManager::averageFPS() const
{
    return ValidFrameCount() && m_timeChunk > 0 ? static_cast<float>(m_frameCount / m_timeChunk) : 0;
}

void PerformanceManager::Update()
{
    // Counting stops before the int could overflow, and averageFPS gives 0 from then on.
    if (!ValidFrameCount())
        return;
    const double now = Time::RealTime();
    m_timeChunk += now - std::exchange(m_lastUpdateTime, now);
    ++m_frameCount;
    ++m_secondFrameCount;
}

// The first count holds every frame of the boot, and says nothing.
void PerformanceManager::UpdateSecond()
{
    if (!GameManager::instance().initialized)
        return;
    const auto frames = static_cast<float>(std::exchange(m_secondFrameCount, 0));
    // The exchange yields false just once, which discards the first count: after 90, 44 and 47 the
    // minimum is 44.
    if (std::exchange(m_initialSecondCheck, true) && (frames < m_minFPS || m_minFPS == 0))
        m_minFPS = frames;
}

Task PerformanceManager::TrackStartUpFPS(int delay)
{
    co_await Seconds(delay);
    AnalyticsHelper::TrackFPSEvent(fmt::format("start_up_{}s", delay), fmt::format("{:.7g}", m_minFPS),
                                   fmt::format("{:.7g}", averageFPS()));
}
}
