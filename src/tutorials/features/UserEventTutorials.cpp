/*
 * Runs the narrator's words for a live event and the pointer that leads to the event's button. The
 * speech picks its text from the active event and ends at once when there is none. The pointer
 * tutorial is driven by two button events: activation starts it and a click ends it, both by way
 * of SetState.
 */
#include "tutorials/features/UserEventTutorials.h"

#include "liveops/events/UserEventManager.h"
#include "liveops/events/views/UserEventInfoButton.h"
#include "politics/candidate/CandidateManager.h"
#include "session/user/UserManager.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/TutorialsConfig.h"
#include "ui/shell/FeatureHUDButtonsPanel.h"

namespace landslide
{
Task UserEventTutorial::Initialize()
{
    initialized = true;
    const std::string world = UserEventManager::instance().GetActivatedTemplateName();
    if (world.empty())
        co_return OnFinished(false);
    // With a world "moon" and the alignment "city", the intro key is "ftue_event_intro_moon_city".
    // The closing key leaves out the alignment: "ftue_event_complete_moon".
    const CandidateManager& candidate = CandidateManager::instance();
    // The cheer names the seat that the screen shows.
    GiveAgainIfCutShort(
        DisplayNarratorDialog(config->name == TutorialName::USER_EVENT_INTRO
                                  ? fmt::format("ftue_event_intro_{}_{}", world, candidate.GetAlignment())
                                  : "ftue_event_complete_" + world,
                              {{"seat", candidate.GetSeatNameLocalized(candidate.GetCandidateLevel())}}));
}

void FTUEUserEvent::Begin()
{
    UserEventInfoButton::Events::OnActiveButton.Add(this, &FTUEUserEvent::OnActiveButton);
    UserEventInfoButton::Events::OnClick.Add(this, &FTUEUserEvent::OnClick);
}

void FTUEUserEvent::OnActiveButton()
{
    // A failed condition leaves the state at WaitingForActivation, so a later activation can still
    // start the tutorial.
    if (m_currentState == State::WaitingForActivation && ArePrereqsMet() &&
        UserManager::instance().GetFlag(TutorialName::FTUE))
        SetState(State::TutorialInProgress);
}

void FTUEUserEvent::OnClick()
{
    // Clicks before the start or after the end are ignored, so OnFinished is reached here once at
    // most.
    if (m_currentState == State::TutorialInProgress)
        SetState(State::EndTutorial);
}

void FTUEUserEvent::SetState(State newState)
{
    // Stored before the task or the finish begins, so that whatever they run already sees the new
    // state.
    m_currentState = newState;
    if (newState == State::TutorialInProgress)
        StartTask(ShowPointer());
    else if (newState == State::EndTutorial)
        OnFinished(true);
}

Task FTUEUserEvent::ShowPointer()
{
    // The button can be looked up only through the panel, which may not exist yet when the event
    // fires.
    co_await Until([] { return bool(FeatureHUDButtonsPanel::instance); });
    const auto* button = FeatureHUDButtonsPanel::instance->GetFeatureButton<UserEventInfoButton>();
    if (!button)
        co_return Log::Warning("Can NOT get the UserEventInfoButton");
    m_pointer.PointAt(button->view());
    m_pointer.view().Set("angle", TutorialPointer::FROM_BELOW);
}
}
