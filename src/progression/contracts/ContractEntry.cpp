/*
 * Keeps one contract's tiers in its saved ContractModel and sends its analytics as it starts,
 * meets an objective and is claimed. UpdateProgress lifts the current tier and puts a daily
 * contract in the manager's finished log; ClaimRewards pays up to that tier, marks the log and
 * settles the linked contract. All state is reached by name through ContractsManager, so the entry
 * itself holds no progress, and setters do nothing while there is no model.
 */
#include "progression/contracts/ContractEntry.h"

#include "core/localization/LocalizationManager.h"
#include "politics/candidate/CandidateManager.h"
#include "progression/contracts/ContractsManager.h"
#include "rules/rewards/RewardHelper.h"
#include "session/SessionManager.h"
#include "session/analytics/AnalyticsHelper.h"

namespace landslide
{
namespace
{
constexpr const char* STATUS_STARTED = "0";
constexpr const char* STATUS_OBJECTIVE_COMPLETE = "1";
constexpr const char* STATUS_CLAIMED = "2";
}

ContractEntry::ContractEntry(const ContractItemConfig& config)
    : TieredEntry(
          {.name = config.name, .type = config.type, .objectives = config.objectives, .rewards = config.rewards},
          "ContractEntry"),
      m_linkedContract(config.linkedContract)
{
}

ContractModel* ContractEntry::Saved(bool createIfEmpty) const
{
    return ContractsManager::instance().GetContract(name, createIfEmpty);
}

bool ContractEntry::UpdateProgress()
{
    // The saved model must exist before going on. Without it SetCurrentTier would write nothing,
    // and the caller, which repeats this while it returns true, would never stop.
    if (!IsCurrentTierMet() || !Saved(true))
        return false;
    ContractsManager::instance().TryAddFinishedContract(*this);
    // Sent before the tier rises, so meeting tier 0 is reported as tier 0 and the start that
    // follows as tier 1.
    TrackObjectiveComplete();
    SetCurrentTier(GetCurrentTier() + 1);
    TryTrackStartQuest(true);
    return true;
}

bool ContractEntry::ClaimRewards()
{
    // Paying comes first, because marking an older log entry as claimed can start the contract
    // over and wipe its tiers.
    if (!PayUnclaimedTiers())
        return false;
    ContractsManager::instance().SetFinishedContractAsClaimed(*this);
    SetTrackedState(false);
    Events::OnEntryClaim(type);
    SetLinkedContractAsClaimAndResetProgress();
    return true;
}

void ContractEntry::Pay(const RewardConfig& reward, int tier) const
{
    SessionManager::instance().WritePlayerEventWhenSaved(
        "player_claimed_contract_reward", {{"ContractName", name}, {"ContractReward", WriteJson(reward)}});
    RewardHelper::ApplyReward(reward);
    TrackClaimContract(tier);
}

bool ContractEntry::SetLinkedContractAsClaimAndResetProgress()
{
    ContractsManager& contracts = ContractsManager::instance();
    const auto linked = contracts.contractEntriesByName.ValueOr(m_linkedContract);
    if (!linked)
        return false;
    // The linked contract's tiers drop to 0 unpaid, and before the events, so that both of them
    // report tier 0.
    linked->ResetTiers();
    linked->TrackObjectiveComplete();
    linked->TrackClaimContract(0);
    contracts.SetFinishedContractAsClaimed(*linked);
    return true;
}

int ContractEntry::GetCurrentTier() const
{
    // Reading a tier creates no record; a contract that was never saved counts as tier 0.
    const ContractModel* saved = Saved(false);
    return saved ? saved->currTier : 0;
}

int ContractEntry::GetClaimedTier() const
{
    const ContractModel* saved = Saved(false);
    return saved ? saved->claimedTier : 0;
}

void ContractEntry::ResetTiers()
{
    SetCurrentTier(0);
    SetClaimedTier(0);
}

std::string ContractEntry::GetLocalizedTitle() const
{
    return Localize(fmt::format("contract_title_{}_{}", name, GetTitleNumber()));
}

std::string ContractEntry::GetLocalizedDescription() const
{
    return Localize("contract_desc_" + name, {{"count", GetRequiredText()}});
}

bool ContractEntry::IsTracked() const
{
    const ContractModel* saved = Saved(true);
    return saved && saved->tracked;
}

bool ContractEntry::IsSetObjectiveCompleteTracked() const
{
    const ContractModel* saved = Saved(true);
    return saved && saved->objectiveCompleteTracked;
}

void ContractEntry::TryTrackStartQuest(bool ignoreIsTracked)
{
    // A contract in the finished log sends no start, even when the flag is ignored, so a daily
    // contract that has just met a tier stays quiet.
    if (IsCompleted() || (IsTracked() && !ignoreIsTracked) || ContractsManager::instance().IsFinishedContract(name))
        return;
    if (IsRecurring() && CandidateManager::instance().candidateState != CandidateState::Active)
        return;
    Track(STATUS_STARTED, GetCurrentTier());
    SetTrackedState(true);
}

void ContractEntry::TrackObjectiveComplete()
{
    if (IsSetObjectiveCompleteTracked())
        return;
    Track(STATUS_OBJECTIVE_COMPLETE, GetCurrentTier());
    SetObjectiveCompleteTrackedState(true);
}

void ContractEntry::TrackClaimContract(int tier) const
{
    Track(STATUS_CLAIMED, tier);
}

void ContractEntry::Track(const char* status, int tier) const
{
    const RewardConfig* reward = GetReward(tier);
    ContractAnalyticsEvents record;
    record.type = type;
    record.QuestID = name;
    record.Tier = std::to_string(tier);
    // Tells a tier with no reward entry from one whose reward is of type None.
    record.Reward = !reward                            ? "NullOrInvalidReward"
                    : reward->type == RewardType::None ? "Null"
                                                       : RewardHelper::SummarizeReward(*reward);
    record.Status = status;
    AnalyticsHelper::TrackEvent(record);
}
}
