#pragma once

#include "core/assets/ObjectPoolManager.h"

namespace landslide
{
// A text, perhaps with an icon, that rises from the centre of its parent and fades. It comes from the pool.
class UIFlyUp : public Component, public IObjectPoolable
{
public:
    static UIFlyUp* CreateAndAttachBonus(std::string_view text, const Widget& parent, Color color = {}, float delay = 0,
                                         Vector2 initialOffset = {}, const Sprite& sprite = {});
    // Swells and shrinks before it rises, and never waits.
    static UIFlyUp* CreateAndAttachBonusForWalker(std::string_view text, const Widget& parent, Color color = {},
                                                  float delay = 0, Vector2 initialOffset = {},
                                                  const Sprite& sprite = {});

    void Animate(std::string_view text, Color color, float delay, Vector2 initialOffset, const Sprite& sprite);
    void AnimateForWalkerText(std::string_view text, Color color, float delay, Vector2 initialOffset,
                              const Sprite& sprite);
    void Reset();
    void PoolAwake() override { Reset(); }
    const std::string& shownText() const { return m_shownText; }

    Label textLabel;
    Image icon;
    Widget containerTransform;
    float animationTime = 1;
    Vector2 delta;
    Vector2 deltaScale{1, 1};

private:
    void Bind(Binder& binder) override;

    void Prepare(std::string_view text, Color color, Vector2 initialOffset, const Sprite& sprite);
    void KeepInWindow();
    void LateUpdate() override;
    Task SwellAndRise();
    void Rise(float seconds, float delay);
    void ApplyProgress(float progress);

    Vector2 m_initialOffset;
    std::string m_shownText;
    // A walker's text, which must not leave the window.
    bool m_keptInWindow = false;
};
}
