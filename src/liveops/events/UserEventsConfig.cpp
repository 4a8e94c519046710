/*
 * Answers questions about one scheduled run from its prerequisites and its template, and keeps
 * what it finds in mutable caches on the schedule. The two dates feed TimeHelper for the
 * countdowns. The board is reached through the run's template, and its name, score type, tier and
 * rewards all go through that one pointer. Nothing here clears a cache, so a change to prereqs or
 * templateName after the first read goes unnoticed.
 */
#include "liveops/events/UserEventsConfig.h"

#include "core/config/DictParserUtil.h"
#include "core/time/TimeManager.h"
#include "liveops/events/UserEventManager.h"
#include "progression/leaderboards/ProgressionLeaderboardConfig.h"
#include "rules/prerequisites/PrerequisiteHelper.h"

namespace landslide
{
namespace
{
std::int64_t CachedDate(std::optional<std::int64_t>& cache, const Prerequisites& prereqs, std::string_view type)
{
    // An empty optional means not looked up yet, while 0 means looked up and no date found, so a
    // run without a date is searched only once.
    if (!cache)
    {
        const Prerequisites dates = PrerequisiteHelper::GetPrerequisites(prereqs, type);
        cache = dates.empty() ? 0 : DictParserUtil::ParseDate(dates.front());
    }
    return *cache;
}
}

std::int64_t UserEventScheduleConfig::GetStartTimestamp() const
{
    return CachedDate(cachedStart, prereqs, PrerequisiteType::START);
}

std::int64_t UserEventScheduleConfig::GetEndTimestamp() const
{
    return CachedDate(cachedEnd, prereqs, PrerequisiteType::END);
}

int UserEventScheduleConfig::GetTimeLeftToStart() const
{
    return TimeHelper::GetTimeRemainingUntilEvent(GetStartTimestamp());
}

int UserEventScheduleConfig::GetTimeLeftToEnd() const
{
    return TimeHelper::GetTimeRemainingUntilEvent(GetEndTimestamp());
}

int UserEventScheduleConfig::GetTimeSinceEnded() const
{
    return TimeHelper::GetTimeElapsedSinceEvent(GetEndTimestamp());
}

const ProgressionLeaderboardConfig* UserEventScheduleConfig::GetProgressionLeaderboardConfig() const
{
    // A missing template or board is cached as null too, so a call made before the template can be
    // found keeps answering null afterwards.
    if (!cachedLeaderboard)
    {
        const UserEventTemplateConfig* world = UserEventManager::instance().GetTemplateConfig(templateName);
        cachedLeaderboard = world ? world->GetProgressionLeaderboardConfig() : nullptr;
    }
    return cachedLeaderboard->get();
}

std::string UserEventScheduleConfig::GetProgressionLeaderboardName() const
{
    const ProgressionLeaderboardConfig* board = GetProgressionLeaderboardConfig();
    // A board named "race" with index 2 gives "race2".
    return board ? board->leaderboardName + std::to_string(progressionLeaderboardIndex) : "";
}

std::string UserEventScheduleConfig::GetProgressionLeaderboardScoreType() const
{
    const ProgressionLeaderboardConfig* board = GetProgressionLeaderboardConfig();
    return board ? board->scoreType : "";
}

int UserEventScheduleConfig::GetProgressionLeaderboardTierIndexFromPosition(int position) const
{
    const ProgressionLeaderboardConfig* board = GetProgressionLeaderboardConfig();
    return board ? board->GetTierIndexFromPosition(position) : 0;
}

const std::vector<Rewards>* UserEventScheduleConfig::GetProgressionLeaderboardRewardGroup() const
{
    const ProgressionLeaderboardConfig* board = GetProgressionLeaderboardConfig();
    return board ? board->GetRewardGroup(progressionLeaderboardRewardGroup) : nullptr;
}
}
