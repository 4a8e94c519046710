/*
 * Reads leaderboards and writes the player's statistics. Both reads pass through ReadLeaderboard,
 * which admits the request, notes its board and hands the caller's function a reply to send with;
 * writing statistics follows the same steps by itself. Callers hear of a success while the request
 * is still pending.
 */
#include "session/backend/PlayFabManager.h"

#include "services/backend/Backend.h"

namespace landslide
{
Task PlayFabManager::GetLeaderboard(std::string statisticName, int startPosition, int maxResults,
                                    LeaderboardCallback onSuccess)
{
    // Captures by copy, since this function returns before the task it hands back has ended and
    // its parameters are gone by then.
    return ReadLeaderboard(&PlayFabManager::getLeaderboard, statisticName, onSuccess,
                           [=](Reply<LeaderboardResult> reply)
                           { Backend::Current().GetLeaderboard(statisticName, startPosition, maxResults, reply); });
}

Task PlayFabManager::GetLeaderboardAroundPlayer(std::string statisticName, int maxResults,
                                                LeaderboardCallback onSuccess)
{
    return ReadLeaderboard(&PlayFabManager::getLeaderboardAroundPlayer, statisticName, onSuccess,
                           [=](Reply<LeaderboardResult> reply)
                           { Backend::Current().GetLeaderboardAroundPlayer(statisticName, maxResults, reply); });
}

// Here and below: a reply to a request that a reset has dropped may be about another account, and goes unheard.
Task PlayFabManager::ReadLeaderboard(Request which, std::string statisticName, LeaderboardCallback onSuccess,
                                     std::function<void(Reply<LeaderboardResult>)> read)
{
    BackendRequest& request = this->*which;
    if (!Admit(request))
        co_return;
    // Set only once admitted: a refused read of board B must not rename the pending read of board
    // A.
    request.statisticName = statisticName;
    const auto onRead = [&request, statisticName, onSuccess](const LeaderboardResult& result)
    {
        if (request.IsPending())
            onSuccess(statisticName, result);
    };
    co_await Send(which, [&](const auto& attempt) { read(ReplyTo<LeaderboardResult>(attempt, onRead)); });
}

Task PlayFabManager::UpdatePlayerStatistics(std::vector<StatisticUpdate> statistics, Callback<> onSuccess)
{
    if (!Admit(updatePlayerStatistics))
        co_return;
    // Holds its own copy of onSuccess, so it does not depend on the task when the reply comes.
    const auto onWritten = [this, onSuccess](const EmptyResult&)
    {
        if (updatePlayerStatistics.IsPending())
            onSuccess();
    };
    // The statistics are not moved from, so another attempt sends the same list.
    co_await Send(&PlayFabManager::updatePlayerStatistics, [&](const auto& attempt)
                  { Backend::Current().UpdatePlayerStatistics(statistics, ReplyTo<EmptyResult>(attempt, onWritten)); });
}
}
