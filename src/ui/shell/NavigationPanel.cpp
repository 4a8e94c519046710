#include "ui/shell/NavigationPanel.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Binder.h"
#include "progression/upgrades/UpgradeManager.h"
#include "ui/shell/DialogGrid.h"
#include "ui/shell/UIManager.h"

namespace landslide
{
void NavigationGridItem::Bind(Binder& binder)
{
    BIND_PARTS(binder, icon, label, button, redDot, scrollRectSnap);
    BIND_HANDLERS(binder, &NavigationGridItem::OnClick);
}

int NavigationGridItem::index() const
{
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
    Tween::Cancel(icon);
    Tween::Offset(icon, {0, selected ? rise : 0}, TWEEN_TIME, {.ease = Ease::OutExpo, .realTime = true});
    label.SetActive(selected);
    m_isSelected = selected;
}

void NavigationGridItem::ToggleInteractibility(bool interactable)
{
    if (!button || !redDot || !scrollRectSnap)
        return;
    button.SetActive(interactable);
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
    if (index() == MainPage::UPGRADES)
        UpgradeManager::instance().RefreshUpgradesAvailableToPurchase();
    scrollRectSnap->ShowIndex(index(), UIManager::IsMobile());
}

void NavigationPanel::Bind(Binder& binder)
{
    BIND_PARTS(binder, shopNav, lobbiesNav, candidateNav, upgradesNav, moreNav);
}

void NavigationPanel::ToggleNav(const Ref<NavigationGridItem>& tab, bool interactable)
{
    if (tab)
        tab->ToggleInteractibility(interactable);
}
}
