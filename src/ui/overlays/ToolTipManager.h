#pragma once

#include "core/lifecycle/ServiceSingleton.h"
#include "engine/widgets/Widgets.h"

namespace landslide
{
enum class ToolTipAlignment
{
    Top,
    Bottom,
    Left,
    Right,
    Center,
};

class ToolTipWindow : public Component
{
public:
    void Show();
    void Hide(Callback<> onHidden);
    void Reset();
    void SetToolTipText(std::string_view text) { toolTipText.SetText(text); }
    void SetCanvasGroupAlpha(float alpha) { view().SetAlpha(alpha); }

    Label toolTipText;
    float tweenInTime = 0.2f;
    float tweenOutTime = 0.3f;

private:
    void Bind(Binder& binder) override;
};

// Shows one short text beside a view, until the next press, until the pointer leaves, until its time is up, or until
// its view is hidden or a dialog stands over it.
class ToolTipManager : public ServiceSingleton<ToolTipManager>
{
public:
    static constexpr float PADDING = 25;
    // Seconds, whatever the game's speed.
    static constexpr double SHOWN_FOR = 5;

    void ShowToolTip(const Widget& source, std::string text, ToolTipAlignment alignment = ToolTipAlignment::Top);
    void HideToolTip();
    // For the back key, which closes a tooltip before anything else. False when none is shown.
    bool HideShownToolTip();

    Widget toolTipPanel;
    Template toolTipWindowTemplate;

private:
    void Bind(Binder& binder) override;
    void Awake() override;
    void Start() override { toolTipPanel.SetActive(false); }
    void Update() override;

    Task Show(Widget source, std::string text, ToolTipAlignment alignment);
    void PlaceWindow(const Widget& source, ToolTipAlignment alignment) const;
    bool IsShown() const { return !m_isHiding && toolTipPanel.IsActive(); }
    bool HasOutstayed() const;

    Ref<ToolTipWindow> m_toolTipWindow;
    Widget m_source;
    double m_shownAt = 0;
    TaskHandle m_showTask;
    bool m_isHiding = false;
};

// On a button or a touch area: a long press on a phone, or the pointer resting on it, asks for its tooltip.
class ToolTipTrigger : public Component
{
public:
    static constexpr float LONG_PRESS_DURATION = 0.75f;

    void TriggerToolTip();
    void HideToolTip();

    Signal<> onToolTipTriggered;
    // Also runs the touch area's own `handler`.
    bool firesHandler = false;

private:
    void Bind(Binder& binder) override;
    void Awake() override;
    void Update() override;

    void OnPointerDown();
    void OnPointerUp() { m_isPointerDown = false; }

    double m_timePressStarted = 0;
    bool m_isPointerDown = false;
    bool m_toolTipTriggered = false;
};
}
