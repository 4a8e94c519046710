#include "tutorials/narrator/AnnouncementDialog.h"

#include "core/audio/AudioManager.h"
#include "core/time/TimeScaleManager.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Binder.h"
#include "ui/shell/UIManager.h"

namespace landslide
{
void AnnouncementDialog::Bind(Binder& binder)
{
    BaseDialog::Bind(binder);
    BIND_PARTS(binder, narrator, messageContainer, messageLabel, clickToContinueLabel);
    BIND_HANDLERS(binder, &AnnouncementDialog::OnClick);
}

void AnnouncementDialog::Populate(NarratorState newState, std::string_view message, bool pauseGame, bool dismissDelay,
                                  Callback<> onCloseCallback, bool, bool)
{
    state = newState;
    messageLabel.SetText(message);
    clickToContinueLabel.SetText("");
    if (pauseGame)
        TimeScaleManager::instance().AddGameTimeScale(TimeScaleID::ANNOUNCEMENT_PAUSE, 0);
    m_dismissDelay = dismissDelay ? DISMISS_DELAY : 0;
    m_allowClick = false;
    m_onCloseCallback = std::move(onCloseCallback);
    StartTask(DisplayMessage());
}

void AnnouncementDialog::PopulateWithSide(NarratorState newState, std::string_view side, std::string_view message,
                                          bool pauseGame, bool dismissDelay, Callback<> onCloseCallback, bool loop,
                                          bool attachIdle)
{
    narratorSide = side;
    Populate(newState, message, pauseGame, dismissDelay, std::move(onCloseCallback), loop, attachIdle);
}

Task AnnouncementDialog::DisplayMessage()
{
    co_await PopBubble(messageContainer);
    co_await RealSeconds(m_dismissDelay);
    clickToContinueLabel.SetText(Localize(UIManager::IsMobile() ? "tap_to_continue" : "click_to_continue"));
    m_allowClick = true;
}

void AnnouncementDialog::Queue(NarratorState pose, std::string_view message, std::string_view side, bool loop,
                               bool attachIdle)
{
    m_bubbles.push_back({pose, std::string(message), std::string(side), loop, attachIdle});
}

void AnnouncementDialog::OnEnable()
{
    if (narrator)
        narrator->ShowNarrator(state, narratorSide);
}

void AnnouncementDialog::OnClick()
{
    if (!m_allowClick)
        return;
    if (m_bubbles.empty())
        Close();
    else
        ShowNextBubble();
    AudioManager::instance().Play("click", false);
}

// However the speech ends, whoever waits for it must hear: a tutorial would stall otherwise.
void AnnouncementDialog::Close()
{
    std::exchange(m_onCloseCallback, {})();
    BaseDialog::Close();
}

void AnnouncementDialog::ShowNextBubble()
{
    const Bubble& bubble = m_bubbles.front();
    if (narrator)
        narrator->ShowNarrator(bubble.state, bubble.side, bubble.loop, bubble.attachIdle);
    messageLabel.SetText(bubble.message);
    m_bubbles.pop_front();
}

void AnnouncementDialog::OnDestroy()
{
    if (TimeScaleManager* scales = TimeScaleManager::existing())
        scales->RemoveGameTimeScale(TimeScaleID::ANNOUNCEMENT_PAUSE);
}

void NarratorRankupDialog::Bind(Binder& binder)
{
    BaseDialog::Bind(binder);
    BIND_PARTS(binder, narrator);
}

void NarratorRankupDialog::Populate()
{
    narrator->ShowNarrator(NarratorState::thumbup, "", false, false);
    StartTask(Celebrate());
}

Task NarratorRankupDialog::Celebrate()
{
    constexpr float STEP_TIME = 0.5f;
    constexpr float PEEKING_X = -575;
    constexpr float GONE_X = -1100;
    const Widget figure = narrator->view();
    co_await Tween::Move(figure, {PEEKING_X, figure.position().y}, STEP_TIME, {.ease = Ease::OutExpo});
    co_await Seconds(STEP_TIME);
    co_await Tween::Move(figure, {GONE_X, figure.position().y}, STEP_TIME, {.ease = Ease::OutExpo});
    Close();
}
}
