/*
 * Describes a spell as configured: what it does, how long it lasts and when it may be cast again.
 * SpellManager reads these records by name and never changes them.
 */
#pragma once

#include "core/config/ContentRanges.h"
#include "economy/effects/EffectConfig.h"
#include "rules/prerequisites/Prerequisites.h"

namespace landslide
{
enum class SpellType
{
    None,
    // A button of the candidate screen.
    Default,
    Purchasable,
    EventReward,
};
BOOST_DESCRIBE_ENUM(SpellType, None, Default, Purchasable, EventReward)

// Besides one investment's name, where a spell's supervisor may stand.
namespace SupervisorPost
{
// Matches every investment.
constexpr std::string_view ALL = "all";
// Matches the investments of the default alignment; the next one matches all the others.
constexpr std::string_view DEFAULT_FLOORS = "InvestmentSpeedDefaultLobbies";
constexpr std::string_view SPECIFIC_FLOORS = "InvestmentSpeedSpecificLobbies";
}

struct SpellConfig
{
    std::string name;
    SpellType type = SpellType::None;
    // An empty group is never found by a search for groups.
    std::string group;
    std::string investmentName;
    // When set, this text is shown in an alert after each successful cast.
    std::string rewardTextKey;
    // Seconds for each stack, and after the last one.
    int duration = 0;
    // Counted from the end of the last stack, not from the cast.
    int cooldown = 0;
    // How many stacks may be running or queued at once.
    int maxStacks = 1;
    Prerequisites prereqs;
    std::vector<EffectConfig> effects;
};
BOOST_DESCRIBE_STRUCT(SpellConfig, (),
                      (name, type, group, investmentName, rewardTextKey, duration, cooldown, maxStacks, prereqs,
                       effects))
inline auto RangesOf(const SpellConfig*)
{
    using namespace ContentRanges;
    return std::tuple{ContentRanges::FromZero(&SpellConfig::maxStacks), InRange(&SpellConfig::duration, WHOLE_SECONDS),
                      InRange(&SpellConfig::cooldown, COUNT), MostEntries(&SpellConfig::effects, 100)};
}
}
