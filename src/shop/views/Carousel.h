#pragma once

#include "shop/views/ShopGridItem.h"

#include <set>

namespace landslide
{
struct Gesture;

// The featured items, one in view at a time. It moves on by itself until the player takes a hand.
class Carousel : public Component
{
public:
    void Populate(std::vector<Ref<ShopGridItem>> items);
    void RefreshContent();
    void OnImpression() { m_isInView = true; }
    void OnDeselect();
    void OnItemClicked();
    void OnLeftClick() { Step(-1); }
    void OnRightClick() { Step(1); }
    void DontScroll() { m_held = true; }
    // A copy of the first item stands behind the last while the strip wraps round.
    void PrepareToLoop();
    void EndLoop();

    // Among the items that show.
    int currPosition = 0;
    int activeItemsCount = 0;
    bool populated = false;

private:
    void Bind(Binder& binder) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    std::vector<ShopGridItem*> ShownItems() const;
    void FitToShownItems();
    int MostShownPosition() const;
    void UpdateScrollableContentSize(int itemCount) const;
    bool IsPointedAt() const;
    bool CanScroll() const;
    bool IsPaused() const;
    void AutoScroll();
    void Step(int direction);
    Task Slide(int direction);
    Task ScrollToPosition(int position);
    void RestAt(int position);
    void ShowArrows(bool shown) const;
    void HighlightGridDot() const;
    void TrackFeaturedItemImpression();

    bool Owns(const Gesture& gesture) const;
    void OnDrag(const Gesture& gesture);
    void Release();
    void SuspendMainSwipe(bool suspended);

    ScrollView scrollbar;
    Layout gridLayout;
    Button leftArrow;
    Button rightArrow;
    Template gridDot;
    Template loopItem;
    Widget dotsGridParent;

    std::shared_ptr<CarouselConfig> m_config;
    std::vector<Ref<ShopGridItem>> carouselGridItems;
    std::vector<Widget> dots;
    // As they stood at the last fit.
    std::vector<ShopGridItem*> m_shownItems;
    Widget m_tempGridItem;
    std::set<std::string> m_impressionTrackingCache;
    TaskHandle m_scroll;
    // Pages still to go in the slide under way, one way or the other.
    int m_stepsToTake = 0;
    // 0 is no pause.
    std::int64_t m_scrollPauseTime = 0;
    std::int64_t m_lastRefreshTime = 0;
    // A finger or the mouse button is down on it.
    bool m_held = false;
    // The slide under way is the banner's own, not one that the player asked for.
    bool m_autoSlide = false;
    bool m_isInView = false;
    bool m_isDragging = false;
};
}
