/*
 * Drives the event button through three states: hidden, locked and unlocked. Refresh picks the run
 * to offer and the last ended one, chooses a state from them and the player's access, and the
 * Process overrides draw it. A click then uses the runs stored by the latest Refresh, together
 * with the game mode, to choose the dialog.
 */
#include "liveops/events/views/UserEventInfoButton.h"

#include "core/assets/SpriteManager.h"
#include "core/time/TimeUtil.h"
#include "engine/scene/Binder.h"
#include "liveops/events/UserEventManager.h"
#include "liveops/events/views/UserEventDialogs.h"
#include "ui/dialogs/DialogManager.h"

namespace landslide
{
void UserEventInfoButton::Bind(Binder& binder)
{
    BehaviouralStatesButton::Bind(binder);
    BIND_PARTS(binder, lockedSprite);
}

// Inside an event the button is the only way out, so it keeps to the run that is being played.
void UserEventInfoButton::Refresh()
{
    const UserEventManager& events = UserEventManager::instance();
    m_eligibleEventSchedule = events.activatedSchedule ? events.activatedSchedule : events.GetEligibleScheduleConfig();
    m_lastExpiredEventSchedule = events.GetLastExpiredScheduleConfig();
    const bool hasEvent = events.IsReady() && (m_eligibleEventSchedule || m_lastExpiredEventSchedule);
    // Unlocked is tested before shown, so a player who meets both conditions gets the working
    // button and not the padlock. An ended run is enough to keep the button up.
    if (hasEvent && events.ButtonUnlocked())
        Unlock();
    else if (hasEvent && events.ButtonShown())
        Lock();
    else
        Hide();
    ProcessCurrentState();
}

void UserEventInfoButton::ProcessHiden()
{
    ActiveButton(false);
    // Cleared so that no run from an earlier refresh can be opened or drawn while the button is
    // hidden.
    m_eligibleEventSchedule = m_lastExpiredEventSchedule = nullptr;
}

void UserEventInfoButton::ProcessLocked()
{
    ActiveButton(true);
    lockedSprite.SetActive(true);
    ShowEventIcon();
    SetLabelText("");
}

void UserEventInfoButton::ProcessUnlocked()
{
    // Without a template there is no icon to show, so the button goes inactive even though it is
    // unlocked.
    ActiveButton(ShowEventIcon());
    lockedSprite.SetActive(false);
    // With only an ended run to offer, the time is 0 and the label stays blank.
    const int timeLeft = m_eligibleEventSchedule ? m_eligibleEventSchedule->GetTimeLeftToEnd() : 0;
    SetLabelText(timeLeft > 0 ? TimeUtil::FormatTime(timeLeft, 2) : "");
}

bool UserEventInfoButton::ShowEventIcon()
{
    // One of the two must be set, as schedule is read without a test. Refresh ensures this by
    // locking or unlocking only when it has found a run.
    const auto* schedule = m_eligibleEventSchedule ? m_eligibleEventSchedule : m_lastExpiredEventSchedule;
    const UserEventTemplateConfig* world = UserEventManager::instance().GetTemplateConfig(schedule->templateName);
    if (world)
        SetIconSprite(SpriteManager::instance().GetEventIcon(world->name));
    return world != nullptr;
}

void UserEventInfoButton::OnClick()
{
    UserEventManager& events = UserEventManager::instance();
    if (!events.IsReady())
        return;
    Events::OnClick();
    if (currentState == STATES::LOCKED)
        events.DisplayFeatureLockedDialog();
    else
        OpenDialog();
    // Reached after a click on a locked button too, so seeing the locked dialog also clears the
    // dot.
    events.TurnOffRedDot();
}

void UserEventInfoButton::OpenDialog() const
{
    const bool atHome = GameManager::CurrentMode() == GameMode::Default;
    // At home an ended run will do when none is live. Elsewhere only m_eligibleEventSchedule
    // counts, and without it the click opens nothing.
    if (atHome && (m_eligibleEventSchedule || m_lastExpiredEventSchedule))
        DialogManager::Open<UserEventPromoDialog>(m_eligibleEventSchedule ? m_eligibleEventSchedule
                                                                          : m_lastExpiredEventSchedule);
    else if (m_eligibleEventSchedule && GameManager::InEvent())
        DialogManager::Open<UserEventInfoDialog>(m_eligibleEventSchedule);
    else if (m_eligibleEventSchedule)
        Log::Warning("Unable to process UserEventInfoButton click: invalid game mode.");
}

bool UserEventInfoNotificationDot::ShouldShowRedDot()
{
    return UserEventManager::instance().initialized && UserEventManager::instance().ShowRedDot();
}
}
