#include "shop/views/Carousel.h"

#include "core/config/ConfigManager.h"
#include "core/time/TimeManager.h"
#include "engine/input/Input.h"
#include "engine/scene/Binder.h"
#include "shop/catalogue/ShopManager.h"
#include "ui/UIUtil.h"
#include "ui/shell/DialogGrid.h"
#include "ui/shell/UIScrollRectSnap.h"

namespace landslide
{
namespace
{
constexpr float FIRST_SCROLL_DELAY = 2;
constexpr Color CURRENT_DOT{0.2f, 0.63f, 0.28f};
constexpr Color OTHER_DOT{0.5f, 0.5f, 0.5f};
}

void Carousel::Bind(Binder& binder)
{
    BIND_PARTS(binder, scrollbar, gridLayout, leftArrow, rightArrow, gridDot, loopItem, dotsGridParent);
    BIND_HANDLERS(binder, &Carousel::OnLeftClick, &Carousel::OnRightClick);
}

void Carousel::Awake()
{
    m_config = ConfigManager::GetConfig<CarouselConfig>("config", "carousel", true);
    Input::touchDown.Add(this, [this](const Gesture& gesture) { m_held = Owns(gesture); });
    Input::touchReleased.Add(this, [this](const Gesture&) { m_held = false; });
    Input::swipeStarted.Add(this, &Carousel::OnDrag);
    Input::swiped.Add(this, &Carousel::OnDrag);
    Input::swipeEnded.Add(this, [this](const Gesture&) { Release(); });
}

void Carousel::OnEnable()
{
    if (m_config && m_config->scrollDelay > 0)
        InvokeRepeating(FIRST_SCROLL_DELAY, m_config->scrollDelay, [this] { AutoScroll(); });
}

void Carousel::OnDisable()
{
    StopAllTasks();
    Release();
    RestAt(currPosition);
}

void Carousel::OnDeselect()
{
    m_isInView = false;
    m_impressionTrackingCache.clear();
}

void Carousel::Populate(std::vector<Ref<ShopGridItem>> items)
{
    if (std::exchange(populated, true))
        return;
    carouselGridItems = std::move(items);
    for (const auto& item : carouselGridItems)
    {
        UIUtil::AttachChild(gridLayout, item->view()).SetActive(true);
        if (!dotsGridParent)
            Log::Warning("DotParents reference its missing");
        dots.push_back(dotsGridParent ? UIUtil::AddChild(dotsGridParent, gridDot) : Widget());
    }
    // Hidden until the shop says which of them are on offer.
    view().SetActive(false);
    FitToShownItems();
}

void Carousel::RefreshContent()
{
    for (const auto& item : carouselGridItems)
    {
        const bool shown = item->shopItemConfig->isAlwaysActiveInCarousel ||
                           ShopManager::instance().IsShopItemActive(*item->shopItemConfig);
        shown ? item->EnableItem() : item->DisableItem();
        item->Refresh();
    }
    FitToShownItems();
}

// Countdowns run, and an item whose time is up hides itself.
void Carousel::Update()
{
    if (!populated || !GameManager::IsReady() || std::exchange(m_lastRefreshTime, ServerTime()) == ServerTime())
        return;
    for (ShopGridItem* item : ShownItems())
        if (item->shopItemConfig->type != ShopGridItemType::ShopGridItem)
            item->Refresh();
    FitToShownItems();
}

std::vector<ShopGridItem*> Carousel::ShownItems() const
{
    std::vector<ShopGridItem*> shown;
    for (const auto& item : carouselGridItems)
        if (item && item->IsEnable())
            shown.push_back(item.get());
    return shown;
}

// Only a change in what shows moves the banner, and then the offer in view stays in view: a refresh of the shop must
// not cut a slide short, which would send the banner back a page. Of a slide under way, which may be held half-way
// under a finger or the mouse, the offer that shows most is the one in view.
void Carousel::FitToShownItems()
{
    std::vector<ShopGridItem*> shown = ShownItems();
    if (shown == m_shownItems)
        return;
    const int mostShown = MostShownPosition();
    const auto kept =
        mostShown < std::ssize(m_shownItems) ? std::ranges::find(shown, m_shownItems[mostShown]) : shown.end();
    const int inView = kept != shown.end() ? static_cast<int>(kept - shown.begin()) : mostShown;
    m_shownItems = std::move(shown);
    m_scroll.Stop();
    activeItemsCount = static_cast<int>(m_shownItems.size());
    view().SetActive(activeItemsCount > 0);
    for (const Widget& control : {Widget(leftArrow), Widget(rightArrow), dotsGridParent})
        control.SetActive(activeItemsCount > 1);
    RestAt(inView);
}

int Carousel::MostShownPosition() const
{
    const int count = static_cast<int>(m_shownItems.size());
    if (!m_scroll.IsRunning() || count < 2)
        return currPosition;
    // A slide that wraps has the copy of the first offer at its end.
    const int intervals = m_tempGridItem ? count : count - 1;
    const long page = std::lround(Clamp01(scrollbar.horizontalPosition()) * static_cast<float>(intervals));
    return static_cast<int>(page % count);
}

void Carousel::UpdateScrollableContentSize(int itemCount) const
{
    if (!m_config)
        return;
    gridLayout.Set("cellWidth", m_config->itemWidth);
    gridLayout.Set("width", itemCount * m_config->itemWidth);
}

void Carousel::PrepareToLoop()
{
    const std::vector<ShopGridItem*> shown = ShownItems();
    auto* copy =
        shown.empty() || m_tempGridItem ? nullptr : UIUtil::AddChildComponent<ShopGridItem>(gridLayout, loopItem);
    if (!copy)
        return;
    copy->Populate(*shown.front()->shopItemConfig, "FeaturedCarousel", false, true);
    m_tempGridItem = copy->view();
    // It goes before any purchase could end, and a slide may hold with it under the mouse.
    copy->standsFor = shown.front();
    UpdateScrollableContentSize(activeItemsCount + 1);
}

void Carousel::EndLoop()
{
    std::exchange(m_tempGridItem, {}).Destroy();
    UpdateScrollableContentSize(activeItemsCount);
}

void Carousel::OnItemClicked()
{
    m_scrollPauseTime = ServerTime();
}

bool Carousel::IsPaused() const
{
    return m_config && m_scrollPauseTime > 0 &&
           SaturatedTimeDifference(ServerTime(), m_scrollPauseTime) < m_config->interactionDelay;
}

// A mouse resting on the banner is taking aim at an offer, also while a window that stood over it has just closed.
bool Carousel::IsPointedAt() const
{
    const std::optional<Vector2> mouse = Input::MousePosition();
    return mouse && view().ContainsStagePoint(*mouse);
}

bool Carousel::CanScroll() const
{
    return m_config && m_config->scrollSpeed > 0 && m_isInView && !m_held && !m_scroll.IsRunning() &&
           activeItemsCount > 1;
}

void Carousel::AutoScroll()
{
    if (IsPaused() || IsPointedAt() || !CanScroll())
        return;
    m_autoSlide = true;
    m_scroll = StartTask(Slide(1));
}

// A step asked for during a slide is taken once that slide ends, so that no tap on an arrow is lost.
void Carousel::Step(int direction)
{
    OnItemClicked();
    m_autoSlide = false;
    if (m_scroll.IsRunning())
        m_stepsToTake += direction;
    else if (CanScroll())
        m_scroll = StartTask(Slide(direction));
}

Task Carousel::Slide(int direction)
{
    for (m_stepsToTake = direction; m_stepsToTake != 0;)
    {
        const int step = m_stepsToTake > 0 ? 1 : -1;
        m_stepsToTake -= step;
        co_await ScrollToPosition(currPosition + step);
    }
}

Task Carousel::ScrollToPosition(int position)
{
    const bool wraps = position == activeItemsCount;
    if (wraps)
        PrepareToLoop();
    const float step = 1.0f / static_cast<float>(wraps ? activeItemsCount : activeItemsCount - 1);
    const float target = Clamp01(step * static_cast<float>(position));
    ShowArrows(false);
    for (float at = step * static_cast<float>(currPosition); at != target;)
    {
        // A finger that goes down on the sliding banner stops it, so that its release buys what it was put on, and a
        // mouse that comes onto it holds the banner's own slide, so that a click buys what the mouse rests on.
        if (m_held || (m_autoSlide && IsPointedAt()))
        {
            co_await NextFrame();
            continue;
        }
        at = std::clamp(target, at - m_config->scrollSpeed, at + m_config->scrollSpeed);
        scrollbar.SetHorizontalPosition(at);
        co_await NextFrame();
    }
    RestAt((position + activeItemsCount) % activeItemsCount);
    TrackFeaturedItemImpression();
}

// The banners' texts pass where the arrows stand while the strip slides: the arrows stand aside until it rests. Unseen,
// they still take the taps aimed at them.
void Carousel::ShowArrows(bool shown) const
{
    for (const Widget& arrow : {Widget(leftArrow), Widget(rightArrow)})
        arrow.SetAlpha(shown ? 1 : 0);
}

void Carousel::RestAt(int position)
{
    EndLoop();
    ShowArrows(true);
    const int last = std::max(activeItemsCount - 1, 0);
    currPosition = std::min(position, last);
    scrollbar.SetHorizontalPosition(static_cast<float>(currPosition) / static_cast<float>(std::max(last, 1)));
    HighlightGridDot();
}

void Carousel::HighlightGridDot() const
{
    for (int index = 0; const Widget& dot : dots)
    {
        dot.SetActive(index < activeItemsCount);
        dot.SetColor(index++ == currPosition ? CURRENT_DOT : OTHER_DOT);
    }
}

void Carousel::TrackFeaturedItemImpression()
{
    const std::vector<ShopGridItem*> shown = ShownItems();
    if (currPosition < std::ssize(shown) && m_impressionTrackingCache.insert(shown[currPosition]->GetName()).second)
        shown[currPosition]->OnImpression();
}

bool Carousel::Owns(const Gesture& gesture) const
{
    return IsActiveAndEnabled() && gesture.target &&
           (gesture.target.get() == &object() || gesture.target->IsDescendantOf(object()));
}

void Carousel::OnDrag(const Gesture& gesture)
{
    if (m_isDragging || !Owns(gesture))
        return;
    SuspendMainSwipe(true);
    if (gesture.direction != SwipeDirection::Left && gesture.direction != SwipeDirection::Right)
        return;
    m_held = false;
    m_isDragging = true;
    Step(gesture.direction == SwipeDirection::Left ? 1 : -1);
}

void Carousel::Release()
{
    m_held = m_isDragging = false;
    SuspendMainSwipe(false);
}

void Carousel::SuspendMainSwipe(bool suspended)
{
    if (UIScrollRectSnap* pager = DialogGrid::instance ? DialogGrid::instance->GetScrollRectSnap() : nullptr)
        pager->swipeSuspended = suspended;
}
}
