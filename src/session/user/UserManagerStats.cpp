/*
 * Reads and updates the saved statistics and the game logs of the user record that belongs to a
 * game mode. Value reads all end in GetSavedStatValue, which picks one window of a SavedStatModel
 * by its type name, while gains go through ModifySavedStat. New log entries join the back of the
 * list for their type and pruning cuts from the front, so the order of insertion decides which
 * entries go. Where there is no record for the mode, reads give zero or null and writes change
 * nothing.
 */
#include "session/user/UserManager.h"

#include "core/lifecycle/GameConfig.h"
#include "core/time/TimeManager.h"
#include "economy/stats/StatConstants.h"

// The saved statistics and the game logs.
namespace landslide
{
StringMap<SavedStatModel>* UserManager::GetSavedStats(GameMode gameMode) const
{
    return Store(&UserModel::savedStats, gameMode);
}

SavedStatModel* UserManager::GetSavedStat(std::string_view statName, bool createIfEmpty, GameMode gameMode) const
{
    return GetSavedStat(statName, GetUser(gameMode), createIfEmpty);
}

// With createIfEmpty an unknown name gets a fresh entry in the user's own map, so it becomes part
// of what is saved; without it the map stays as it was and the result is null. A missing user
// gives null either way.
SavedStatModel* UserManager::GetSavedStat(std::string_view statName, UserModel* user, bool createIfEmpty)
{
    if (!user)
        return nullptr;
    return createIfEmpty ? &user->savedStats[statName] : user->savedStats.Find(statName);
}

BigInteger UserManager::GetSavedStatValue(std::string_view statType, std::string_view statName, GameMode gameMode) const
{
    return GetSavedStatValue(statType, statName, GetUser(gameMode));
}

BigInteger UserManager::GetSavedStatValue(std::string_view statType, std::string_view statName, const UserModel* user)
{
    const SavedStatModel* stat = user ? user->savedStats.Find(statName) : nullptr;
    // This comes before the window is looked up, so an unknown statType is logged only when the
    // statistic itself exists.
    if (!stat)
        return 0;
    if (const BigInteger* value = stat->Window(statType))
        return *value;
    Log::Error("Unspported stat type {}, unable to retrieve stat {}", statType, statName);
    return 0;
}

BigInteger UserManager::GetSavedStatGameValue(std::string_view statName, GameMode gameMode) const
{
    return GetSavedStatValue(StatConstants::TYPE_SAVED_GAME, statName, gameMode);
}

BigInteger UserManager::GetSavedStatLifeValue(std::string_view statName, GameMode gameMode) const
{
    return GetSavedStatValue(StatConstants::TYPE_SAVED_LIFE, statName, gameMode);
}

BigInteger UserManager::GetSavedStatLifeMaxValue(std::string_view statName, GameMode gameMode) const
{
    return GetSavedStatValue(StatConstants::TYPE_SAVED_LIFE_MAX, statName, gameMode);
}

BigInteger UserManager::GetSavedStatAllValue(std::string_view statName, GameMode gameMode) const
{
    return GetSavedStatValue(StatConstants::TYPE_SAVED_ALL, statName, gameMode);
}

BigInteger UserManager::GetSavedStatAllMaxValue(std::string_view statName, GameMode gameMode) const
{
    return GetSavedStatValue(StatConstants::TYPE_SAVED_ALL_MAX, statName, gameMode);
}

BigInteger UserManager::GetSavedStatAllMaxValue(std::string_view statName, const UserModel* user)
{
    return GetSavedStatValue(StatConstants::TYPE_SAVED_ALL_MAX, statName, user);
}

void UserManager::ModifySavedStat(std::string_view statName, const BigInteger& delta, GameMode gameMode)
{
    // Statistics only grow here: a delta of 0 or -5 is logged and dropped before the lookup, so it
    // creates no entry.
    if (delta <= 0)
        Log::Warning("delta for {} is <= 0, {}", statName, delta);
    else if (SavedStatModel* stat = GetSavedStat(statName, true, gameMode))
        stat->Add(delta);
}

StringMap<std::vector<GameLogModel>>* UserManager::GetGameLogs(GameMode gameMode) const
{
    return Store(&UserModel::gameLogs, gameMode);
}

std::vector<GameLogModel>* UserManager::GetGameLogsByType(std::string_view logType, GameMode gameMode)
{
    auto* logs = GetGameLogs(gameMode);
    // Indexing makes an empty list for a type not seen before, so null means that the mode has no
    // log store, not that the type has no entries.
    return logs ? &(*logs)[logType] : nullptr;
}

void UserManager::AddGameLog(std::string_view logType, GameLogModel log, GameMode gameMode)
{
    if (auto* logs = GetGameLogsByType(logType, gameMode))
        logs->push_back(std::move(log));
}

// Takes out the first entry that equals the given one; equal entries after it stay.
void UserManager::RemoveGameLog(std::string_view logType, const GameLogModel& log, GameMode gameMode)
{
    if (auto* logs = GetGameLogsByType(logType, gameMode))
        if (const auto found = std::ranges::find(*logs, log); found != logs->end())
            logs->erase(found);
}

void UserManager::PruneGameLogs(std::string_view logType, int maxLogs, GameMode)
{
    auto* logs = GetGameLogsByType(logType, GameMode::Default);
    // With 5 entries and maxLogs 3, the first 2 are erased. The signed size keeps the comparison
    // right for a negative maxLogs, which then counts as 0 and empties the list.
    if (logs && std::ssize(*logs) > maxLogs)
        logs->erase(logs->begin(), logs->end() - std::max(maxLogs, 0));
}

void UserManager::AddPremiumGameLog(const BigInteger& delta)
{
    const GameConfig* game = GameManager::GetConfig();
    AddCappedLog(StatConstants::LOG_PREMIUM, delta.ToString() + " Premium", game ? game->maxPremiumGameLogs : 0);
}

void UserManager::AddAdGameLog(AdType type)
{
    const GameConfig* game = GameManager::GetConfig();
    AddCappedLog(StatConstants::LOG_ADS, EnumName(type), game ? game->maxAdGameLogs : 0);
}

void UserManager::AddCappedLog(std::string_view logType, std::string message, int maxLogs)
{
    AddGameLog(logType, {ServerTime(), std::move(message)}, GameMode::Default);
    // A cap of 0, which is also what callers pass when there is no GameConfig, means no limit.
    // Pruning to 0 would erase the entry just added.
    if (maxLogs > 0)
        PruneGameLogs(logType, maxLogs, GameMode::Default);
}
}
