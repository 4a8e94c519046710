#pragma once

#include "engine/input/Input.h"
#include "engine/widgets/Widgets.h"

namespace landslide
{
class BaseDialog;

// Turns swipes into changes of page, and glides the pager to the current one.
class UIScrollRectSnap : public Component
{
public:
    static constexpr float SNAP_SPEED = 8;
    static constexpr float MIN_SWIPE_LENGTH = 75;

    void ShowIndex(int indexToShow, bool animate = false);
    void BlacklistIndex(int page);
    void UnblacklistIndex(int page);
    BaseDialog* selectedDialog() const;
    int Elements() const;
    void SetScrollRectEnabled(bool enabled);
    bool IsChild(const SceneObject* candidate) const;
    // For when the pages have been rebuilt or resized.
    void JumpToCurrentPage();

    Signal<int> onIndexChangedCallbacks;
    Layout gridLayoutGroup;
    bool allowSwipe = true;
    // Set while something on a page answers the drag itself.
    bool swipeSuspended = false;
    ScrollView scrollRect;
    int index = 0;

private:
    void Bind(Binder& binder) override;
    void Awake() override;
    void Update() override;

    float TargetPosition() const;
    void CountImpression();
    void OnSwipe(const Gesture& gesture);
    void OnSwipeEnd(const Gesture& gesture);

    std::vector<int> m_indexBlacklist;
    SwipeDirection m_cachedSwipeDir = SwipeDirection::None;
    bool m_animating = false;
};
}
