/*
 * Ranks players on named boards kept in the statistics table, where rivals hold rows beside the
 * players' own. Each public operation seats the rivals of a board before it reads or writes there,
 * so even a new board has its rivals in place. Positions count from 0, by higher value and then by
 * earlier arrival, an order that the page query and the position query must share.
 */
#include "services/backend/BackendStore.h"

#include "engine/base/Strings.h"
#include "services/backend/Rivals.h"

namespace landslide
{
namespace
{
int ToInt(std::string_view text)
{
    return Strings::Parse<int>(text).value_or(0);
}
}

void BackendStore::UpdateStatistics(std::string_view player, const std::vector<StatisticUpdate>& updates)
{
    // This must come before the writes: once the player's row is in, the board no longer counts as
    // empty and its rivals would never be seated.
    for (const StatisticUpdate& update : updates)
        SeatRivals(update.StatisticName);
    database.Transaction(
        [&]
        {
            for (const auto& [name, value] : updates)
                database.Run(
                    "INSERT OR REPLACE INTO statistics (name, player, value) SELECT ?1, ?2, ?3 WHERE NOT EXISTS "
                    "(SELECT 1 FROM statistics WHERE name = ?1 AND player = ?2 AND value >= ?3)",
                    {name, player, value});
        });
}

LeaderboardEntries BackendStore::GetLeaderboard(std::string_view statistic, int startPosition, int maxResults)
{
    SeatRivals(statistic);
    LeaderboardEntries entries;
    // GetLeaderboardAround relies on this clamp, as its start falls below 0 near the top or on a
    // short board.
    int position = std::max(startPosition, 0);
    // SQLite takes a negative LIMIT as no limit, so a negative maxResults becomes 0 rows instead
    // of the whole board.
    for (const Database::Row& row :
         database.Run("SELECT coalesce(rival_name, display_name), player, value FROM statistics "
                      "LEFT JOIN players ON id = player WHERE name = ? ORDER BY value DESC, arrival LIMIT ? OFFSET ?",
                      {statistic, std::max(maxResults, 0), position}))
        entries.push_back({row[0], row[1], position++, ToInt(row[2])});
    return entries;
}

// The player is in the middle, as far as the ends of the board allow.
LeaderboardEntries BackendStore::GetLeaderboardAround(std::string_view player, std::string_view statistic,
                                                      int maxResults)
{
    SeatRivals(statistic);
    const int count = std::max(maxResults, 1);
    const int ranked = ToInt(database.Scalar("SELECT count(*) FROM statistics WHERE name = ?", {statistic}));
    // With 100 ranked, a count of 10 and position 98, the start is min(93, 90) = 90, which still
    // fills the page.
    if (const std::optional<int> position = FindPosition(player, statistic))
        return GetLeaderboard(statistic, std::min(*position - count / 2, ranked - count), count);
    // An unranked player is shown last with 0, without being stored: with 50 ranked and a count of
    // 10, rows 41 to 49 come first, then the player at 50.
    LeaderboardEntries entries = GetLeaderboard(statistic, ranked - (count - 1), count - 1);
    entries.push_back({GetAccount(player).DisplayName, std::string(player), ranked, 0});
    return entries;
}

std::optional<int> BackendStore::FindPosition(std::string_view player, std::string_view statistic)
{
    // The position is the number of rows ahead; a player without a row gives no number to parse,
    // hence nullopt.
    return Strings::Parse<int>(
        database.Scalar("SELECT (SELECT count(*) FROM statistics WHERE name = own.name AND value >= own.value "
                        "AND (value > own.value OR arrival < own.arrival)) "
                        "FROM statistics AS own WHERE name = ? AND player = ?",
                        {statistic, player}));
}

// They take their places when a board is first used.
void BackendStore::SeatRivals(std::string_view statistic)
{
    if (!database.Run("SELECT 1 FROM statistics WHERE name = ? LIMIT 1", {statistic}).empty())
        return;
    // The rivals go in together, as a board holding only some of them would pass the check above
    // and never get the rest.
    database.Transaction(
        [&]
        {
            for (const Rival& rival : MakeRivals(statistic))
                database.Run("INSERT INTO statistics (name, player, value, rival_name) VALUES (?, ?, ?, ?)",
                             {statistic, rival.id, rival.value, rival.name});
        });
}
}
