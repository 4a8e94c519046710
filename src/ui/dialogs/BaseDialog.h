#pragma once

#include "engine/widgets/Widgets.h"

namespace landslide
{
class BaseDialogFrame;

enum class DialogType
{
    // Panels form a stack.
    Panel,
    // Popups form a queue, above the panels.
    Popup,
};
BOOST_DESCRIBE_ENUM(DialogType, Panel, Popup)

// Every screen and popup. Open one with DialogManager::StackDialog, populate it, and end it with Close.
class BaseDialog : public Component
{
public:
    static constexpr float TWEEN_TIME = 0.3f;
    static constexpr float WEB_SCROLL_SENSITIVITY = 1;

    // The close that the player asks for: by the button, the dimmer or the back key.
    virtual void OnCloseButtonClick();
    virtual void OnUnstack(bool /*refreshDialog*/) {}
    virtual void Show(bool isUnstacking);
    virtual void OnUnstacked() {}
    // Runs again whenever the manager refreshes a dialog that stays visible.
    virtual void OnOpened() {}
    virtual void Hide();
    virtual void OnHidden() { SetActive(false); }
    // The pager has turned to this dialog's page.
    virtual void OnImpression() {}
    virtual void Close();
    virtual void OnClosed();
    // What Enter presses while no button has the keyboard's ring: the answer that the window expects, if any.
    virtual Button DefaultButton() const { return {}; }

    DialogType GetDialogType() const { return dialogType; }
    BaseDialogFrame* frame() const;
    // The frame when there is one, else the dialog's own view.
    Widget dialogRoot() const;
    bool IsClosed() const { return m_closed; }

    std::string GetDefaultTitleText() const;
    void SetTitleText(std::string_view title);
    // The frame's title when there is a frame.
    Label ShownTitle() const;
    void SetCloseButtonActive(bool active);
    void SetCloseButtonInteractable(bool interactable);
    void SetSpinnerActive(bool value);
    void SetScrollSensitivity(float sensitivityValue);
    void SetActive(bool value);
    void ForcedShow() { OnOpened(); }
    void ForcedHide() { OnHidden(); }
    void UpdateCanvasGroupAlpha(float tweenValue);

    // Two locks, for while a request is pending.
    void DisableAllSelectableComponents(bool disableCloseButton = false, bool showSpinner = true);
    void ReenableSelectableComponents();
    void DisableScrollableComponents();
    void ReenableScrollableComponents();

    // 0 is unlimited.
    float maxWidth = 0;
    float maxHeight = 0;
    bool tweenDisabled = true;
    Template frameTemplate;
    // These three serve a dialog that draws its own window.
    Label titleText;
    Button closeButton;
    Widget spinner;
    bool showMaxBuyButton = false;
    bool showPremiumContainer = false;
    // Notices wait until it closes: it fills the screen with what the player has come to see.
    bool holdsToasts = false;
    // The dimmer leaves it open. The back key closes it all the same, as it closes the topmost window whatever it is.
    bool forceClose = false;
    Callback<> touchedOutsideCallback;
    DialogType dialogType = DialogType::Panel;
    bool areSelectableComponentsDisabled = false;
    bool areScrollableComponentsDisabled = false;

protected:
    void Bind(Binder& binder) override;
    // An override calls this first.
    void Start() override;

    void AddBreadcrumb(std::string_view action) const;
    // For a refresh every `interval` real seconds: nobody reads a page out of sight, so it waits, and catches up on its
    // first frame back in view.
    bool IsRefreshDue(double& lastRefresh, double interval);

private:
    friend class BaseDialogFrame;

    bool CanAnimate() const;
    Button ShownCloseButton() const;
    void AnimateIn(bool isUnstacking, Callback<> onShown);
    void FadeRoot(float from, float to);

    Ref<BaseDialogFrame> m_frame;
    std::vector<Selectable> m_disabledSelectableComponents;
    std::vector<ScrollView> m_disabledScrollableComponents;
    bool m_closed = false;
    bool m_wasInView = false;
};

// A window of its own, with a title bar, into which the manager places a dialog that names a `frameTemplate`.
class BaseDialogFrame : public Component
{
public:
    void Populate(BaseDialog* inContents);
    virtual void OnCloseButtonClick();

    void SetTitleText(std::string_view title);
    void SetCloseButtonActive(bool active) { closeButton.SetActive(active); }
    void SetCloseButtonInteractable(bool interactable) { closeButton.SetInteractable(interactable); }
    void SetSpinnerActive(bool value) { spinner.SetActive(value); }

    Label titleText;
    Button closeButton;
    Widget contentPanel;
    Widget spinner;
    Ref<BaseDialog> contents;

protected:
    void Bind(Binder& binder) override;
    void Awake() override { SetSpinnerActive(false); }
};
}
