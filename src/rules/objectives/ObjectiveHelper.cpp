/*
 * Measures how far the player is towards a goal written as a dictionary. EvaluateObjective picks
 * an evaluator by type, which returns the amount held, the amount required and how to compare
 * them, and ObjectiveResult::IsMet makes a yes or no of that. Complex objectives come back to
 * EvaluateObjective for each part, so they can nest. CheckAmounts walks the same dictionaries
 * without evaluating them, to test the written numbers.
 */
#include "rules/objectives/ObjectiveHelper.h"

#include "bignum/BigIntegerUtil.h"
#include "core/config/ContentRanges.h"
#include "core/text/StringUtil.h"
#include "economy/investments/InvestmentManager.h"
#include "economy/stats/GameplayStatManager.h"
#include "liveops/events/UserEventManager.h"
#include "politics/AlignmentUtil.h"
#include "politics/candidate/CandidateManager.h"
#include "progression/trophies/TrophyManager.h"
#include "rules/prerequisites/PrerequisiteHelper.h"

namespace landslide
{
namespace
{
using namespace DictParserUtil;

// An objective that cannot be evaluated, being empty or of unknown type, counts as not met.
bool IsMet(const Dictionary& objective)
{
    const auto result = ObjectiveHelper::EvaluateObjective(objective);
    return result && result->IsMet();
}

ObjectiveResult Passed(bool passed)
{
    // Yes or no as progress: 1 of 1 or 0 of 1.
    return {passed ? 1 : 0, 1};
}

ObjectiveResult EvaluateComplexObjective(const Dictionary& objective)
{
    const std::string connector = ParseOperatorType(objective);
    const auto parts = ParseList<Dictionary>(objective);
    // Without a list both amounts stay absent, and such a result is never met.
    if (!parts)
        return {};
    // Gives partial progress: with two of three parts met it is 2 of 3, which is not met until the
    // third follows. An empty list gives 0 of 0 and counts as met.
    if (connector == OperatorType::AND)
        return {std::ranges::count_if(*parts, IsMet), parts->size()};
    if (connector != OperatorType::OR)
        Log::Warning("Unsupported operatorType {}", connector);
    // One part is enough, so there is no partial progress. An empty list or an unknown connector
    // gives 0 of 1.
    return Passed(connector == OperatorType::OR && std::ranges::any_of(*parts, IsMet));
}

ObjectiveResult EvaluatePrereqObjective(const Dictionary& objective)
{
    const auto prereq = ParseAs<Dictionary>(objective, DictParserKey::DICTIONARY);
    return Passed(prereq && PrerequisiteHelper::CheckPrerequisite(*prereq));
}

ObjectiveResult EvaluateStatValue(const Dictionary& objective)
{
    const GameMode mode = objective.contains("gameMode") ? ParseGameMode(objective) : GameMode::None;
    // Unless the objective names a comparison, the stat has to reach the amount or exceed it.
    return {StatUtil::GetValue(ParseStatType(objective), ParseStatName(objective), mode), ParseBigInt(objective),
            ParseComparisonType(objective, ComparisonType::GE)};
}

ObjectiveResult EvaluateAllInvestmentAmount(const Dictionary& objective)
{
    const InvestmentManager& investments = InvestmentManager::instance();
    const std::string side = CandidateManager::instance().GetAlignment();
    std::vector<int> owned;
    // Counts the neutral floors and those of the player's own side; floors of other sides do not
    // hold the goal back.
    for (const auto* investment : investments.GetInvestmentConfigsByAlignment({AlignmentUtil::NEUTRAL_ALIGNMENT, side}))
        owned.push_back(investments.GetInvestmentAmount(investment->name));
    // The floor with the fewest decides: owning 10, 25 and 4 gives 4, so a goal of 5 is not met.
    // The test for an empty list must stay, as the minimum of an empty range is undefined.
    return {side.empty() || owned.empty() ? 0 : std::ranges::min(owned), ParseInt(objective)};
}

ObjectiveResult EvaluateTrophiesClaimed(const Dictionary& objective)
{
    return {TrophyManager::instance().GetClaimedTrophyCount(ParseText(objective, "trophyType")),
            ParseBigInt(objective)};
}

ObjectiveResult EvaluateEventMaxLevel(const Dictionary& objective)
{
    UserEventManager& events = UserEventManager::instance();
    const UserModel* world = events.GetEligibleEventUserModel();
    // Falls back on the last eligible event when there is none now, so the level reached there
    // still counts.
    return {CandidateManager::GetAlltimeMaxCandidateLevel(world ? world : events.GetLastEligibleEventUserModel()),
            ParseInt(objective)};
}
}

bool ObjectiveResult::IsMet() const
{
    // Comparing the two amounts gives a number whose sign tells which is larger, and that is held
    // against 0. Having 5 of 3 gives a positive number, which passes GE.
    if (haveAmount && requiredAmount)
        return ComparisonUtil::Compare(BigInteger::Compare(*haveAmount, *requiredAmount), 0, comparisonType);
    Log::Warning("Invalid haveAmount or requiredAmount.");
    return false;
}

std::optional<ObjectiveResult> ObjectiveHelper::EvaluateObjective(const Dictionary& objective)
{
    static const StringMap<ObjectiveResult (*)(const Dictionary&)> EVALUATORS{
        {std::string(ObjectiveType::COMPLEX), EvaluateComplexObjective},
        {std::string(ObjectiveType::PREREQ), EvaluatePrereqObjective},
        {std::string(ObjectiveType::STAT_VALUE), EvaluateStatValue},
        {std::string(ObjectiveType::ALL_INVESTMENT_AMOUNT), EvaluateAllInvestmentAmount},
        {std::string(ObjectiveType::TROPHIES_CLAIMED), EvaluateTrophiesClaimed},
        {std::string(ObjectiveType::CURRENT_EVENT_MAX_LEVEL), EvaluateEventMaxLevel},
    };
    if (objective.empty())
        return std::nullopt;
    const std::string type = ParseType(objective);
    // The table is built once, on the first call. A new type needs an entry here, and one in
    // LocalizeObjectiveAmount if its amount is shown.
    if (const auto evaluate = EVALUATORS.ValueOr(type))
        return evaluate(objective);
    Log::Error("Unknown objective type {}", type);
    return std::nullopt;
}

// Formats only the required amount, not the progress. Types that have no single amount to show end
// in the error and an empty text.
std::string ObjectiveHelper::LocalizeObjectiveAmount(const Dictionary& objective)
{
    if (objective.empty())
        return "";
    const std::string type = ParseType(objective);
    if (type == ObjectiveType::STAT_VALUE || type == ObjectiveType::TROPHIES_CLAIMED)
        return BigIntegerUtil::Abbreviate(ParseBigInt(objective));
    if (type == ObjectiveType::ALL_INVESTMENT_AMOUNT)
        return StringUtil::AddCommasAtThousands(ParseInt(objective));
    Log::Error("Unknown objective type {}", type);
    return "";
}

namespace
{
// Declared ahead because the two overloads call each other: a dictionary hands on its values, and
// a value may be a dictionary again.
void CheckWrittenAmounts(const Json& written);

void CheckWrittenAmounts(const Dictionary& fields)
{
    // The key alone decides, at any depth and whatever the type of the objective. The value under
    // it is checked and not searched further.
    for (const auto& [key, value] : fields)
        if (key == DictParserKey::BIG_INT)
            ReadInRange("The bigInt of an objective", value, ContentRanges::AMOUNT);
        else
            CheckWrittenAmounts(value);
}

// The parts of a complex objective, and the prerequisite of another, hold amounts too.
void CheckWrittenAmounts(const Json& written)
{
    // Plain values such as texts and numbers match neither branch, which ends the descent.
    if (const Dictionary* fields = written.if_object())
        CheckWrittenAmounts(*fields);
    else if (const JsonArray* parts = written.if_array())
        for (const Json& part : *parts)
            CheckWrittenAmounts(part);
}
}

void ObjectiveHelper::CheckAmounts(const std::vector<Dictionary>& objectives)
{
    for (const Dictionary& objective : objectives)
        CheckWrittenAmounts(objective);
}
}
