#include "ui/overlays/ToasterManager.h"

#include "core/audio/AudioManager.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "politics/candidate/CandidateManager.h"
#include "progression/contracts/ContractsManager.h"
#include "ui/UIUtil.h"
#include "ui/dialogs/DialogManager.h"

namespace landslide
{
namespace
{
// The top panel and the popup above it: the dialogs that a toast lies over.
std::array<const BaseDialog*, 2> DialogsInFront()
{
    const DialogManager& dialogs = DialogManager::instance();
    return {dialogs.GetCurrentPanel(), dialogs.TryGetPriorityDialogByType(DialogType::Popup)};
}

// The window that holds a dialog's title: a toast never lies over one, since it would hide a window's bar or the first
// thing in it, which is what the player opened it for.
Widget WindowOf(const BaseDialog& dialog)
{
    const Label title = dialog.ShownTitle();
    return title && title.IsActiveInHierarchy() ? Widget(title->parent()) : Widget();
}

bool Overlap(const Widget& a, Vector2 centre, Vector2 size)
{
    const Vector2 apart = a.stagePosition() - centre;
    const Vector2 room = (a.size() + size) * 0.5f;
    return std::abs(apart.x) < room.x && std::abs(apart.y) < room.y;
}

// A toast waits while a dialog in front asks it to, or has its window where the toast would show.
bool IsHeldBackAt(Vector2 centre, Vector2 size)
{
    return std::ranges::any_of(DialogsInFront(),
                               [&](const BaseDialog* dialog)
                               {
                                   if (!dialog)
                                       return false;
                                   const Widget window = WindowOf(*dialog);
                                   return dialog->holdsToasts || (window && Overlap(window, centre, size));
                               });
}
}

void ToasterWindow::Bind(Binder& binder)
{
    BIND_PARTS(binder, titleLabel, descriptionLabel);
    BIND_HANDLERS(binder, &ToasterWindow::OnClick);
}

void ToasterWindow::ShowToaster(ToasterType type, std::string_view title, std::string_view description, bool toldOfPay)
{
    if (m_showsPay && m_state != ToasterState::Ready && m_state != ToasterState::TweeningOut)
        return Queue({type, std::string(title), std::string(description), toldOfPay});
    m_showsPay = toldOfPay;
    titleLabel.SetText(Strings::ToUpper(title));
    descriptionLabel.SetText(description);
    m_chimeDue = true;
    if (IsHeldBack())
        return Wait();
    if (m_state == ToasterState::Displaying)
        StartDisplaying();
    else if (m_state != ToasterState::TweeningIn)
        TweenIn();
    Chime();
}

// Heard with the toast it belongs to, once: a chime for a toast that is not in sight would tell of nothing.
void ToasterWindow::Chime()
{
    if (!std::exchange(m_chimeDue, false))
        return;
    AudioManager::instance().Play("toaster", false);
}

void ToasterWindow::Wait()
{
    ResetWindow();
    m_state = ToasterState::Waiting;
}

void ToasterWindow::TweenIn()
{
    ResetWindow();
    m_state = ToasterState::TweeningIn;
    Tween::Offset(view(), {WINDOW_TRANSLATION_SHOW, 0}, WINDOW_TWEEN_DURATION,
                  {.ease = Ease::OutBounce, .realTime = true, .onComplete = {this, &ToasterWindow::StartDisplaying}});
}

void ToasterWindow::StartDisplaying()
{
    m_state = ToasterState::Displaying;
    m_displayTimer = 0;
}

void ToasterWindow::Update()
{
    if (m_state == ToasterState::Ready)
        return;
    if (m_state == ToasterState::Waiting)
    {
        if (IsHeldBack())
            return;
        TweenIn();
        return Chime();
    }
    // One that was still to be read when such a dialog opened comes back for its whole time once it closes.
    if (m_state != ToasterState::TweeningOut && IsHeldBack())
        return Wait();
    if (m_state != ToasterState::Displaying)
        return;
    m_displayTimer += Time::DeltaTime();
    if (m_displayTimer > DISPLAY_TOASTER_WAIT)
        TweenOut();
}

void ToasterWindow::TweenOut()
{
    m_state = ToasterState::TweeningOut;
    const Callback<> onGone{this, [this]
                            {
                                m_state = ToasterState::Ready;
                                ShowNext();
                            }};
    Tween::Offset(view(), {WINDOW_TRANSLATION_HIDE, 0}, WINDOW_TWEEN_DURATION,
                  {.ease = Ease::OutExpo, .realTime = true, .onComplete = onGone});
}

// Where it shows, whether it is out or not: at the left edge of the panel, at its top.
bool ToasterWindow::IsHeldBack() const
{
    const Widget panel(view()->parent());
    const Vector2 size = view().size();
    const Vector2 corner = panel.StagePositionOf({-panel.size().x / 2, panel.size().y / 2});
    return IsHeldBackAt(corner + Vector2{size.x / 2, -size.y / 2}, size);
}

void ToasterWindow::OnClick()
{
    InstantHide();
    ShowNext();
}

// Behind the toasts that tell of pay, any other still gives its place to the next.
void ToasterWindow::Queue(Toast toast)
{
    if (!toast.toldOfPay && !m_next.empty() && !m_next.back().toldOfPay)
        m_next.pop_back();
    m_next.push_back(std::move(toast));
}

void ToasterWindow::ShowNext()
{
    m_showsPay = false;
    if (m_next.empty())
        return;
    const Toast next = std::move(m_next.front());
    m_next.pop_front();
    ShowToaster(next.type, next.title, next.description, next.toldOfPay);
}

void ToasterWindow::InstantHide()
{
    ResetWindow();
    m_state = ToasterState::Ready;
    m_chimeDue = false;
}

void ToasterWindow::ResetWindow()
{
    Tween::Cancel(view());
    view().SetOffset({WINDOW_TRANSLATION_HIDE, 0});
}

void ToasterManager::Bind(Binder& binder)
{
    BIND_PARTS(binder, toasterPanel, toasterWindowTemplate);
}

void ToasterManager::Start()
{
    if (!toasterPanel)
        return Log::Warning("toaster panel is null.");
    m_toasterWindow = UIUtil::AddChildComponent<ToasterWindow>(toasterPanel, toasterWindowTemplate);
    if (m_toasterWindow)
        m_toasterWindow->InstantHide();
    else
        Log::Warning("toasterWindowTemplate gives no toaster window.");
}

void ToasterManager::ShowToaster(ToasterType type, std::string_view title, std::string_view description, bool toldOfPay)
{
    const auto& contracts = ContractsManager::instance().config;
    if (contracts &&
        CandidateManager::GetLifetimeMaxCandidateLevel(GameMode::Default) < contracts->contractsUnlockLevel)
        return;
    if (!m_toasterWindow)
        return Log::Warning("toaster window is null.");
    m_toasterWindow->ShowToaster(type, title, description, toldOfPay);
    onShowToasterCallbacks();
}
}
