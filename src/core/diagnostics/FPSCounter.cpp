/*
 * Counts frames and rewrites a label with their average at most once per UPDATE_INTERVAL.
 */
#include "core/diagnostics/FPSCounter.h"

#include "core/assets/AssetBundleManager.h"
#include "engine/time/Time.h"

namespace landslide
{
void FPSCounter::Start()
{
    m_label = Widget(AssetBundleManager::Instantiate("FPSCounter")).As<Label>();
    m_lastUpdate = Time::RealTime();
}

void FPSCounter::Update()
{
    ++m_frameCount;
    const double elapsed = Time::RealTime() - m_lastUpdate;
    if (elapsed < UPDATE_INTERVAL)
        return;
    // The count is at least 1 here, so the rate is never zero: 15 frames in 0.25 s give 60 fps and
    // 16.7 ms.
    const double rate = std::exchange(m_frameCount, 0) / elapsed;
    m_lastUpdate += elapsed;
    m_label.SetText(fmt::format("{:.1f} ms ({:.0f} fps)", 1000 / rate, rate));
    m_label.SetColor(rate < 30 ? Color{0.5f, 0, 0} : Color{0, 0, 0.5f});
}
}
