/*
 * Decides which page is current and moves the scroll view after it. A swipe's first direction is
 * held until the swipe ends; then ShowIndex sets the index, tells the listeners and leaves the
 * glide to Update. The index therefore names the page being headed for, even while the view is
 * still between two pages. During a sideways swipe the lists inside the pages are switched off,
 * and the release of the touch switches them on again.
 */
#include "ui/shell/UIScrollRectSnap.h"

#include "core/diagnostics/LogManager.h"
#include "core/diagnostics/QualitySettingsHelper.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "session/settings/UserGameSettingsManager.h"
#include "ui/dialogs/DialogManager.h"

namespace landslide
{
namespace
{
// On the scroll view's scale of 0 to 1. Each step covers only a part of the gap that is left, so
// the glide needs a distance at which it counts as arrived.
constexpr float SNAP_DISTANCE = 0.001f;

bool IsSideways(SwipeDirection direction)
{
    return direction == SwipeDirection::Left || direction == SwipeDirection::Right;
}
}

void UIScrollRectSnap::Bind(Binder& binder)
{
    BIND_PARTS(binder, gridLayoutGroup);
}

void UIScrollRectSnap::Awake()
{
    scrollRect = view().As<ScrollView>();
    allowSwipe = !QualitySettingsHelper::IsLowEndDevice();
    Input::swiped.Add(this, &UIScrollRectSnap::OnSwipe);
    Input::swipeEnded.Add(this, &UIScrollRectSnap::OnSwipeEnd);
    // Tied to the release and not to the length of the swipe, so the lists also come back after a
    // swipe too short to turn the page.
    Input::touchReleased.Add(this, [this](const Gesture&) { SetScrollRectEnabled(true); });
}

void UIScrollRectSnap::ShowIndex(int indexToShow, bool animate)
{
    // With five pages, 7 becomes 4 and -1 becomes 0. The inner max keeps the upper bound from
    // falling below the lower one when there are no pages.
    const int page = std::clamp(indexToShow, 0, std::max(0, Elements() - 1));
    // A swipe past either end clamps to the current page and stops here. A blacklisted page is
    // refused, not skipped over: from page 1, a swipe towards a blacklisted 2 stays on 1.
    if (page == index || std::ranges::count(m_indexBlacklist, page) > 0)
        return;
    // Set before the jump and the callbacks, because TargetPosition and selectedDialog read it.
    index = page;
    animate = animate && !QualitySettingsHelper::IsLowEndDevice();
    if (animate)
        m_animating = true;
    else
        JumpToCurrentPage();
    onIndexChangedCallbacks(index);
    CountImpression();
}

void UIScrollRectSnap::CountImpression()
{
    BaseDialog* dialog = selectedDialog();
    if (!dialog)
        return;
    LogManager::instance().AddBreadcrumb("GridDisplayed:" + dialog->GetTypeName());
    dialog->OnImpression();
}

void UIScrollRectSnap::JumpToCurrentPage()
{
    m_animating = false;
    // Laid out first, so that TargetPosition measures the pages at their present size.
    gridLayoutGroup.LayOut();
    scrollRect.SetHorizontalPosition(TargetPosition());
}

float UIScrollRectSnap::TargetPosition() const
{
    const float pitch = gridLayoutGroup.cellSize().x + gridLayoutGroup.spacing();
    // The range is the part of the grid that does not fit the view. Five pages 400 wide without
    // spacing, in a view of 400, leave 1600, so page 2 lies at 800 / 1600 = 0.5. When everything
    // fits there is nothing to divide by, and the position is 0.
    const float range = gridLayoutGroup.size().x - scrollRect.size().x;
    return range > 0 ? Clamp01(static_cast<float>(index) * pitch / range) : 0;
}

// In real time, so that a speech that pauses the game does not strand the pager between two pages.
void UIScrollRectSnap::Update()
{
    if (!m_animating)
        return;
    const float position = scrollRect.horizontalPosition();
    const float target = TargetPosition();
    // Arriving through the jump puts the view exactly on the page and ends the animation. The
    // factor is clamped so that a frame longer than an eighth of a second lands on the target and
    // not beyond it.
    if (std::abs(position - target) <= SNAP_DISTANCE)
        JumpToCurrentPage();
    else
        scrollRect.SetHorizontalPosition(Lerp(position, target, Clamp01(SNAP_SPEED * Time::UnscaledDeltaTime())));
}

void UIScrollRectSnap::OnSwipe(const Gesture& gesture)
{
    if (!allowSwipe || swipeSuspended || m_cachedSwipeDir != SwipeDirection::None ||
        UserGameSettingsManager::instance().disableSwipe() || DialogManager::instance().HasActiveDialog())
        return;
    // The first direction stands for the whole gesture, as later reports are turned away above
    // while it is held.
    m_cachedSwipeDir = gesture.direction;
    if (IsSideways(gesture.direction))
        SetScrollRectEnabled(false);
}

void UIScrollRectSnap::OnSwipeEnd(const Gesture& gesture)
{
    // Taken and reset in one step, even for a swipe that is too short; otherwise OnSwipe would
    // ignore the swipes that follow.
    const SwipeDirection direction = std::exchange(m_cachedSwipeDir, SwipeDirection::None);
    if (IsSideways(direction) && gesture.length >= MIN_SWIPE_LENGTH)
        ShowIndex(direction == SwipeDirection::Left ? index + 1 : index - 1, true);
}

void UIScrollRectSnap::BlacklistIndex(int page)
{
    // Removing it first keeps a page in the list once at most, however often it is added.
    UnblacklistIndex(page);
    m_indexBlacklist.push_back(page);
}

void UIScrollRectSnap::UnblacklistIndex(int page)
{
    std::erase(m_indexBlacklist, page);
}

// Null when the index lies past the last page or the page holds no dialog.
BaseDialog* UIScrollRectSnap::selectedDialog() const
{
    return index < Elements() ? gridLayoutGroup->GetChild(index)->GetComponentInChildren<BaseDialog>() : nullptr;
}

int UIScrollRectSnap::Elements() const
{
    return gridLayoutGroup ? gridLayoutGroup->ChildCount() : 0;
}

// Acts on the lists found inside the grid, not on the pager's own scrollRect. Inactive ones are
// included, so that a list hidden in the meantime is not left switched off.
void UIScrollRectSnap::SetScrollRectEnabled(bool enabled)
{
    for (const ScrollView& list : gridLayoutGroup.FindAll<ScrollView>(Search::IncludeInactive))
        list.SetEnabled(enabled);
}

// True at any depth below the grid, but not for the grid itself.
bool UIScrollRectSnap::IsChild(const SceneObject* candidate) const
{
    const SceneObject* grid = gridLayoutGroup.object();
    return candidate && grid && candidate != grid && candidate->IsDescendantOf(*grid);
}
}
