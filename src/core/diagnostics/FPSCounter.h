#pragma once

#include "engine/widgets/Widgets.h"

namespace landslide
{
// The frame time and rate, in a corner of the window.
class FPSCounter : public Component
{
public:
    static constexpr float UPDATE_INTERVAL = 0.25f;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override { m_label.Destroy(); }

    Label m_label;
    double m_lastUpdate = 0;
    int m_frameCount = 0;
};
}
