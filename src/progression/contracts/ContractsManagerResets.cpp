/*
 * Moves the reset timers on, clears the statistics and tiers that belong to the past period, and
 * settles finished daily contracts. A daily contract enters the log when it first meets a tier, is
 * marked when claimed, and leaves once it is claimed and its date has passed. Until then the log
 * shields its tiers from the daily reset. Marking a claim also refreshes the log and the active
 * list, so a late claim starts its contract over at once.
 */
#include "progression/contracts/ContractsManager.h"

#include "core/time/TimeManager.h"
#include "session/SessionManager.h"
#include "session/user/UserManager.h"

namespace landslide
{
// The daily and weekly resets, and the log that carries finished daily contracts across them.

namespace
{
using std::chrono::days;

std::chrono::sys_days Today()
{
    return std::chrono::floor<days>(TimeHelper::GetServerDateTime());
}

void SetResetTime(const char* timer, std::chrono::sys_days date)
{
    UserManager::instance().SetTimer(timer, TimeUtil::ToUnixTimestamp(date), GameMode::Default);
}

// A contract may read either world's statistics.
void ForEachSavedStat(const std::function<void(const std::string& name, SavedStatModel& stat)>& visit)
{
    for (const GameMode mode : {GameMode::Default, GameMode::UserEvent})
        if (StringMap<SavedStatModel>* stats = UserManager::instance().GetSavedStats(mode))
            for (auto& [name, stat] : *stats)
                visit(name, stat);
}

StringMap<FinishContract>& FinishedLog()
{
    return UserManager::instance().GetFinishedContracts();
}
}

std::int64_t ContractsManager::GetUnixCurrentDate()
{
    return TimeUtil::ToUnixTimestamp(Today());
}

int ContractsManager::GetTimeUntilReset(std::string_view timer)
{
    return TimeHelper::GetTimeRemainingUntilEvent(UserManager::instance().GetTimer(timer, 0, GameMode::Default));
}

void ContractsManager::SetResetTimeDaily()
{
    SetResetTime(DAILY_RESET_TIMER, Today() + days(1));
}

void ContractsManager::SetResetTimeWeekly()
{
    const auto tomorrow = Today() + days(1);
    // Weekday subtraction gives 0 to 6 days, so counting from tomorrow always lands on a later
    // date. On a Monday the difference is 0 and the reset is tomorrow; on a Tuesday it is 6 and
    // the reset is a week away.
    SetResetTime(WEEKLY_RESET_TIMER, tomorrow + (std::chrono::Tuesday - std::chrono::weekday(tomorrow)));
}

void ContractsManager::RunDueResets()
{
    TryResetDaily();
    TryResetWeekly();
    // Settled contracts start over before the active list is refreshed, because that refresh sends
    // the start events and skips whatever is still in the log. The pass after it then works on the
    // new list.
    UpdateFinishedContracts();
    UpdateActiveContractsList();
    UpdateContracts();
    m_intervalTimer = 0;
    SessionManager::instance().SaveUserWithForcedEventImmediately();
    OnContractReset();
}

// A finished contract keeps its tiers, so that it can still be claimed tomorrow.
bool ContractsManager::TryResetDaily()
{
    if (!IsTimeToResetDaily())
        return false;
    // The timer moves on first. While it is due, Update would run the resets again in every frame.
    SetResetTimeDaily();
    ForEachSavedStat([](const std::string&, SavedStatModel& stat) { stat.ResetDailyStats(); });
    for (const auto& entry : TryGetActiveContractsByType(ContractType::DAILY).value_or(Entries()))
    {
        // Cleared for finished contracts too, unlike the tiers and the start flag below.
        entry->SetObjectiveCompleteTrackedState(false);
        if (IsFinishedContract(entry->name))
            continue;
        entry->ResetTiers();
        entry->SetTrackedState(false);
    }
    ShowNotification = true;
    return true;
}

bool ContractsManager::TryResetWeekly()
{
    if (!IsTimeToResetWeekly())
        return false;
    SetResetTimeWeekly();
    ForEachSavedStat([](const std::string&, SavedStatModel& stat) { stat.ResetWeeklyStats(); });
    for (const auto& entry : TryGetActiveContractsByType(ContractType::WEEKLY).value_or(Entries()))
        if (ContractModel* saved = GetContract(entry->name))
            *saved = {};
    ShowNotification = true;
    return true;
}

bool ContractsManager::TryAddFinishedContract(const ContractEntry& entry)
{
    // Further tiers do not renew the entry, so its date stays that of the first tier met.
    if (entry.type != ContractType::DAILY || IsFinishedContract(entry.name))
        return false;
    FinishedLog()[entry.name] = {.name = entry.name, .type = entry.type, .StartingDate = GetUnixCurrentDate()};
    return true;
}

void ContractsManager::SetFinishedContractAsClaimed(const ContractEntry& entry)
{
    // A contract that is not in the log, such as a weekly one, has nothing to mark, but the
    // refreshes below still run.
    if (FinishContract* finished = FinishedLog().Find(entry.name))
        finished->IsClaimed = true;
    UpdateFinishedContracts();
    UpdateActiveContractsList();
}

bool ContractsManager::IsFinishedContract(std::string_view contractName) const
{
    if (contractName.empty())
        Log::Warning("Unable to check if the contract its finished. Null or empty contract name");
    return !contractName.empty() && FinishedLog().contains(contractName);
}

bool ContractsManager::IsLinkedContractClaimed(const ContractItemConfig& itemConfig) const
{
    const FinishContract* linked = FinishedLog().Find(itemConfig.linkedContract);
    return linked && linked->IsClaimed;
}

bool ContractsManager::IsLinkedContractClaimed(std::string_view contractName) const
{
    const ContractItemConfig* itemConfig = GetContractItemConfig(contractName);
    return itemConfig && IsLinkedContractClaimed(*itemConfig);
}

void ContractsManager::UpdateFinishedContracts()
{
    // Names are gathered first, since StartOver erases from the log and would disturb the loop
    // over it.
    std::vector<std::string> settled;
    // A contract met and claimed on Monday stays logged until Tuesday, which keeps it from
    // starting again the same day. One met on Monday and claimed on Tuesday is settled at once.
    for (const auto& [name, finished] : FinishedLog())
        if (finished.IsClaimed && finished.StartingDate < GetUnixCurrentDate())
            settled.push_back(name);
    for (const std::string& name : settled)
        StartOver(name);
}

void ContractsManager::StartOver(const std::string& contractName)
{
    FinishedLog().erase(contractName);
    const auto entry = contractEntriesByName.ValueOr(contractName);
    if (!entry)
        return;
    // The statistic was cleared at the daily reset but may have grown while the reward waited.
    // Clearing it again keeps that growth from counting towards the new round.
    ForEachSavedStat(
        [&](const std::string& name, SavedStatModel& stat)
        {
            if (name == contractName)
                stat.ResetDailyStats();
        });
    entry->ResetTiers();
    entry->SetTrackedState(false);
}
}
