#pragma once

#include "tutorials/NarratorTutorial.h"
#include "tutorials/ScriptedTutorial.h"
#include "tutorials/TutorialPointer.h"

namespace landslide
{
// Speaks the opening or the closing words of the live event being played.
class UserEventTutorial : public NarratorTutorial
{
private:
    Task Initialize() override;
};

// After the opening, points at the live event's button until it is tapped.
class FTUEUserEvent : public ScriptedTutorial
{
public:
    enum class State
    {
        WaitingForActivation,
        TutorialInProgress,
        EndTutorial,
    };

    State GetCurrentState() const { return m_currentState; }

private:
    void Begin() override;
    void CleanUp() override { m_pointer.Remove(); }

    void SetState(State newState);
    void OnActiveButton();
    void OnClick();
    Task ShowPointer();

    State m_currentState = State::WaitingForActivation;
    TutorialPointer m_pointer{TutorialManager::POINTER_TOP_LEFT};
};
}
