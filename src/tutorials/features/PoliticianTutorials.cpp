/*
 * Moves each politician lesson from Waiting through TutorialInProgress to EndTutorial. An event or
 * a check in Refresh reports the moment, SetState starts the speech, and the speech's callback
 * sets the end state, which calls OnFinished. The unlock lesson ends itself without that callback.
 */
#include "tutorials/features/PoliticianTutorials.h"

#include "politics/candidate/views/CandidateDialog.h"
#include "politics/politicians/PoliticianEvents.h"
#include "politics/politicians/PoliticianManager.h"
#include "progression/retirement/RetirementManager.h"
#include "tutorials/TutorialScreen.h"

namespace landslide
{
void PoliticianTutorial::SetState(State newState)
{
    // Stored before acting, since StartSpeech may set the next state itself, as the unlock lesson
    // does; stored afterwards, TutorialInProgress would overwrite EndTutorial.
    m_currentState = newState;
    if (newState == State::TutorialInProgress)
        StartSpeech();
    else if (newState == State::EndTutorial)
        OnFinished(true);
}

void PoliticianTutorial::StartSpeech()
{
    GiveAgainIfCutShort(SpeakSteps(m_keyPrefix, m_loop, {this, [this] { SetState(State::EndTutorial); }}));
}

bool PoliticianTutorial::IsWaiting() const
{
    return m_currentState == State::Waiting && PoliticianManager::instance().IsSystemActive();
}

void PoliticianTutorial::OnMoment()
{
    // A moment that comes again during the speech is ignored, as the state is no longer Waiting.
    if (IsWaiting() && ArePrereqsMet())
        SetState(State::TutorialInProgress);
}

void PoliticianUpgradeTutorial::Begin()
{
    PoliticianEvents::OnPoliticianDialogOpen.Add(this, &PoliticianUpgradeTutorial::OnMoment);
}

void PoliticianSelectionPanelTutorial::Refresh()
{
    if (TutorialScreen::IsOnPage(MainPage::CANDIDATE) && CandidateDialog::instance &&
        CandidateDialog::instance->IsPoliticianContainerActive())
        OnMoment();
}

void PoliticianSelectionPanelCloseTutorial::Refresh()
{
    if (!CandidateDialog::instance || CandidateDialog::instance->SelectPoliticianContainerOpen() == isPanelOpen ||
        !IsWaiting())
        return;
    // With isPanelOpen false, a pass that finds the panel open stores true and gets false back, so
    // nothing starts; the next pass that finds it closed gets true and speaks.
    if (std::exchange(isPanelOpen, true))
        SetState(State::TutorialInProgress);
}

void PoliticianUnlockTutorial::StartSpeech()
{
    SpeakSteps(m_keyPrefix, m_loop, PoliticianEvents::RetirementClaim);
    // Ends at once, as the speech's callback goes to RetirementClaim and not to SetState.
    SetState(State::EndTutorial);
    PoliticianEvents::PoliticianSystemActiveTutorialEnd();
}

void PoliticianSystemActiveByClaimTutorial::Begin()
{
    RetirementManager::instance().OnRetireByClaim.Add(this, &PoliticianSystemActiveByClaimTutorial::OnMoment);
}
}
