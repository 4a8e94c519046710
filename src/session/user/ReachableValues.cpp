#include "session/user/ReachableValues.h"

#include "core/config/ConfigManager.h"
#include "core/config/ContentRanges.h"
#include "core/time/TimeManager.h"
#include "core/time/TimeUtil.h"
#include "engine/base/Math.h"
#include "politics/candidate/CandidatesConfig.h"
#include "politics/politicians/Politician.h"
#include "politics/politicians/PoliticianSystemConfig.h"
#include "session/user/UserModel.h"

namespace landslide
{
namespace
{
// The highest level for which the candidates' content holds anything.
int LastSeat(const CandidatesConfig& config)
{
    int last = static_cast<int>(config.electionEventResources.size());
    for (const CandidateMilestoneConfig& milestone : config.milestones)
        last = std::max(last, milestone.level);
    for (const auto& [level, amount] : config.electionEpicResources)
        last = std::max(last, level);
    return last;
}

int LastPoliticianLevel(const PoliticianSystemConfig& config)
{
    int last = 0;
    for (const PoliticianRecipeConfig& recipe : config.Recipes)
        last = std::max(last, recipe.maxLevel);
    return last;
}

// Time travel is a duration, which is 32-bit, and moves every clock reading of the game on by it; the calendar only ever
// comes back. Neither goes the other way. Every other time has the range of its field.
std::string FindUnplayedMove(const UserModel& model)
{
    using Longest = std::pair<const char*, std::int64_t>;
    for (const auto& [timer, longest] : {Longest{TimerKey::TIME_TRAVEL, std::numeric_limits<int>::max()},
                                         Longest{TimerKey::CALENDAR_MOVED_BACK, LATEST_TIME}})
        if (const std::int64_t duration = model.timers.ValueOr(timer); duration < 0 || duration > longest)
            return fmt::format("timers.{} is {}", timer, duration);
    return "";
}

// Play notes one stretch for each replay of time away, and none ends before it starts (a move of the calendar may bring
// its end back to its start, never before it).
std::string FindUnplayedTimeAway(const std::vector<PaidTimeAwayModel>& stretches)
{
    if (stretches.size() > UserModel::MOST_TIME_AWAY_BEFORE_PRIZE)
        return fmt::format("timeAwayBeforePrize holds {} stretches", stretches.size());
    for (const PaidTimeAwayModel& stretch : stretches)
        if (stretch.until < stretch.from)
            return fmt::format("timeAwayBeforePrize holds a stretch from {} until {}", stretch.from, stretch.until);
    return "";
}

// Each field's own range, declared beside its record.
std::string FindOutOfSavedRange(const UserModel& model)
{
    try
    {
        CheckSavedRanges(model);
        return "";
    }
    catch (const JsonError& error)
    {
        return error.what();
    }
}
}

// The seats' resources are listed from level 0, so the last entry is that of the level one below their count.
void CheckRecord(const CandidatesConfig& config)
{
    if (const auto& seats = config.electionEventResources; !seats.empty())
        CheckRange("The last level of electionEventResources", static_cast<int>(seats.size()) - 1,
                   ContentRanges::LEVEL);
    for (const auto& [level, amount] : config.electionEpicResources)
        CheckRange("A level of electionEpicResources", level, ContentRanges::LEVEL);
}

// A win pays them, and no play can take away for one.
void CheckWritten(const Dictionary& object, const CandidatesConfig*)
{
    if (const Json* seats = detail::FindField(object, "electionEventResources"); seats && seats->is_array())
        for (const Json& amount : seats->get_array())
            ReadInRange("An amount of electionEventResources", amount, ContentRanges::AMOUNT);
    if (const Json* levels = detail::FindField(object, "electionEpicResources"); levels && levels->is_object())
        for (const auto& [level, amount] : levels->get_object())
            ReadInRange("An amount of electionEpicResources", amount, ContentRanges::AMOUNT);
}

ReachableValues ReachableValues::Of(const CandidatesConfig* candidates, const PoliticianSystemConfig* politicians)
{
    return {.candidateLevel = SaturatedSum(candidates ? LastSeat(*candidates) : 0, LEVELS_PAST_CONTENT),
            .politicianLevel = SaturatedSum(politicians ? LastPoliticianLevel(*politicians) : 0, LEVELS_PAST_CONTENT)};
}

// Read before the experiments choose their variants, which the room covers, and not kept, so that the managers get
// those variants. A missing file stops the boot later, in the manager that needs it.
ReachableValues ReachableValues::OfMainGame()
{
    return Of(ConfigManager::PeekConfig<CandidatesConfig>("config", "candidates").get(),
              ConfigManager::PeekConfig<PoliticianSystemConfig>("config", "politicians").get());
}

// The levels are bounded by the content, and a few values by one another; every other value by the range of its field.
std::string ReachableValues::FindUnreachable(const UserModel& model) const
{
    if (const int level = model.selectedCandidate.level; level > candidateLevel)
        return fmt::format("selectedCandidate.level is {}", level);
    for (const auto& [name, level] : model.counters)
        if (Politician::IsLevelCounter(name) && (level < 0 || level > politicianLevel))
            return fmt::format("counters.{} is {}", name, level);
    if (std::string timeAway = FindUnplayedTimeAway(model.timeAwayBeforePrize); !timeAway.empty())
        return timeAway;
    if (std::string move = FindUnplayedMove(model); !move.empty())
        return move;
    return FindOutOfSavedRange(model);
}

bool ReachableValues::ReadsBack(const UserModel& model, std::string_view key) const
{
    const std::string unreachable = FindUnreachable(model);
    if (!unreachable.empty())
        Log::Error("The save of {} is not written: {}, which the next launch refuses. The stored one is kept.", key,
                   unreachable);
    return unreachable.empty();
}
}
