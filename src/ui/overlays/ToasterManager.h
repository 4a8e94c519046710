#pragma once

#include "core/lifecycle/ServiceSingleton.h"
#include "engine/widgets/Widgets.h"

#include <deque>

namespace landslide
{
enum class ToasterType
{
    InvestmentBonus,
    TrophyUnlocked,
    BankDepositProcessed,
};

// Slides in from the left edge, stays for a moment, and slides out.
class ToasterWindow : public Component
{
public:
    static constexpr float WINDOW_TWEEN_DURATION = 0.5f;
    static constexpr float WINDOW_TRANSLATION_SHOW = 0;
    static constexpr float WINDOW_TRANSLATION_HIDE = -600;
    static constexpr float DISPLAY_TOASTER_WAIT = 3;

    enum class ToasterState
    {
        Ready,
        TweeningIn,
        Displaying,
        TweeningOut,
        // Off screen, until the window in its place, or the dialog that holds it back, closes.
        Waiting,
    };

    // A toast that tells of what was paid is seen whole: those that come while it is in view follow it, in turn. Any
    // other is replaced by the next, as one window shows one toast.
    void ShowToaster(ToasterType type, std::string_view title, std::string_view description, bool toldOfPay = false);
    void InstantHide();
    void ResetWindow();
    void OnClick();
    ToasterState state() const { return m_state; }

    Label titleLabel;
    Label descriptionLabel;

private:
    void Bind(Binder& binder) override;
    void Update() override;

    void TweenIn();
    void Wait();
    void StartDisplaying();
    void TweenOut();
    bool IsHeldBack() const;
    void Chime();

    struct Toast
    {
        ToasterType type;
        std::string title;
        std::string description;
        bool toldOfPay;
    };

    void Queue(Toast toast);
    void ShowNext();

    ToasterState m_state = ToasterState::Ready;
    float m_displayTimer = 0;
    bool m_showsPay = false;
    std::deque<Toast> m_next;
    // Set by a toast that has not yet been heard.
    bool m_chimeDue = false;
};

class ToasterManager : public ServiceSingleton<ToasterManager>
{
public:
    // Silent until the career has reached the level at which contracts unlock. The window plays the chime when the
    // toast comes into sight.
    void ShowToaster(ToasterType type, std::string_view title, std::string_view description, bool toldOfPay = false);

    Widget toasterPanel;
    Template toasterWindowTemplate;
    Signal<> onShowToasterCallbacks;

private:
    void Bind(Binder& binder) override;
    void Start() override;

    Ref<ToasterWindow> m_toasterWindow;
};
}
