#pragma once

#include "engine/widgets/Widget.h"
#include "tutorials/TutorialManager.h"

namespace landslide
{
// A pointing hand that a tutorial keeps on one view at a time.
class TutorialPointer
{
public:
    // The hand's angle for a control at the top of the screen, which leaves no room above it.
    static constexpr float FROM_BELOW = 25;

    explicit TutorialPointer(const char* templateName = TutorialManager::POINTER_BOTTOM_RIGHT)
        : m_template(templateName)
    {
    }

    // May be called every frame. Without a target the hand goes away.
    void PointAt(const Widget& target, Vector2 offset = {});
    // At a page's tab, or at none.
    void PointAtTab(int page, bool shown = true);
    void Remove();

    const Widget& view() const { return m_view; }

private:
    const char* m_template;
    Widget m_view;
};

// On every hand's template. It is not drawn while a dialog stands over its target, so that it never points at what
// cannot be tapped.
class TutorialHand : public Component
{
public:
    // Those switched on, also while hidden: the narrator keeps clear of them in every frame without a walk through the
    // scene.
    static const std::vector<TutorialHand*>& Active() { return s_active; }

private:
    void OnEnable() override { s_active.push_back(this); }
    void OnDisable() override { std::erase(s_active, this); }
    void LateUpdate() override;

    static inline std::vector<TutorialHand*> s_active;
    bool m_atLeftEdge = false;
};
}
