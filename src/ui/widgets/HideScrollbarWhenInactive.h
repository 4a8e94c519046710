#pragma once

#include "engine/widgets/Widgets.h"

namespace landslide
{
// Shows the scrollbar that it sits on only while its list moves.
class HideScrollbarWhenInactive : public Component
{
public:
    static constexpr float TWEEN_TIME = 0.5f;
    static constexpr float HIDE_SCROLLBAR_DELAY = 0.75f;
    static constexpr float EPSILON = 0.01f;

private:
    void Bind(Binder& binder) override;
    void Start() override;
    void Update() override;

    void Reveal();

    ScrollView m_scrollbar;
    float m_prevValue = 0;
    float m_hideTimer = HIDE_SCROLLBAR_DELAY;
    bool m_hiding = true;
};
}
