/*
 * Declares the event button and its notification dot, which share no state and both ask
 * UserEventManager for what to show.
 */
#pragma once

#include "ui/dots/UINotificationDot.h"
#include "ui/widgets/FeatureButtons.h"

namespace landslide
{
struct UserEventScheduleConfig;

// The way into the live event and, from inside it, to its standings and back out.
class UserEventInfoButton : public BehaviouralStatesButton
{
public:
    // The signals are static, so listeners hear from whichever button fires and need no pointer to
    // one.
    struct Events
    {
        static inline Signal<> OnActiveButton;
        static inline Signal<> OnClick;
    };

    void Refresh() override;
    void OnClick() override;
    void ActiveButton(bool value) const { view().SetActive(value); }

    Widget lockedSprite;

private:
    void Bind(Binder& binder) override;
    void OnEnable() override { Events::OnActiveButton(); }
    void ProcessHiden() override;
    void ProcessLocked() override;
    void ProcessUnlocked() override;
    bool ShowEventIcon();
    void OpenDialog() const;

    // Plain pointers that the button doesn't own. Refresh sets both, and they are null until it
    // first runs.
    const UserEventScheduleConfig* m_eligibleEventSchedule = nullptr;
    const UserEventScheduleConfig* m_lastExpiredEventSchedule = nullptr;
};

class UserEventInfoNotificationDot : public UINotificationDot
{
public:
    float GetProcessInterval() const override { return 1; }
    bool ShouldShowRedDot() override;
};
}
