/*
 * Update starts a check when it is due or forced, and Process runs it as a task at the end of the
 * frame.
 */
#include "core/lifecycle/BackgroundProcess.h"

#include "core/lifecycle/GameManager.h"
#include "engine/time/Time.h"

namespace landslide
{
void BackgroundProcess::Update()
{
    if (!GameManager::IsReady())
        return;
    const bool due = Time::RealTime() > m_lastProcessedTime + GetProcessInterval();
    // The exchange stands first, so the flag is cleared even when the check is due anyway.
    if (std::exchange(m_forceProcessOnNextUpdate, false) || due)
        ForceProcess();
    MainThreadUpdate();
}

void BackgroundProcess::ForceProcess()
{
    if (!std::exchange(m_processing, true))
        StartTask(Process());
}

Task BackgroundProcess::Process()
{
    co_await EndOfFrame();
    Guarded([this] { BackgroundThreadUpdate(); });
    co_await NextFrame();
    FinishedProcess();
}

void BackgroundProcess::FinishedProcess()
{
    m_processing = false;
    m_lastProcessedTime = Time::RealTime();
    ++processCount;
}
}
