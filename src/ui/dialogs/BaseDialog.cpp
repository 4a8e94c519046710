/*
 * Runs the life of a dialog: Show activates it and ends in OnOpened or OnUnstacked, Hide ends in
 * OnHidden, and Close tells the manager and destroys it. With or without a tween, the same hooks
 * run at the end. Most work goes through dialogRoot, which is the frame once
 * BaseDialogFrame::Populate has linked the two, and the dialog's own view otherwise. The frame
 * passes its close click back to the dialog, so an override there is reached either way.
 */
#include "ui/dialogs/BaseDialog.h"

#include "core/diagnostics/LogManager.h"
#include "core/diagnostics/QualitySettingsHelper.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "ui/UIUtil.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/shell/UIManager.h"

namespace landslide
{
namespace
{
constexpr float OPENING_SCALE = 0.5f;
constexpr Vector2 HIDDEN_OFFSET{-900, 0};

TweenOptions DialogTween(Callback<> onComplete = {})
{
    return {.ease = Ease::OutExpo, .realTime = true, .onComplete = std::move(onComplete)};
}
}

void BaseDialog::Bind(Binder& binder)
{
    BIND_OPTIONAL_PARTS(binder, frameTemplate, titleText, closeButton, spinner);
    BIND_VALUES(binder, maxWidth, maxHeight, tweenDisabled, showMaxBuyButton, showPremiumContainer, holdsToasts,
                forceClose, dialogType);
    BIND_HANDLERS(binder, &BaseDialog::OnCloseButtonClick);
}

void BaseDialog::Start()
{
    if (!UIManager::IsMobile())
        SetScrollSensitivity(WEB_SCROLL_SENSITIVITY);
    // A popup gets no default title; its title is left to whoever populates it.
    if (dialogType == DialogType::Popup)
        return;
    if (const std::string title = GetDefaultTitleText(); !title.empty())
        SetTitleText(title);
}

void BaseDialog::AddBreadcrumb(std::string_view action) const
{
    LogManager::instance().AddBreadcrumb(fmt::format("{}:{}", GetTypeName(), action));
}

BaseDialogFrame* BaseDialog::frame() const
{
    return m_frame.get();
}

Widget BaseDialog::dialogRoot() const
{
    return m_frame ? m_frame->view() : view();
}

void BaseDialog::Show(bool isUnstacking)
{
    AddBreadcrumb(isUnstacking ? "Show:True" : "Show:False");
    // Read before SetActive, after which the view would count as already visible and nothing would
    // animate. A refresh of a visible dialog thus runs its hook at once.
    const bool animate = CanAnimate() && !view().IsActive();
    SetActive(true);
    const Callback<> onShown{this, isUnstacking ? &BaseDialog::OnUnstacked : &BaseDialog::OnOpened};
    if (animate)
        AnimateIn(isUnstacking, onShown);
    else
        onShown();
}

bool BaseDialog::CanAnimate() const
{
    if (QualitySettingsHelper::IsLowEndDevice())
        return false;
    // tweenDisabled starts as true, so a dialog animates only where its view turns that off, and
    // only while it is the manager's active dialog.
    return !tweenDisabled && DialogManager::instance().IsActiveDialog(this);
}

void BaseDialog::AnimateIn(bool isUnstacking, Callback<> onShown)
{
    // A dialog that comes back slides in from where Hide moved it; a new one grows from half size
    // in its place.
    if (isUnstacking)
        Tween::Offset(dialogRoot(), {}, TWEEN_TIME, DialogTween(std::move(onShown)));
    else
    {
        dialogRoot().SetScale(OPENING_SCALE);
        Tween::Scale(dialogRoot(), {1, 1}, TWEEN_TIME, DialogTween(std::move(onShown)));
    }
    FadeRoot(0, 1);
}

void BaseDialog::FadeRoot(float from, float to)
{
    // Set at once, so that no frame is drawn with the old alpha before the tween's first step.
    UpdateCanvasGroupAlpha(from);
    Tween::Value(dialogRoot(), from, to, TWEEN_TIME, {this, &BaseDialog::UpdateCanvasGroupAlpha}, DialogTween());
}

void BaseDialog::Hide()
{
    // Without an animation OnHidden runs within this call; otherwise it runs when the slide ends,
    // and the view stays active until then.
    if (!CanAnimate() || !view().IsActive())
        return OnHidden();
    Tween::Offset(dialogRoot(), HIDDEN_OFFSET, TWEEN_TIME, DialogTween({this, &BaseDialog::OnHidden}));
    FadeRoot(1, 0);
}

void BaseDialog::OnCloseButtonClick()
{
    AddBreadcrumb("OnCloseButtonClick");
    Close();
    // Runs for every click that gets here, by the close button too, and not just for a touch
    // outside.
    touchedOutsideCallback();
}

void BaseDialog::Close()
{
    // Set before the manager is told, so a call that comes back here during the close returns at
    // once, and OnClosed runs once.
    if (std::exchange(m_closed, true))
        return;
    // A second tap in the same frame must not answer again.
    dialogRoot().SetBlocksInput(false);
    // The manager hears of it while the dialog still exists; OnClosed destroys it.
    DialogManager::instance().OnDialogClose(this);
    OnClosed();
}

void BaseDialog::OnClosed()
{
    dialogRoot().Destroy();
}

std::string BaseDialog::GetDefaultTitleText() const
{
    const std::string key = LocalizationPrefix::DIALOG_TITLE + GetTypeName();
    // A dialog without a text under its type name gives an empty title, which Start takes as a
    // sign to leave the title alone.
    return LocalizationManager::instance().HasText(key) ? Localize(key) : "";
}

void BaseDialog::SetTitleText(std::string_view title)
{
    // The frame turns the title into capitals; a dialog's own label shows it as given.
    m_frame ? m_frame->SetTitleText(title) : titleText.SetText(title);
}

Label BaseDialog::ShownTitle() const
{
    return m_frame ? m_frame->titleText : titleText;
}

Button BaseDialog::ShownCloseButton() const
{
    return m_frame ? m_frame->closeButton : closeButton;
}

void BaseDialog::SetCloseButtonActive(bool active)
{
    ShownCloseButton().SetActive(active);
}

void BaseDialog::SetCloseButtonInteractable(bool interactable)
{
    ShownCloseButton().SetInteractable(interactable);
}

void BaseDialog::SetSpinnerActive(bool value)
{
    m_frame ? m_frame->SetSpinnerActive(value) : spinner.SetActive(value);
}

void BaseDialog::SetScrollSensitivity(float sensitivityValue)
{
    for (const ScrollView& list : dialogRoot().FindAll<ScrollView>())
        list.SetSensitivity(sensitivityValue);
}

void BaseDialog::SetActive(bool value)
{
    dialogRoot().SetActive(value);
    // Show and Hide test the view and not the frame, so the view must be switched along with it.
    view().SetActive(value);
}

void BaseDialog::UpdateCanvasGroupAlpha(float tweenValue)
{
    dialogRoot().SetAlpha(tweenValue);
}

void BaseDialog::DisableAllSelectableComponents(bool disableCloseButton, bool showSpinner)
{
    // The lock does not count its calls: a second one is refused, and one
    // ReenableSelectableComponents undoes it.
    if (std::exchange(areSelectableComponentsDisabled, true))
        return Log::Warning("Selectable components are already disabled.");
    for (const Selectable& control : dialogRoot().FindAll<Selectable>())
    {
        const bool spared = !disableCloseButton && (control == closeButton || control == ShownCloseButton());
        // Only controls that were usable are noted. Of five controls with two already off, three
        // are disabled and the same three come back later.
        if (!spared && control.IsInteractable())
            m_disabledSelectableComponents.emplace_back(control).SetInteractable(false);
    }
    if (showSpinner)
        SetSpinnerActive(true);
}

void BaseDialog::ReenableSelectableComponents()
{
    if (!std::exchange(areSelectableComponentsDisabled, false))
        return Log::Warning("Selectable components were not disabled.");
    for (const Selectable& control : std::exchange(m_disabledSelectableComponents, {}))
        control.SetInteractable(true);
    // Turned off even when the lock was taken without the spinner.
    SetSpinnerActive(false);
}

void BaseDialog::DisableScrollableComponents()
{
    if (std::exchange(areScrollableComponentsDisabled, true))
        return Log::Warning("Scrollable components are already disabled.");
    // This lock has its own flag and list, so it can be taken and released apart from the one on
    // selectable controls.
    m_disabledScrollableComponents = dialogRoot().FindAll<ScrollView>();
    for (const ScrollView& list : m_disabledScrollableComponents)
        list.SetVertical(false);
}

void BaseDialog::ReenableScrollableComponents()
{
    if (!std::exchange(areScrollableComponentsDisabled, false))
        return Log::Warning("Scrollable components were not disabled.");
    for (const ScrollView& list : std::exchange(m_disabledScrollableComponents, {}))
        list.SetVertical(true);
}

void BaseDialogFrame::Bind(Binder& binder)
{
    BIND_PARTS(binder, titleText, closeButton, contentPanel, spinner);
    BIND_HANDLERS(binder, &BaseDialogFrame::OnCloseButtonClick);
}

void BaseDialogFrame::Populate(BaseDialog* inContents)
{
    contents = inContents;
    if (!contentPanel)
        return Log::Warning("Contents Panel reference is null.");
    // Must come before the attachment below, or it would destroy the new contents as well.
    UIUtil::DestroyChildren(contentPanel);
    if (contents)
    {
        // From here on the dialog's root, title, close button and spinner are the frame's. Without
        // a content panel this is not reached, and the dialog keeps using its own view.
        contents->m_frame = this;
        UIUtil::AttachChild(contentPanel, contents->view());
    }
    object().SetAsFirstSibling();
}

void BaseDialogFrame::OnCloseButtonClick()
{
    if (contents)
        contents->OnCloseButtonClick();
}

void BaseDialogFrame::SetTitleText(std::string_view title)
{
    if (!titleText)
        Log::Warning("Title Text reference is null.");
    titleText.SetText(Strings::ToUpper(title));
}

bool BaseDialog::IsRefreshDue(double& lastRefresh, double interval)
{
    const bool inView = view().IsInView();
    // Noted in every frame, in view or not, so that each return counts as one.
    const bool backInView = !std::exchange(m_wasInView, inView) && inView;
    // With an interval of 5 and a last refresh at 100, a page in view is not due at 103 or at
    // exactly 105, but is at 105.1. Coming back into view at 102 makes it due at once, as does its
    // first check in view.
    if (!inView || (!backInView && Time::RealTime() <= lastRefresh + interval))
        return false;
    // The caller keeps this time, while m_wasInView belongs to the dialog: of several calls in one
    // frame, only the first sees the return into view.
    lastRefresh = Time::RealTime();
    return true;
}
}
