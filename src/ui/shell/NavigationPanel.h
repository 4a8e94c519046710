#pragma once

#include "engine/widgets/Widgets.h"
#include "ui/shell/SingleView.h"

namespace landslide
{
class UIScrollRectSnap;

// One tab. It stands for the page with its own position in the bar.
class NavigationGridItem : public Component
{
public:
    static constexpr float TWEEN_OFFSET_Y_WEB = 25;
    static constexpr float TWEEN_OFFSET_Y_MOBILE = 18;
    static constexpr float TWEEN_TIME = 0.3f;

    int index() const;
    void Select() { SetSelected(true); }
    void Unselect() { SetSelected(false); }
    // A tab that is off also closes its page to swipes. It still answers a tap, with a shake.
    void ToggleInteractibility(bool interactable);
    void OnClick();

    Image icon;
    Label label;
    Widget button;
    Widget redDot;
    Ref<UIScrollRectSnap> scrollRectSnap;

private:
    void Bind(Binder& binder) override;
    void Start() override;
    void Update() override;

    void SetSelected(bool selected);
    void Refuse();

    bool m_isSelected = false;
    bool m_locked = false;
    TaskHandle m_shake;
};

// The row of tabs, which tutorials switch off and on.
class NavigationPanel : public SingleView<NavigationPanel>
{
public:
    void ToggleShopNav(bool interactable) { ToggleNav(shopNav, interactable); }
    void ToggleLobbiesNav(bool interactable) { ToggleNav(lobbiesNav, interactable); }
    void ToggleCandidateNav(bool interactable) { ToggleNav(candidateNav, interactable); }
    void ToggleUpgradesNav(bool interactable) { ToggleNav(upgradesNav, interactable); }
    void ToggleMoreNav(bool interactable) { ToggleNav(moreNav, interactable); }

    Ref<NavigationGridItem> shopNav;
    Ref<NavigationGridItem> lobbiesNav;
    Ref<NavigationGridItem> candidateNav;
    Ref<NavigationGridItem> upgradesNav;
    Ref<NavigationGridItem> moreNav;

private:
    void Bind(Binder& binder) override;
    void Awake() override { RegisterInstance("Multiple NavigationPanel detected."); }

    static void ToggleNav(const Ref<NavigationGridItem>& tab, bool interactable);
};
}
