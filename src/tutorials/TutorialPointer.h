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
// cannot be tapped. It turns to where its picture covers no text of its target, nor of the row that holds the target,
// which is what the lesson speaks of, and it keeps within the stage and the list that it is in.
class TutorialHand : public Component
{
public:
    // Those switched on, also while hidden: the narrator keeps clear of them in every frame without a walk through the
    // scene.
    static const std::vector<TutorialHand*>& Active() { return s_active; }

    // Which end of its target it pokes at (-1 the left, 1 the right, 0 the middle), and its degrees clockwise from
    // pointing straight up.
    struct Pose
    {
        int end = 0;
        float angle = 0;
        bool operator==(const Pose&) const = default;
    };

private:
    void OnEnable() override { s_active.push_back(this); }
    void OnDisable() override;
    void LateUpdate() override;

    bool IsDue(const Widget& target);
    void ChoosePose(const Widget& target);
    std::vector<Pose> PosesToTry() const;
    void RaiseRow(const Widget& target);

    static inline std::vector<TutorialHand*> s_active;
    std::optional<Pose> m_drawn;
    std::optional<Pose> m_pose;
    float m_ringRoom = -1;
    Vector2 m_targetAt;
    double m_posedAt = std::numeric_limits<double>::lowest();
    Widget m_raisedRow;
};
}
