/*
 * Takes an election from win to next campaign: the state goes from Active to Elected, GettingReady
 * and back to Active, and each step refuses to run from any other state. The win pays points, the
 * second step raises the level and pays first-time rewards, and the last reopens play. GrantLevels
 * raises levels outside this cycle, under a borrowed state. Whether a level is a first is judged
 * from the saved count of elections won, so that count must be raised after the comparison.
 */
#include "politics/candidate/CandidateManager.h"

#include "core/events/EventBus.h"
#include "core/storage/LocalStorage.h"
#include "core/time/TimeManager.h"
#include "economy/resources/ResourceManager.h"
#include "economy/stats/GameplayStat.h"
#include "economy/stats/StatConstants.h"
#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "items/ItemManager.h"
#include "liveops/events/ModeConfig.h"
#include "liveops/events/UserEventManager.h"
#include "politics/candidate/CandidatesConfig.h"
#include "politics/candidate/views/CandidateDialog.h"
#include "politics/candidate/views/CandidateProgressPanel.h"
#include "progression/ascension/AscensionManager.h"
#include "rules/grants/GrantHelper.h"
#include "session/SessionManager.h"
#include "session/analytics/AnalyticsHelper.h"
#include "session/ratings/RatingsManager.h"
#include "session/user/UserManager.h"
#include "tutorials/TutorialManager.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/effects/PFXManager.h"
#include "ui/shell/UIManager.h"

namespace landslide
{
namespace
{
// What each key of the preferences may hold.
[[maybe_unused]] const bool DECLARED = Preferences::Declare(CandidateManager::PLAYER_FIRST_EPIC, Preferences::Flag());
}

namespace
{
constexpr float MILESTONE_TUTORIAL_DELAY = 2.5f;
constexpr std::array ATTRIBUTED_LEVELS{5, 10, 25};
constexpr std::array ATTRIBUTED_EVENT_LEVELS{30, 50};

// This count feeds both best-level getters at the end of the file, so each level gained must pass
// through here exactly once.
void CountLevelGained()
{
    UserManager::instance().ModifySavedStat(StatConstants::STAT_CANDIDATE_ELECTED, 1);
}

// A gift earned by a count of wins is paid with the win, not at the next start.
void PayGrantsEarned()
{
    GrantHelper::TryGrantUser();
}

void Save(bool atOnce)
{
    if (atOnce)
        SessionManager::instance().SaveUserImmediately();
    else
        SessionManager::instance().SaveUser();
}

void PayEpic(const BigInteger& amount)
{
    ResourceManager::instance().ModifyResource(ResourceType::EPIC, amount);
    // A missing key reads as true, so the first payment is reported and later ones stop here.
    if (!LocalStorage::Get(CandidateManager::PLAYER_FIRST_EPIC, true))
        return;
    AnalyticsHelper::TrackCPEEvent("ADJUST_PLAYER_EPIC");
    LocalStorage::Set(CandidateManager::PLAYER_FIRST_EPIC, false);
}
}

bool CandidateManager::RequireState(CandidateState state) const
{
    if (candidateState != state)
        Log::Error("candidate state is not valid.");
    return candidateState == state;
}

// Only plays the effect at the pointer and says whether it could; no funds are added here.
bool CandidateManager::TapCandidate()
{
    if (candidateState != CandidateState::Active)
        return false;
    // Asks whether the UI manager exists before using it; without one the empty widget takes the
    // warning path below.
    const Widget area = UIManager::existing() ? UIManager::instance().candidateTapPanel : Widget();
    if (!area)
    {
        Log::Warning("candidate tap panel is null.");
        return false;
    }
    PFXManager::instance().Play("cash_fountain", area).SetStagePosition(Input::PointerPosition());
    return true;
}

bool CandidateManager::ElectCandidate()
{
    // Only the state is checked, not the goal: callers ask CanElect first.
    if (!RequireState(CandidateState::Active))
        return false;
    // Set before the signal, so listeners see the won state and a second call cannot pay again.
    candidateState = CandidateState::Elected;
    onCandidateElectedCallbacks();
    return true;
}

bool CandidateManager::DoElectCandidate()
{
    if (!ElectCandidate())
        return false;
    // The level has not risen yet, so this pays the goal of the seat just won. The state is
    // already Elected, which keeps these points out of the election funds.
    ResourceManager::instance().ModifyResource(ResourceType::POINTS, GetElectionGoal());
    EventBus::instance().DispatchEvent("PostElectionComplete");
    return true;
}

// Whatever was raised beyond the goal is not carried over.
void CandidateManager::ReadyNextElection()
{
    if (!RequireState(CandidateState::Elected) || !RequireCandidate())
        return;
    const int level = GetCandidateLevel() + 1;
    SetCandidateLevel(level);
    SetElectionProgress(0);
    candidateState = CandidateState::GettingReady;
    // The percent still belongs to the won seat; left at 100 or more, it would make the next one
    // winnable at once.
    UpdateElectionProgress(true);

    // Both comparisons must precede CountLevelGained, which raises the values they read. With an
    // all-time best of 9 and a best of 2 since ascending, level 3 is a first for this life only.
    const bool firstEver = GetAlltimeMaxCandidateLevel() < level;
    const bool firstThisLife = GetLifetimeMaxCandidateLevel() < level;
    TrackLevelReached(level);
    CountLevelGained();
    if (firstEver)
        RecordHighestElection(level);
    auto payments = firstThisLife ? PayFirstTimeRewards(level) : std::nullopt;
    const bool itemGranted = TopUpMilestoneItem(level);

    onCandidateGettingReadyCallbacks();
    if (firstThisLife)
        onFirstTimeProgressLevelCallbacks(level);
    TriggerElectionTutorial(level);
    // A granted item is saved immediately; otherwise an ordinary save is enough.
    Save(itemGranted);
    if (payments)
        AnalyticsHelper::TrackEvent(*payments);
    PayGrantsEarned();
}

void CandidateManager::StartNextElection()
{
    if (!RequireState(CandidateState::GettingReady))
        return;
    candidateState = CandidateState::Active;
    // The task waits on its own, so the election is already open while popups are still showing.
    StartTask(RequestRatingAfterPopups());
    NextelectionStarted();
}

void CandidateManager::CompleteElection()
{
    // Two separate tests, not an else: the first step leaves GettingReady, which the second then
    // picks up. In the other states nothing happens.
    if (candidateState == CandidateState::Elected)
        ReadyNextElection();
    if (candidateState == CandidateState::GettingReady)
        StartNextElection();
}

// The state keeps the payouts from counting as funds.
void CandidateManager::GrantLevels(int levels)
{
    // The former state is kept to be restored below, so a grant neither starts nor ends an
    // election.
    const CandidateState state = std::exchange(candidateState, CandidateState::GettingReady);
    const int bestLevel = GetLifetimeMaxCandidateLevel();
    // Read once and then multiplied per level: with a goal of 100 and a growth of 3, three levels
    // pay 100, 300 and 900.
    BigInteger payout = GetElectionGoal();
    bool itemGranted = false;
    for (int granted = 0; granted < levels; ++granted, payout *= GetGoalGrowth())
    {
        ResourceManager::instance().ModifyResource(ResourceType::POINTS, payout);
        SetCandidateLevel(GetCandidateLevel() + 1);
        // Run for every level passed, so a milestone in the middle of a large grant still gives
        // its item.
        itemGranted |= TopUpMilestoneItem(GetCandidateLevel());
        CountLevelGained();
    }
    // A percent left from the old goal would let the next, far higher seat be won with one tap.
    m_electionProgressIsDirty = true;
    // Listeners hear once, with the final level, however many were granted. The event and epic
    // rewards of ReadyNextElection are not paid on this path.
    if (levels > 0 && GetCandidateLevel() > bestLevel)
        onFirstTimeProgressLevelCallbacks(GetCandidateLevel());
    if (CandidateDialog::instance && CandidateDialog::instance->candidateProgressPanel)
        CandidateDialog::instance->candidateProgressPanel->Populate();
    // Restored only after all payouts, and before the save and the signal.
    candidateState = state;
    Save(itemGranted);
    onGranLevelsCallbacks();
    if (levels > 0)
        PayGrantsEarned();
}

void CandidateManager::TrackLevelReached(int level)
{
    // Level 10 is reported outside an event but not inside one, and level 30 the other way round.
    // This is not limited to first times, so a level reached again is reported again.
    if (!GameManager::InEvent() && std::ranges::count(ATTRIBUTED_LEVELS, level))
        AnalyticsHelper::TrackCPEEvent(fmt::format("ADJUST_PLAYER_LEVEL_{}", level));
    if (GameManager::InEvent() && std::ranges::count(ATTRIBUTED_EVENT_LEVELS, level))
        AnalyticsHelper::TrackCPEEvent(fmt::format("ADJUST_PLAYER_EVENT_LEVEL_{}", level));
}

void CandidateManager::RecordHighestElection(int level)
{
    // The caller comes here only for an all-time best, so a later return to level 2 does not move
    // the timer.
    if (level == 2)
    {
        TimeManager::instance().SetSecondLevelReachedTimer(ServerTime());
        UserManager::instance().SetFlag("reachedSecondLevel", true, GameMode::Default);
    }
    AnalyticsHelper::TrackEvent(PlayPrestigeAnalyticsEvent("highest election"));
}

// Gives the report of what was paid, for the caller to send.
std::optional<EconomyAnalyticsEvent> CandidateManager::PayFirstTimeRewards(int level) const
{
    if (AscensionManager::instance().GetAscensionLevel() > 0)
        AnalyticsHelper::TrackEvent(PlayPrestigeAnalyticsEvent("highest election for current ascension"));
    // The event reward is looked up by the level just left and the epic one by the level reached:
    // arriving at 5 pays event entry 4 and epic entry 5.
    const BigInteger eventAmount = ActiveEventTemplate() ? GetElectionEventResource(level - 1) : 0;
    const BigInteger epicAmount = GetElectionEpicResource(level);
    if (eventAmount <= 0 && epicAmount <= 0)
        return std::nullopt;
    EconomyAnalyticsEvent report("EventElection", fmt::format("elected_{}", level),
                                 UserEventManager::instance().GetActivatedScheduleName());
    if (eventAmount > 0)
        ResourceManager::instance().ModifyResource(ResourceType::EVENT, eventAmount);
    if (epicAmount > 0)
        PayEpic(epicAmount);
    return report;
}

bool CandidateManager::TopUpMilestoneItem(int level) const
{
    const CandidateMilestoneConfig* milestone = GetCurrentMilestone(level);
    if (!milestone || milestone->itemName.empty())
        return false;
    // Fills up to the milestone's count instead of adding it: with 5 wanted and 3 owned, 2 are
    // added; with 7 owned, none. Repeated calls within one milestone therefore do not pile up
    // items.
    const int missing = milestone->itemCount - ItemManager::instance().GetItemCount(milestone->itemName);
    if (missing > 0)
        ItemManager::instance().AddItem(milestone->itemName, missing);
    return missing > 0;
}

void CandidateManager::TriggerElectionTutorial(int level)
{
    const CandidateMilestoneConfig* milestone = GetCurrentMilestone(level);
    // These two tutorials wait for open dialogs to close; otherwise the general elections tutorial
    // is tried at once.
    if (milestone &&
        (milestone->ftue == TutorialName::PRESIDENT || milestone->ftue == TutorialName::USER_EVENT_COMPLETE))
        StartTask(TriggerTutorialAfterDialogs(milestone->ftue));
    else
        TutorialManager::instance().TryTriggerTutorial(TutorialName::ELECTIONS);
}

// Takes the string by value, because the task outlives the call that started it and a reference
// could dangle.
Task CandidateManager::TriggerTutorialAfterDialogs(std::string tutorial)
{
    co_await Until([] { return !DialogManager::instance().HasActiveDialog(); });
    co_await Seconds(MILESTONE_TUTORIAL_DELAY);
    TutorialManager::instance().TryTriggerTutorial(tutorial);
}

Task CandidateManager::RequestRatingAfterPopups()
{
    co_await Until([] { return !DialogManager::instance().HasActivePopup(); });
    RatingsManager::instance().RequestRatingFlow("StartNextElection");
}

int CandidateManager::GetLifetimeMaxCandidateLevel(GameMode gameMode)
{
    // Read from the win statistic, not the candidate's level, so ResetCandidate does not lower it.
    // Values too large for an int are capped.
    return SaturatedInt(
        UserManager::instance().GetSavedStatLifeMaxValue(StatConstants::STAT_CANDIDATE_ELECTED, gameMode));
}

int CandidateManager::GetAlltimeMaxCandidateLevel(GameMode gameMode)
{
    return GetAlltimeMaxCandidateLevel(UserManager::instance().GetUser(gameMode));
}

int CandidateManager::GetAlltimeMaxCandidateLevel(const UserModel* user)
{
    return SaturatedInt(UserManager::GetSavedStatAllMaxValue(StatConstants::STAT_CANDIDATE_ELECTED, user));
}
}
