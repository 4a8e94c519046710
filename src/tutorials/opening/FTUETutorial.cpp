/*
 * Drives the guided opening as a state machine that is polled on every Refresh. The current step
 * is entered, tested for completion and left, and then the pointers are brought in line with it.
 * Progress is read from saved statistics and from the page on show, so a change of step can run
 * past several that are already done. Begin restricts the screen and CleanUp lifts those limits,
 * however the tutorial ends.
 */
#include "tutorials/opening/FTUETutorial.h"

#include "economy/investments/InvestmentManager.h"
#include "economy/investments/views/InvestmentsDialog.h"
#include "engine/time/Time.h"
#include "progression/upgrades/UpgradeManager.h"
#include "session/analytics/AnalyticsHelper.h"
#include "session/user/UserManager.h"
#include "tutorials/TutorialScreen.h"
#include "tutorials/TutorialsConfig.h"
#include "tutorials/narrator/AnnouncementDialog.h"

namespace landslide
{
namespace
{
using TutorialScreen::IsOnPage;

BigInteger Stat(std::string_view name)
{
    return UserManager::instance().GetSavedStatAllValue(name);
}

bool HasBought(std::string_view floor, int count)
{
    // The floor's whole name goes into the key, as in "investment_count_investment_default_1".
    return Stat(fmt::format("investment_count_{}", floor)) >= count;
}

bool IsFirstInvestmentDone()
{
    return HasBought(FTUETutorial::FIRST_FLOOR, FTUETutorial::FIRST_INVESTMENT_COUNT);
}

bool IsSecondInvestmentDone()
{
    return HasBought(FTUETutorial::SECOND_FLOOR, FTUETutorial::SECOND_INVESTMENT_COUNT);
}

bool IsRankUpDone()
{
    return HasBought(FTUETutorial::FIRST_FLOOR, FTUETutorial::RANKUP_INVESTMENT_COUNT);
}

bool IsCandidateSelected()
{
    return Stat("alignment_select_any") > 0;
}

bool AreTapsDone()
{
    // Strictly greater: with TAP_COUNT at 15, the step is done at the sixteenth click.
    return Stat("clicks") > FTUETutorial::TAP_COUNT;
}

bool IsInfluencerHired()
{
    return UpgradeManager::instance().HasBoughtInfluencer(TutorialManager::FIRST_INFLUENCER);
}

bool UsesInfluencers()
{
    return InvestmentManager::instance().IsFloorAutomationSystemActive();
}

void FitBuilding(InvestmentsDialog::FitMode mode)
{
    if (InvestmentsDialog::instance)
        InvestmentsDialog::instance->EditContentSizeFitterVerticalFit(mode);
}
}

void FTUETutorial::Begin()
{
    // Read once and kept, so that the path cannot change halfway. It must be set before
    // TrySetCurrentStep, which uses it to decide on skipping RankUp.
    areFloorsAutomated = InvestmentManager::instance().IsFloorAutomated(FIRST_FLOOR);
    TutorialScreen::ToggleDistractions(false);
    TutorialScreen::AllowOnlyTab(MainPage::LOBBIES);
    FitBuilding(InvestmentsDialog::FitMode::Unconstrained);
    TrySetCurrentStep(FirstInvestment);
}

void FTUETutorial::Refresh()
{
    // Holds back everything below, entering and leaving steps as well as pointers. Unscaled time
    // lets the wait run out even while the game is paused.
    if (m_waitInterval > 0)
    {
        m_waitInterval -= Time::UnscaledDeltaTime();
        return;
    }
    // Entering comes before leaving, so a step set by an exit is entered on the next Refresh,
    // after any wait that the exit asked for. The pointers come later and follow the step that is
    // current by then.
    ProcessEnterStates();
    ProcessExitStates(false);
    RefreshPointers();
    CheckUpgradesReached();
}

void FTUETutorial::OnFinished(bool track)
{
    // Tells CleanUp that no step is left to force out.
    m_finished = true;
    if (track && config)
        AnalyticsHelper::TrackTutorialEvent(config->name, "end ftue tutorial", 7, true);
    // Passes false because the end event has already been sent above when tracking was wanted.
    BaseTutorial::OnFinished(false);
}

void FTUETutorial::CleanUp()
{
    // An unfinished tutorial leaves its current step as if it were done. This has to precede the
    // lines below: leaving SelectCandidate holds the election, and that hold is lifted further
    // down.
    if (!m_finished)
        ProcessExitStates(true);
    RemovePointers();
    ReleaseFloors();
    FitBuilding(InvestmentsDialog::FitMode::MinSize);
    if (m_dialog && !m_dialog->IsClosed())
        m_dialog->Close();
    TutorialScreen::ToggleDistractions(true);
    TutorialScreen::HoldElection(false);
    TutorialScreen::AllowAllTabs();
}

void FTUETutorial::TrySetCurrentStep(FTUETutorialStep step)
{
    m_currStep = step;
    // The order matters, because each line sees the result of those before it. With 12 purchases
    // on the first floor and 5 on the second, one call goes from FirstInvestment through
    // SecondInvestment to RankUp, and stays there since 12 is below 25. A step reached from a
    // lower line, such as SecondInvestment from TappedCollect, is not tested again here; the next
    // Refresh finds it done.
    Skip(FirstInvestment, IsFirstInvestmentDone(), SecondInvestment);
    Skip(SecondInvestment, IsSecondInvestmentDone(), RankUp);
    Skip(RankUp, IsRankUpDone() && areFloorsAutomated, SelectCandidate);
    Skip(SelectCandidate, IsCandidateSelected(), TapCandidate);
    Skip(TapCandidate, AreTapsDone(), WrapUp);
    Skip(TappedCollect, IsFirstInvestmentDone(), SecondInvestment);
    Skip(RankUp, IsRankUpDone() && UsesInfluencers(), EnableUpgradeToHireInfluencer);
    Skip(EnableUpgradeToHireInfluencer, IsOnPage(MainPage::UPGRADES), HireInfluencer);
    Skip(HireInfluencer, IsInfluencerHired(), BackToInvestmentsToSeeAutomatedFloors);
    Skip(BackToInvestmentsToSeeAutomatedFloors, IsOnPage(MainPage::LOBBIES), SelectCandidate);
    Skip(WrapUp, wrapUpFinish, UsesInfluencers() ? EndTutorial : ForceUpgrade);
}

void FTUETutorial::Skip(FTUETutorialStep step, bool done, FTUETutorialStep next)
{
    if (m_currStep == step && done)
        m_currStep = next;
}

void FTUETutorial::Advance(FTUETutorialStep next, std::string_view description, int stepNumber)
{
    // The given step is just where the search starts, as finished ones are skipped. One event is
    // sent however many steps are passed, and its text and number describe the step being left.
    TrySetCurrentStep(next);
    AnalyticsHelper::TrackTutorialEvent(config->name, description, stepNumber, false);
}

bool FTUETutorial::IsStepDone() const
{
    // Null while the building's dialog does not exist; the steps that depend on it then count as
    // not done.
    const InvestmentsDialog* building = InvestmentsDialog::instance.get();
    switch (m_currStep)
    {
    case FirstInvestment:
        // An automated floor needs no tap to collect, so the purchase count decides. Otherwise the
        // step ends when income is ready, and the count is checked later, in TappedCollect.
        return areFloorsAutomated ? IsFirstInvestmentDone()
                                  : building && building->IsInvestmentReadyToCollect(FIRST_FLOOR);
    case TapToCollect:
        return building && building->WasTapToCollectTapped(FIRST_FLOOR);
    case TappedCollect:
        return IsFirstInvestmentDone();
    case SecondInvestment:
        return IsSecondInvestmentDone();
    case RankUp:
        return IsRankUpDone();
    case EnableUpgradeToHireInfluencer:
        return IsOnPage(MainPage::UPGRADES);
    case HireInfluencer:
        return IsInfluencerHired();
    case BackToInvestmentsToSeeAutomatedFloors:
        return IsOnPage(MainPage::LOBBIES);
    case SelectCandidate:
        return IsCandidateSelected();
    case TapCandidate:
        return AreTapsDone();
    case DisplayUpgradesTutorial:
        return upgradesNarratorsShown;
    // WrapUp and ForceUpgrade are not ended by polling: the first waits for its speech to close,
    // the second for CheckUpgradesReached.
    default:
        return false;
    }
}

void FTUETutorial::ProcessExitStates(bool forceExit)
{
    if (!forceExit && !IsStepDone())
        return;
    switch (m_currStep)
    {
    case FirstInvestment:
        return areFloorsAutomated ? ExitFirstInvestment() : Advance(TapToCollect, "tap to collect", 1);
    case TapToCollect:
        return Advance(TappedCollect, "tap to collect", 2);
    case TappedCollect:
        return ExitFirstInvestment();
    case SecondInvestment:
        return ExitSecondInvestment();
    case RankUp:
        return ExitRankUp();
    case EnableUpgradeToHireInfluencer:
        return TrySetCurrentStep(HireInfluencer);
    case HireInfluencer:
        return ExitHireInfluencer();
    case BackToInvestmentsToSeeAutomatedFloors:
        // The step stays current during the delay, so this line is reached again on each Refresh.
        // Without the check, 60 refreshes a second over 1.5 seconds would start about 90 tasks.
        if (!m_delayedExit.IsRunning())
            m_delayedExit = StartTask(ExitBackToInvestments());
        return;
    case SelectCandidate:
        return ExitSelectCandidate();
    case TapCandidate:
        TutorialScreen::HoldElection(false);
        return Advance(WrapUp, "tap candidate", 5);
    case WrapUp:
        // Reached from here only when forced, since IsStepDone is false for this step.
        return ExitWrapUp();
    case DisplayUpgradesTutorial:
        return OnFinished(true);
    default:
        return;
    }
}

void FTUETutorial::ExitFirstInvestment()
{
    ReleaseFloors();
    Advance(SecondInvestment, "first investment", 1);
}

void FTUETutorial::ExitSecondInvestment()
{
    ReleaseFloors();
    Advance(RankUp, "second investment", 2);
}

void FTUETutorial::ExitRankUp()
{
    ReleaseFloors();
    // Also done in CleanUp, for a tutorial that ends before this step.
    FitBuilding(InvestmentsDialog::FitMode::MinSize);
    // The player whose floor already collects by itself has no need of the influencer steps and
    // goes straight to the candidate.
    Advance(areFloorsAutomated ? SelectCandidate : EnableUpgradeToHireInfluencer, "rankUp", 3);
}

void FTUETutorial::ExitHireInfluencer()
{
    Advance(BackToInvestmentsToSeeAutomatedFloors, "hire influencer", 1);
    Speak({{NarratorState::money_b, CITY_SIDE, "ftue_upgrades_1_b"},
           {NarratorState::idle, CITY_SIDE, "ftue_upgrades_2_b", Bubble::Loop, 5}});
}

Task FTUETutorial::ExitBackToInvestments()
{
    co_await Seconds(PAUSE);
    Advance(SelectCandidate, "back to see automated floors", 1);
}

// The bar fills during the pause too, and a tap on her then would win a seat before she asks for handshakes.
void FTUETutorial::ExitSelectCandidate()
{
    TutorialScreen::HoldElection(true);
    m_waitInterval = PAUSE;
    Advance(TapCandidate, "select candidate", 4);
}

// The clean-up both forces this exit and closes the speech that calls it.
void FTUETutorial::ExitWrapUp()
{
    // The flag is raised before the step changes. The first call gets the old false and advances;
    // a second gets true and does nothing, so the event is sent once.
    if (!std::exchange(wrapUpFinish, true))
        Advance(UsesInfluencers() ? EndTutorial : ForceUpgrade, "wrap up", 6);
}

void FTUETutorial::CheckUpgradesReached()
{
    if (m_currStep != ForceUpgrade || !IsOnPage(MainPage::UPGRADES))
        return;
    // Sets the step directly and not through Advance, so no analytics event is sent for this
    // change.
    TrySetCurrentStep(DisplayUpgradesTutorial);
    m_bottomNavPointer.Remove();
}
}
