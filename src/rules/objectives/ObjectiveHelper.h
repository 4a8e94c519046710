#pragma once

#include "bignum/BigInteger.h"
#include "core/config/DictParserUtil.h"

namespace landslide
{
namespace ObjectiveType
{
constexpr std::string_view COMPLEX = "complex";
constexpr std::string_view PREREQ = "prereq";
constexpr std::string_view STAT_VALUE = "statValue";
constexpr std::string_view ALL_INVESTMENT_AMOUNT = "allInvestmentAmount";
constexpr std::string_view TROPHIES_CLAIMED = "trophiesClaimed";
constexpr std::string_view CURRENT_EVENT_MAX_LEVEL = "eventMaxLevel";
}

// How far the player is towards a goal. An amount that could not be read is absent.
struct ObjectiveResult
{
    bool IsMet() const;

    std::optional<BigInteger> haveAmount;
    std::optional<BigInteger> requiredAmount;
    std::string comparisonType = ComparisonType::GE;
};

namespace ObjectiveHelper
{
std::optional<ObjectiveResult> EvaluateObjective(const Dictionary& objective);
std::string LocalizeObjectiveAmount(const Dictionary& objective);
// Throws JsonError on an amount that an objective or any of its parts asks for outside content's range, as written.
void CheckAmounts(const std::vector<Dictionary>& objectives);
}
}
