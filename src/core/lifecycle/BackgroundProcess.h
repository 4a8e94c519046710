#pragma once

#include "engine/scene/Component.h"

namespace landslide
{
// A check that is too costly for every frame. It reads game state, so it runs on the main thread, after the frame's work.
class BackgroundProcess : public Component
{
public:
    // Real seconds from the end of one check to the start of the next.
    virtual float GetProcessInterval() const { return 1; }
    // Does nothing while a check is under way.
    void ForceProcess();

    int processCount = 0;

protected:
    // Every frame while the game is ready.
    virtual void MainThreadUpdate() {}
    // The check.
    virtual void BackgroundThreadUpdate() {}
    bool processing() const { return m_processing; }

    bool m_forceProcessOnNextUpdate = false;

private:
    void Update() final;

    Task Process();
    void FinishedProcess();

    bool m_processing = false;
    double m_lastProcessedTime = 0;
};
}
