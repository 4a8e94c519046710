/*
 * Shows one tooltip at a time beside a source view and takes it away again. A trigger turns a long
 * press or a hover into a signal; whoever listens is to call ShowToolTip, which starts a task that
 * sets the text, waits for the end of the frame, places the window and fades it in. From then on
 * Update checks each frame whether the tooltip should go. Hiding fades the window first and
 * switches the panel off when the fade completes, so the panel's active state and m_isHiding
 * together tell whether a tooltip counts as shown.
 */
#include "ui/overlays/ToolTipManager.h"

#include "engine/animation/Tween.h"
#include "engine/input/Input.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "ui/UIUtil.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/shell/UIManager.h"

namespace landslide
{
namespace
{
// Offset from the source's centre to the window's, with y growing upwards. Center gives no offset,
// so the window lies over its source.
Vector2 StepAway(ToolTipAlignment alignment, Vector2 reach)
{
    switch (alignment)
    {
    case ToolTipAlignment::Top:
        return {0, reach.y};
    case ToolTipAlignment::Bottom:
        return {0, -reach.y};
    case ToolTipAlignment::Left:
        return {-reach.x, 0};
    case ToolTipAlignment::Right:
        return {reach.x, 0};
    case ToolTipAlignment::Center:
        break;
    }
    return {};
}

// Coordinates are measured from the middle of the room. With a room of 1000 and a size of 200 the
// limit is 400: a centre of 450 comes back as 375, which leaves PADDING at the edge, while 390
// still fits and is kept as it is.
float KeepInside(float centre, float size, float room)
{
    const float limit = (room - size) / 2;
    return centre < -limit  ? ToolTipManager::PADDING - limit
           : centre > limit ? limit - ToolTipManager::PADDING
                            : centre;
}
}

void ToolTipWindow::Bind(Binder& binder)
{
    BIND_PARTS(binder, toolTipText);
    BIND_VALUES(binder, tweenInTime, tweenOutTime);
}

void ToolTipWindow::Show()
{
    Tween::Cancel(view());
    SetCanvasGroupAlpha(0);
    Tween::Fade(view(), 1, tweenInTime, {.realTime = true});
}

void ToolTipWindow::Hide(Callback<> onHidden)
{
    Tween::Cancel(view());
    Tween::Fade(view(), 0, tweenOutTime, {.realTime = true, .onComplete = std::move(onHidden)});
}

void ToolTipWindow::Reset()
{
    Tween::Cancel(view());
    SetCanvasGroupAlpha(0);
    SetToolTipText("");
}

void ToolTipManager::Bind(Binder& binder)
{
    BIND_PARTS(binder, toolTipPanel, toolTipWindowTemplate);
}

void ToolTipManager::Awake()
{
    if (!toolTipPanel)
        Log::Error("tooltip panel is null.");
    m_toolTipWindow = UIUtil::AddChildComponent<ToolTipWindow>(toolTipPanel, toolTipWindowTemplate);
    if (!m_toolTipWindow)
        Log::Error("toolTipWindowTemplate gives no tooltip window.");
}

void ToolTipManager::Update()
{
    // On a phone any press dismisses the tooltip; elsewhere the trigger hides it when the pointer
    // leaves.
    if (IsShown() && ((UIManager::IsMobile() && Input::PointerWentDown()) || HasOutstayed()))
        HideToolTip();
}

// A tooltip explains what is in sight, and only for a while.
bool ToolTipManager::HasOutstayed() const
{
    // The dialog manager may not exist, hence the null test below.
    const DialogManager* dialogs = DialogManager::existing();
    return Time::UnscaledTime() - m_shownAt > SHOWN_FOR || !m_source.IsInView() ||
           (dialogs && dialogs->Covers(m_source));
}

bool ToolTipManager::HideShownToolTip()
{
    if (!IsShown())
        return false;
    HideToolTip();
    return true;
}

void ToolTipManager::ShowToolTip(const Widget& source, std::string text, ToolTipAlignment alignment)
{
    // The arguments are checked before the running task is stopped, so a refused call leaves the
    // current tooltip alone.
    if (!source)
        return Log::Error("tooltip source is null.");
    if (text.empty())
        return Log::Error("tooltip is empty or null.");
    if (!m_toolTipWindow)
        return Log::Error("tooltip window is null.");
    // A show still waiting for its end of frame must not go on and place the window for the older
    // source.
    m_showTask.Stop();
    m_showTask = StartTask(Show(source, std::move(text), alignment));
}

Task ToolTipManager::Show(Widget source, std::string text, ToolTipAlignment alignment)
{
    toolTipPanel.SetActive(true);
    m_toolTipWindow->Reset();
    m_toolTipWindow->SetToolTipText(text);
    co_await EndOfFrame();
    PlaceWindow(source, alignment);
    m_toolTipWindow->Show();
    m_source = source;
    m_shownAt = Time::UnscaledTime();
    m_isHiding = false;
}

void ToolTipManager::PlaceWindow(const Widget& source, ToolTipAlignment alignment) const
{
    // The window is laid out first because its size, read next, depends on the new text.
    const Widget window = m_toolTipWindow->view();
    window.LayOut();
    // Half of both sizes plus the padding: a source 40 high and a window 60 high give 20 + 30 + 25
    // = 75 between centres, a gap of 25 between their edges.
    const Vector2 reach = (source.size() + window.size()) * 0.5f + Vector2{PADDING, PADDING};
    Vector2 place = source.stagePosition() - toolTipPanel.stagePosition() + StepAway(alignment, reach);
    // A phone centres the window across the panel, whatever the alignment.
    if (UIManager::IsMobile())
        place.x = 0;
    const Vector2 room = toolTipPanel.size();
    window.SetPosition({KeepInside(place.x, window.size().x, room.x), KeepInside(place.y, window.size().y, room.y)});
}

void ToolTipManager::HideToolTip()
{
    if (m_toolTipWindow)
        m_toolTipWindow->Hide({this, [this] { toolTipPanel.SetActive(false); }});
    // Set at once, while the panel is still active for the fade; otherwise Update would restart
    // the fade on every frame.
    m_isHiding = true;
}

void ToolTipTrigger::Bind(Binder& binder)
{
    BIND_VALUES(binder, firesHandler);
}

void ToolTipTrigger::Awake()
{
    if (UIManager::IsMobile())
    {
        // Leaving the view counts as letting go, so a finger that slides off ends the long press.
        view().onPointerDown().Add(this, &ToolTipTrigger::OnPointerDown);
        view().onPointerUp().Add(this, &ToolTipTrigger::OnPointerUp);
        view().onPointerExit().Add(this, &ToolTipTrigger::OnPointerUp);
        return;
    }
    view().Set("hoverEnabled", true);
    view().onPointerEnter().Add(this, &ToolTipTrigger::TriggerToolTip);
    view().onPointerExit().Add(this, &ToolTipTrigger::HideToolTip);
}

void ToolTipTrigger::OnPointerDown()
{
    m_timePressStarted = Time::GameTime();
    m_isPointerDown = true;
    m_toolTipTriggered = false;
}

void ToolTipTrigger::Update()
{
    // Fires once per press: one begun at 10.0 triggers on the first frame past 10.75, and the flag
    // holds it back until the next press.
    if (!m_isPointerDown || m_toolTipTriggered || Time::GameTime() - m_timePressStarted <= LONG_PRESS_DURATION)
        return;
    m_toolTipTriggered = true;
    TriggerToolTip();
}

void ToolTipTrigger::TriggerToolTip()
{
    // The trigger holds no text itself; its listeners decide what to show.
    onToolTipTriggered();
    if (firesHandler)
        view().As<Button>().onClick()();
}

void ToolTipTrigger::HideToolTip()
{
    if (ToolTipManager* toolTips = ToolTipManager::existing())
        toolTips->HideToolTip();
}
}
