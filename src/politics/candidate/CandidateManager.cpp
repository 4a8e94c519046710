/*
 * Keeps the candidate's saved model, its state and its progress towards the election goal. Money
 * raised goes first into the base of the funds stat and sets a dirty flag; the next update moves
 * it into the saved progress and works out the percent that decides whether the seat can be won.
 * The goal depends on the level, so changes of candidate or level also invalidate the goal stat.
 * PreInitialize must load the config before the totals are summed, and Initialize derives the
 * state before it takes funds or grants.
 */
#include "politics/candidate/CandidateManager.h"

#include "bignum/BigIntegerUtil.h"
#include "core/config/SavedRanges.h"
#include "economy/investments/InvestmentManager.h"
#include "economy/investments/views/InvestmentsDialog.h"
#include "economy/stats/GameplayStatManager.h"
#include "liveops/events/ModeConfig.h"
#include "politics/AlignmentUtil.h"
#include "politics/candidate/CandidateEffects.h"
#include "politics/candidate/CandidatesConfig.h"
#include "politics/candidate/ElectionStats.h"
#include "politics/candidate/views/CandidateDialog.h"
#include "politics/endorsements/EndorsementManager.h"
#include "politics/politicians/PoliticianManager.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/ascension/AscensionManager.h"
#include "session/SessionManager.h"
#include "session/publisher/BrimwellManager.h"
#include "session/user/ReachableValues.h"
#include "session/user/UserManager.h"

namespace landslide
{
namespace
{
// The key of a saved flag: under another name, players already past level 50 would be reported
// again.
constexpr const char* LEVEL_50_REPORTED_FLAG = "Level50SwrveEventSent";
constexpr int PERCENT_DECIMALS = 5;

ElectionFundsStat* FundsStat()
{
    return GameplayStatManager::instance().GetGameplayStat<ElectionFundsStat>(StatConstants::STAT_ELECTION_FUNDS);
}

ElectionGoalStat* GoalStat()
{
    return GameplayStatManager::instance().GetGameplayStat<ElectionGoalStat>(StatConstants::STAT_ELECTION_GOAL);
}

void InvalidateGoal()
{
    if (ElectionGoalStat* goal = GoalStat())
        goal->OnLevelChanged();
}

// A post-ascension value of zero or less counts as not configured and gives the usual one. The
// result refers to one of the arguments, so they must outlive its use.
const BigInteger& AfterAscensionOr(const BigInteger& postAscension, const BigInteger& usual)
{
    return AscensionManager::instance().IsPostAscension() && postAscension > 0 ? postAscension : usual;
}

void ReportLevel50Once()
{
    // The flag is read and written in the default mode whatever mode is being played, so the event
    // is shared by all modes and not sent once for each.
    UserManager& user = UserManager::instance();
    if (user.GetFlag(LEVEL_50_REPORTED_FLAG, GameMode::Default))
        return;
    // The flag that sends it once is taken back with the level by a save that fails.
    SessionManager::instance().WhenSaved(
        Callback<>::Unowned([] { BrimwellManager::instance().AddAnalyticsEvent("swrve.level_50_achieved"); }));
    user.SetFlag(LEVEL_50_REPORTED_FLAG, true, GameMode::Default);
}

void RepopulateInvestments()
{
    if (InvestmentsDialog::instance)
        InvestmentsDialog::instance->PopulateInvestments();
}

// What the player has collected may depend on the side.
void ApplySideEffects()
{
    if (EndorsementManager& endorsements = EndorsementManager::instance(); endorsements.IsReady())
        endorsements.ReapplyEndorsementSkills();
    PoliticianManager::instance().RefreshPoliticiansEffects();
}
}

std::shared_ptr<CandidatesConfig> UserEventTemplateConfig::GetCandidatesConfig() const
{
    return GetConfig<CandidatesConfig>(candidates);
}

Task CandidateManager::PreInitialize()
{
    candidateState = CandidateState::ElectionNotStarted;
    electionProgressPercent = 0;
    // SumElectionResources only adds, so without this a second run would double the totals.
    totalElectionEventResources = totalElectionEpicResources = 0;
    config = LoadModeConfig("candidates", &UserEventTemplateConfig::GetCandidatesConfig);
    if (!config)
    {
        Log::Error("Unable to load candidates config.");
        co_await Halt();
    }
    co_await NextFrame();
    SumElectionResources();
}

Task CandidateManager::Initialize()
{
    // A second run would subscribe GrantLevels again, and one effect could then grant its levels
    // twice.
    if (WarnIfInitialized())
        co_return;
    // A candidate with a side starts as Active, whichever step of an election was reached before.
    candidateState = HasAnyAlignment() ? CandidateState::Active : CandidateState::ElectionNotStarted;
    electionProgressPercent = 0;
    // Forced, since the dirty flag may be clear and the percent has just been set to zero.
    if (HasStarted())
        UpdateElectionProgress(true);
    initialized = true;
    ProgressToLevel::Events::OnApply.Add(this, &CandidateManager::GrantLevels);
    GrantCandidateLevels::Events::OnApply.Add(this, &CandidateManager::GrantLevels);
}

Task CandidateManager::Reset()
{
    // The base resets first, so listeners see the state that follows the reset.
    co_await FeatureManager::Reset();
    onAlignmentUpdatedCallbacks();
}

Task CandidateManager::SwitchMode()
{
    co_await Initialize();
    onAlignmentUpdatedCallbacks();
}

void CandidateManager::ClearRunState()
{
    // Undoes the two subscriptions made in Initialize; a handler added there needs its removal
    // here.
    ProgressToLevel::Events::OnApply.RemoveAll(this);
    GrantCandidateLevels::Events::OnApply.RemoveAll(this);
}

void CandidateManager::Update()
{
    // Payments only mark the progress as dirty, so several between two updates cost one
    // recalculation.
    if (IsRunning() && candidateState == CandidateState::Active)
        UpdateElectionProgress(false);
}

void CandidateManager::SumElectionResources()
{
    for (const BigInteger& amount : config->electionEventResources)
        totalElectionEventResources += amount;
    for (const auto& [level, amount] : config->electionEpicResources)
        totalElectionEpicResources += amount;
}

// Points into the user's store and may be null, which is why the accessors below check it and fall
// back to 0 or an empty string.
CandidateModel* CandidateManager::GetCandidate() const
{
    return UserManager::instance().Store(&UserModel::selectedCandidate);
}

void CandidateManager::SetCandidate(CandidateModel candidate)
{
    if (CandidateModel* model = GetCandidate())
        *model = std::move(candidate);
    // The new candidate may have another level, and a goal cached for the old one would be wrong.
    InvalidateGoal();
}

bool CandidateManager::RequireCandidate() const
{
    if (!GetCandidate())
        Log::Error("Unable to retrieve candidate model.");
    return GetCandidate() != nullptr;
}

int CandidateManager::GetCandidateLevel() const
{
    const CandidateModel* model = GetCandidate();
    return model ? model->level : 0;
}

// No seat is won past the last that a save holds, which the next launch would refuse, and every save after it.
void CandidateManager::SetCandidateLevel(int level)
{
    level = std::min(level, ReachableValues::Of(config.get(), nullptr).candidateLevel);
    if (CandidateModel* model = GetCandidate())
        model->level = level;
    // Comes before the notifications, so whatever reads the goal from here on gets that of the new
    // level.
    InvalidateGoal();
    AchievementManager::instance().NotifyCandidateLevelChanged(level);
    // Not an equality test, since a level may be set straight past 50; the flag keeps the report
    // to one.
    if (level >= 50)
        ReportLevel50Once();
}

std::string CandidateManager::GetAlignment() const
{
    const CandidateModel* model = GetCandidate();
    return model ? model->alignment : "";
}

// Writes the field alone. SelectCandidate is what also changes the state, reapplies the effects
// and tells listeners.
void CandidateManager::SetAlignment(std::string_view alignment)
{
    if (CandidateModel* model = GetCandidate())
        model->alignment = alignment;
}

std::string CandidateManager::GetGender() const
{
    const CandidateModel* model = GetCandidate();
    return model ? model->gender : "";
}

void CandidateManager::SetGender(std::string_view gender)
{
    if (CandidateModel* model = GetCandidate())
        model->gender = gender;
}

void CandidateManager::SelectCandidate(const CandidateItemConfig& candidate)
{
    // The new candidate starts from zero level and progress; everything below reads the model
    // stored here.
    SetCandidate({candidate.alignment, candidate.gender, 0, 0});
    if (CandidateDialog::instance)
        CandidateDialog::instance->OnCandidateSelected(candidate.name);
    candidateState = CandidateState::Active;
    // Replacing the candidate does not set the dirty flag, so an unforced call could keep the
    // percent of the previous one.
    UpdateElectionProgress(true);
    UserManager::instance().ModifySavedStat(StatConstants::STAT_ALIGNMENT_SELECT_ANY, 1);
    // One count for any choice and one for this side, both made before the save below so that they
    // are stored with the choice.
    UserManager::instance().ModifySavedStat(StatConstants::PRE_ALIGNMENT_SELECT + candidate.alignment, 1);
    RepopulateInvestments();
    ApplySideEffects();
    onAlignmentUpdatedCallbacks();
    SessionManager::instance().SaveUserImmediately();
    AchievementManager::instance().NotifyCandidateSelected();
    OnCandidateSelectionEnded();
}

void CandidateManager::ResetCandidate()
{
    SetCandidate({});
    candidateState = CandidateState::ElectionNotStarted;
    if (CandidateDialog::instance)
        CandidateDialog::instance->RePopulate();
    InvestmentManager& investments = InvestmentManager::instance();
    // Only city and country investments are emptied; neutral ones are kept. The investments screen
    // is filled again afterwards, to show the zeros.
    for (const auto* investment :
         investments.GetInvestmentConfigsByAlignment(AlignmentUtil::GetIdeologySpecificAlignmentNames()))
        investments.SetInvestmentAmount(investment->name, 0);
    RepopulateInvestments();
    SessionManager::instance().SaveUserImmediately();
}

BigInteger CandidateManager::GetElectionProgress() const
{
    const CandidateModel* model = GetCandidate();
    return model ? model->progress : 0;
}

// Caps the value at what a save can hold. The percent is not touched, so a caller must follow with
// UpdateElectionProgress(true).
void CandidateManager::SetElectionProgress(BigInteger progress)
{
    if (CandidateModel* model = GetCandidate())
        model->progress = SavedRanges::Saturated(std::move(progress));
}

BigInteger CandidateManager::GetElectionGoal()
{
    return GameplayStatManager::instance().GetGameplayStatValue(StatConstants::STAT_ELECTION_GOAL);
}

BigInteger CandidateManager::GetGoalBase() const
{
    // Without a config the base is 1, as is the growth below, which leaves a payout multiplied by
    // it unchanged.
    return config ? AfterAscensionOr(config->postAscensionGoalBase, config->electionGoalBase) : 1;
}

BigInteger CandidateManager::GetGoalGrowth() const
{
    return config ? AfterAscensionOr(config->postAscensionGoalGrowth, config->electionGoalGrowth) : 1;
}

// Returns false, and takes nothing, before Initialize has finished, outside the Active state, for
// a zero delta or without the funds stat. The state check is what keeps election payouts from
// counting towards the next goal.
bool CandidateManager::ModifyElectionProgress(const BigInteger& delta)
{
    ElectionFundsStat* funds =
        initialized && candidateState == CandidateState::Active && !delta.IsZero() ? FundsStat() : nullptr;
    if (!funds)
        return false;
    funds->ModifyBase(delta);
    m_electionProgressIsDirty = true;
    return true;
}

void CandidateManager::UpdateElectionProgress(bool forceUpdate)
{
    // The candidate is checked only when an update is due, as that check logs an error.
    if (!(forceUpdate || m_electionProgressIsDirty) || !RequireCandidate())
        return;
    if (ElectionFundsStat* funds = FundsStat())
    {
        // With progress 300, funds of 50 and a goal of 700, progress becomes 350 and the percent
        // 50. The base is then reset, or the next pass would add the same funds again.
        SavedRanges::AddAmount(GetCandidate()->progress, funds->statValue());
        funds->ResetBase();
    }
    if (ElectionGoalStat* goal = GoalStat())
    {
        electionProgressPercent =
            BigIntegerUtil::CalculatePercent(GetCandidate()->progress, goal->statValue(), PERCENT_DECIMALS);
        // Cleared only once a percent was computed; without a goal stat the next update tries
        // again.
        m_electionProgressIsDirty = false;
    }
}
}
