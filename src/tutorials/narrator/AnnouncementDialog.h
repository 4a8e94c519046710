#pragma once

#include "tutorials/narrator/NarratorPanel.h"
#include "ui/dialogs/BaseDialog.h"

#include <deque>

namespace landslide
{
// The narrator speaks, one bubble for each tap.
class AnnouncementDialog : public BaseDialog
{
public:
    static constexpr float DISMISS_DELAY = 1;
    static constexpr float DISPLAY_MESSAGE_DELAY = 0.3f;

    // The first bubble's pose always loops and is followed by idle.
    void Populate(NarratorState newState, std::string_view message, bool pauseGame = false, bool dismissDelay = true,
                  Callback<> onCloseCallback = {}, bool loop = true, bool attachIdle = true);
    void PopulateWithSide(NarratorState newState, std::string_view side, std::string_view message,
                          bool pauseGame = false, bool dismissDelay = true, Callback<> onCloseCallback = {},
                          bool loop = true, bool attachIdle = true);
    void Queue(NarratorState pose, std::string_view message, std::string_view side = "", bool loop = true,
               bool attachIdle = true);
    void OnClick();
    void Close() override;
    // Closed before the player tapped through its last bubble: by the back key, or by a restart.
    bool IsCutShort() const { return !m_heardOut; }

    // Called in place of the close callback when the speech is cut short.
    Callback<> onCutShort;

    Ref<NarratorPanel> narrator;
    Widget messageContainer;
    Label messageLabel;
    Label clickToContinueLabel;
    NarratorState state = NarratorState::idle;
    std::string narratorSide;

private:
    struct Bubble
    {
        NarratorState state;
        std::string message;
        std::string side;
        bool loop;
        bool attachIdle;
    };

    void Bind(Binder& binder) override;
    void OnEnable() override;
    void OnDestroy() override;
    void LateUpdate() override { KeepBubbleClearOfHands(); }

    Task DisplayMessage();
    void ShowNextBubble();
    void KeepBubbleClearOfHands() const;

    std::deque<Bubble> m_bubbles;
    float m_dismissDelay = 0;
    bool m_allowClick = false;
    bool m_heardOut = false;
    Callback<> m_onCloseCallback;
};

// The narrator leans in with a thumb up, and leaves.
class NarratorRankupDialog : public BaseDialog
{
public:
    void Populate();

    Ref<NarratorPanel> narrator;

private:
    void Bind(Binder& binder) override;

    Task Celebrate();
};
}
