#pragma once

#include <memory>

namespace landslide::StateBehaviour
{
class State
{
public:
    virtual ~State() = default;

    virtual void Start() = 0;
    virtual void Refresh() = 0;
    virtual void End() = 0;
};

// Holds one current state. A state may replace itself: it lives until its own call has returned.
class StateableConfig
{
public:
    virtual ~StateableConfig() = default;

    void SetState(const std::shared_ptr<State> newState)
    {
        if (const auto old = currentState)
            old->End();
        currentState = newState;
        newState->Start();
    }

    virtual void Refresh()
    {
        if (const auto state = currentState)
            state->Refresh();
    }

    State* GetCurrentState() const { return currentState.get(); }

    std::shared_ptr<State> currentState;
};
}
