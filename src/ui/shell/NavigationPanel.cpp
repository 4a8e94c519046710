/*
 * Runs the tabs that turn the pager's pages. A click only asks the pager for a page; each tab then
 * compares the pager's index with its own every frame and raises or lowers its icon, so swipes and
 * clicks end in the same look. Locking a tab also blacklists its page in the pager.
 */
#include "ui/shell/NavigationPanel.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Binder.h"
#include "progression/upgrades/UpgradeManager.h"
#include "ui/shell/DialogGrid.h"
#include "ui/shell/UIManager.h"

#include <numbers>

namespace landslide
{
void NavigationGridItem::Bind(Binder& binder)
{
    BIND_PARTS(binder, icon, label, button, redDot, scrollRectSnap);
    BIND_HANDLERS(binder, &NavigationGridItem::OnClick);
}

int NavigationGridItem::index() const
{
    // The place among its siblings is the page number, so the tabs must stand in the order of the
    // pages.
    return object().GetSiblingIndex();
}

void NavigationGridItem::Start()
{
    label.SetActive(false);
}

void NavigationGridItem::Update()
{
    if (scrollRectSnap && m_isSelected != (scrollRectSnap->index == index()))
        SetSelected(!m_isSelected);
}

void NavigationGridItem::SetSelected(bool selected)
{
    const float rise = UIManager::IsMobile() ? TWEEN_OFFSET_Y_MOBILE : TWEEN_OFFSET_Y_WEB;
    // A refusal shake may be running on this icon, so the rotation is set straight after the
    // cancel.
    Tween::Cancel(icon);
    icon.SetRotation(0);
    Tween::Offset(icon, {0, selected ? rise : 0}, TWEEN_TIME, {.ease = Ease::OutExpo, .realTime = true});
    label.SetActive(selected);
    m_isSelected = selected;
}

void NavigationGridItem::ToggleInteractibility(bool interactable)
{
    if (!button || !redDot || !scrollRectSnap)
        return;
    // Button, red dot and pager change together; if one is absent, the lock state stays as it was.
    m_locked = !interactable;
    view().Set("locked", m_locked);
    redDot.SetActive(interactable);
    if (interactable)
        scrollRectSnap->UnblacklistIndex(index());
    else
        scrollRectSnap->BlacklistIndex(index());
}

void NavigationGridItem::OnClick()
{
    if (!scrollRectSnap)
        return;
    if (m_locked)
        return Refuse();
    // The available upgrades are recounted before their page comes into view.
    if (index() == MainPage::UPGRADES)
        UpgradeManager::instance().RefreshUpgradesAvailableToPurchase();
    scrollRectSnap->ShowIndex(index(), UIManager::IsMobile());
}

// The icon shakes its head, in real time, since a speech may have stopped the game's.
void NavigationGridItem::Refuse()
{
    constexpr float SHAKE_DEGREES = 12;
    constexpr float SHAKE_TIME = 0.35f;
    constexpr float SHAKES = 2;
    // Further clicks during a shake are ignored rather than starting it over.
    if (m_shake.IsRunning())
        return;
    // Progress from 0 to 1 covers two full sine waves: at 0.125 the angle is at its peak of 12
    // degrees, at 0.25 it is back at zero.
    const Callback<float> turn{
        this, [this](float progress)
        { icon.SetRotation(SHAKE_DEGREES * std::sin(progress * SHAKES * 2 * std::numbers::pi_v<float>)); }};
    m_shake = Tween::Value(icon, 0, 1, SHAKE_TIME, turn,
                           {.realTime = true, .onComplete = {this, [this] { icon.SetRotation(0); }}});
}

void NavigationPanel::Bind(Binder& binder)
{
    BIND_PARTS(binder, shopNav, lobbiesNav, candidateNav, upgradesNav, moreNav);
}

void NavigationPanel::ToggleNav(const Ref<NavigationGridItem>& tab, bool interactable)
{
    // A tab that is not bound is skipped.
    if (tab)
        tab->ToggleInteractibility(interactable);
}
}
