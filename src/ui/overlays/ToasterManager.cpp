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

bool IsHeldBack()
{
    return std::ranges::any_of(DialogsInFront(),
                               [](const BaseDialog* dialog) { return dialog && dialog->holdsToasts; });
}

// The titles of the dialogs in front and the tabs below them, from the top of the stage down.
std::vector<Widget> TitlesInView()
{
    std::vector<Widget> titles;
    for (const BaseDialog* dialog : DialogsInFront())
        if (dialog)
            for (const Widget& title : {Widget(dialog->ShownTitle()), dialog->tabRow})
                if (title.IsActiveInHierarchy() && title.size().y > 0)
                    titles.push_back(title);
    std::ranges::sort(titles, std::greater(), [](const Widget& title) { return title.stagePosition().y; });
    return titles;
}
}

void ToasterWindow::Bind(Binder& binder)
{
    BIND_PARTS(binder, titleLabel, descriptionLabel);
    BIND_HANDLERS(binder, &ToasterWindow::OnClick);
}

void ToasterWindow::ShowToaster(ToasterType, std::string_view title, std::string_view description)
{
    titleLabel.SetText(Strings::ToUpper(title));
    descriptionLabel.SetText(description);
    if (IsHeldBack())
        Wait();
    else if (m_state == ToasterState::Displaying)
        StartDisplaying();
    else if (m_state != ToasterState::TweeningIn)
        TweenIn();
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
        if (!IsHeldBack())
            TweenIn();
        return;
    }
    // One that was still to be read when such a dialog opened comes back for its whole time once it closes.
    if (m_state != ToasterState::TweeningOut && IsHeldBack())
        return Wait();
    KeepClearOfTitles();
    if (m_state != ToasterState::Displaying)
        return;
    m_displayTimer += Time::DeltaTime();
    if (m_displayTimer > DISPLAY_TOASTER_WAIT)
        TweenOut();
}

void ToasterWindow::TweenOut()
{
    m_state = ToasterState::TweeningOut;
    const Callback<> onGone{this, [this] { m_state = ToasterState::Ready; }};
    Tween::Offset(view(), {WINDOW_TRANSLATION_HIDE, 0}, WINDOW_TWEEN_DURATION,
                  {.ease = Ease::OutExpo, .realTime = true, .onComplete = onGone});
}

// A dialog that opens while the toast is out moves it too. Stage heights run upwards.
void ToasterWindow::KeepClearOfTitles()
{
    const float height = view().size().y;
    const float restTop = view().stagePosition().y + height / 2 + m_drop;
    float top = restTop;
    for (const Widget& title : TitlesInView())
    {
        const float titleTop = title.stagePosition().y + title.size().y / 2;
        const float titleBottom = titleTop - title.size().y;
        if (top > titleBottom && top - height < titleTop)
            top = titleBottom - TITLE_CLEARANCE;
    }
    m_drop = restTop - top;
    view().Set("y", m_drop);
}

void ToasterWindow::InstantHide()
{
    ResetWindow();
    m_state = ToasterState::Ready;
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

void ToasterManager::ShowToaster(ToasterType type, std::string_view title, std::string_view description)
{
    const auto& contracts = ContractsManager::instance().config;
    if (contracts &&
        CandidateManager::GetLifetimeMaxCandidateLevel(GameMode::Default) < contracts->contractsUnlockLevel)
        return;
    if (!m_toasterWindow)
        return Log::Warning("toaster window is null.");
    m_toasterWindow->ShowToaster(type, title, description);
    AudioManager::instance().Play("toaster", false);
    onShowToasterCallbacks();
}
}
