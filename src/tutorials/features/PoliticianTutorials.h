/*
 * Declares a family of tutorials that share one small state machine, held in the base class. Each
 * concrete tutorial passes its text key prefix and loop flag up through the constructor, and
 * overrides either Begin or Refresh to catch its own moment. The unlock pair also shares its own
 * version of StartSpeech.
 */
#pragma once

#include "tutorials/ScriptedTutorial.h"

namespace landslide
{
// Waits for one moment of the politicians, speaks, and ends.
class PoliticianTutorial : public ScriptedTutorial
{
public:
    enum class State
    {
        Waiting,
        TutorialInProgress,
        EndTutorial,
    };

    State GetCurrentState() const { return m_currentState; }

protected:
    // Keeps the pointer and not a copy of the text, so the prefix must outlive the tutorial. The
    // string literals that the subclasses pass do.
    PoliticianTutorial(const char* keyPrefix, bool loop) : m_keyPrefix(keyPrefix), m_loop(loop) {}

    void SetState(State newState);
    virtual void StartSpeech();
    bool IsWaiting() const;
    // Ignored unless it waits, the politicians are unlocked and the record's prerequisites pass.
    void OnMoment();

    const char* m_keyPrefix;
    bool m_loop;

private:
    // Private, so that subclasses can read the state but must go through SetState to change it.
    State m_currentState = State::Waiting;
};

class PoliticianUpgradeTutorial : public PoliticianTutorial
{
public:
    PoliticianUpgradeTutorial() : PoliticianTutorial("politician_upgrade_tutorial_step", false) {}

private:
    void Begin() override;
};

class PoliticianSelectionPanelTutorial : public PoliticianTutorial
{
public:
    PoliticianSelectionPanelTutorial() : PoliticianTutorial("politician_selection_panel_tutorial_step", true) {}

private:
    void Refresh() override;
};

class PoliticianSelectionPanelCloseTutorial : public PoliticianTutorial
{
public:
    PoliticianSelectionPanelCloseTutorial() : PoliticianTutorial("politician_selection_panel_close_tutorial_step", true)
    {
    }

private:
    void Refresh() override;

    bool isPanelOpen = false;
};

// Is finished as soon as its speech opens, which hands out the boxes of the levels already passed.
class PoliticianUnlockTutorial : public PoliticianTutorial
{
protected:
    explicit PoliticianUnlockTutorial(const char* keyPrefix) : PoliticianTutorial(keyPrefix, false) {}

private:
    void StartSpeech() override;
};

class PoliticianSystemActiveTutorial : public PoliticianUnlockTutorial
{
public:
    PoliticianSystemActiveTutorial() : PoliticianUnlockTutorial("politician_system_active_tutorial_step") {}

private:
    // Polling is enough here: OnMoment ignores the call until its conditions hold, and again once
    // the tutorial has left Waiting.
    void Refresh() override { OnMoment(); }
};

// Differs from the tutorial above in its texts and in its trigger: it hooks in once through Begin
// and does not poll.
class PoliticianSystemActiveByClaimTutorial : public PoliticianUnlockTutorial
{
public:
    PoliticianSystemActiveByClaimTutorial()
        : PoliticianUnlockTutorial("politician_system_active_by_claim_tutorial_step")
    {
    }

private:
    void Begin() override;
};
}
