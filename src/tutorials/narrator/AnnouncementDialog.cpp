#include "tutorials/narrator/AnnouncementDialog.h"

#include "core/audio/AudioManager.h"
#include "core/time/TimeScaleManager.h"
#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Binder.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/TutorialPointer.h"
#include "ui/shell/UIManager.h"

namespace landslide
{
namespace
{
// Between the bubble and what it keeps clear of, and between the bubble and the stage's edge.
constexpr float CLEARANCE = 30;
// Around a hand's fingertip: its ring.
constexpr float RING_RADIUS = 85;

// From the top of a dialog that fills the stage.
struct Band
{
    float top = std::numeric_limits<float>::max();
    float bottom = std::numeric_limits<float>::lowest();

    bool IsEmpty() const { return top > bottom; }
    void Add(Vector2 centre, Vector2 size, float left, float right)
    {
        const Vector2 stage = Engine::StageSize();
        const float x = stage.x / 2 + centre.x;
        if (x + size.x / 2 <= left || x - size.x / 2 >= right)
            return;
        top = std::min(top, stage.y / 2 - centre.y - size.y / 2);
        bottom = std::max(bottom, stage.y / 2 - centre.y + size.y / 2);
    }
};

// The nearer of the places above and below the band where the bubble fits on the stage; its own place when it is clear.
std::optional<float> PlaceBeside(const Band& band, float top, float height)
{
    if (band.IsEmpty() || top >= band.bottom + CLEARANCE || top + height <= band.top - CLEARANCE)
        return top;
    const float above = band.top - CLEARANCE - height;
    const float below = band.bottom + CLEARANCE;
    const bool aboveFits = above >= CLEARANCE;
    const bool belowFits = below + height <= Engine::StageSize().y - CLEARANCE;
    if (aboveFits && (!belowFits || top - above <= below - top))
        return above;
    if (belowFits)
        return below;
    return std::nullopt;
}
}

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

// Taps count only once the prompt shows, so that a player who is still tapping cannot skip a speech unread.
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
    {
        m_heardOut = true;
        Close();
    }
    else
        ShowNextBubble();
    AudioManager::instance().Play("click", false);
}

// However the speech ends, whoever waits for it must hear: a tutorial would stall otherwise.
void AnnouncementDialog::Close()
{
    Callback<> heard = std::exchange(m_onCloseCallback, {});
    Callback<> cutShort = std::exchange(onCutShort, {});
    (IsCutShort() && cutShort ? cutShort : heard)();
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

// She speaks of what the hands point at: the bubble leaves their targets in sight, or else at least the hands. What a
// tap prompt points at is a whole figure, which the bubble may cover: lifted above it, the bubble would stand over
// that figure's head, far from hers, as if the figure spoke.
void AnnouncementDialog::KeepBubbleClearOfHands() const
{
    const float left = messageContainer.Get<float>("x");
    const float right = left + messageContainer.size().x;
    const float top = messageContainer.Get<float>("y");
    Band targets;
    Band hands;
    for (const TutorialHand* hand : TutorialHand::Active())
    {
        const Widget target = hand->object().parent();
        const Image picture = hand->view().FindFirst<Image>();
        for (Band* band : {&targets, &hands})
        {
            band->Add(picture.stagePosition(), picture.size(), left, right);
            band->Add(hand->view().stagePosition(), {2 * RING_RADIUS, 2 * RING_RADIUS}, left, right);
        }
        if (hand->view()->name() != TutorialManager::POINTER_TAP_SCREEN)
            targets.Add(target.stagePosition(), target.size(), left, right);
    }
    const float height = messageContainer.size().y;
    const float place = PlaceBeside(targets, top, height).value_or(PlaceBeside(hands, top, height).value_or(top));
    if (const Vector2 offset{0, top - place}; offset != messageContainer.offset())
    {
        messageContainer.SetOffset(offset);
        messageContainer.Set("lift", offset.y);
    }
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
