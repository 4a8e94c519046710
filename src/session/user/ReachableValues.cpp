#include "session/user/ReachableValues.h"

#include "core/config/ConfigManager.h"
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

template<class Value, class Projection = std::identity>
std::string FindNegative(std::string_view field, const StringMap<Value>& values, Projection amountOf = {})
{
    for (const auto& [name, value] : values)
        if (const auto& amount = std::invoke(amountOf, value); amount < 0)
            return fmt::format("{}.{} is {}", field, name, Strings::Left(fmt::format("{}", amount), 40));
    return "";
}

std::string FindNegativeAmount(const UserModel& model)
{
    for (const std::string& found : {FindNegative("resources", model.resources), FindNegative("items", model.items),
                                     FindNegative("investments", model.investments, &InvestmentModel::amount),
                                     FindNegative("endorsements", model.endorsements)})
        if (!found.empty())
            return found;
    return "";
}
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

std::string ReachableValues::FindUnreachable(const UserModel& model) const
{
    const CandidateModel& candidate = model.selectedCandidate;
    if (candidate.level < 0 || candidate.level > candidateLevel)
        return fmt::format("selectedCandidate.level is {}", candidate.level);
    if (candidate.progress < 0)
        return "selectedCandidate.progress is below zero";
    for (const auto& [name, level] : model.counters)
        if (Politician::IsLevelCounter(name) && (level < 0 || level > politicianLevel))
            return fmt::format("counters.{} is {}", name, level);
    return FindNegativeAmount(model);
}
}
