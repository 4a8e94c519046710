#pragma once

#include "bignum/BigInteger.h"
#include "core/config/ContentRanges.h"
#include "rules/prerequisites/Prerequisites.h"

namespace landslide
{
namespace EndorsementSkillType
{
constexpr std::string_view BASIC = "basic";
constexpr std::string_view SUPER = "super";
}

struct EndorsementSkillConfig
{
    // How many levels its prerequisites ask for in that endorsement.
    int GetRequiredEndorsementAmount(std::string_view requiredEndorsementName) const;
    int MaxLevel() const { return static_cast<int>(levels.size()); }
    // The points that the first so many levels cost together.
    int CostUpTo(int level) const;

    // Unique across all endorsements.
    std::string name;
    std::string type;
    // The cost of each level.
    std::vector<int> levels;
    Prerequisites prereqs;
    std::string effectType;
    Dictionary effectOptions;
};
BOOST_DESCRIBE_STRUCT(EndorsementSkillConfig, (), (name, type, levels, prereqs, effectType, effectOptions))
// Each level costs no points or some.
inline auto RangesOf(const EndorsementSkillConfig*)
{
    return std::tuple{ContentRanges::EachFromZero(&EndorsementSkillConfig::levels),
                      MostEntries(&EndorsementSkillConfig::effectOptions, 100),
                      MostEntries(&EndorsementSkillConfig::levels, 100)};
}

struct EndorsementConfig
{
    const EndorsementSkillConfig* GetSkillConfig(std::string_view skillName) const;

    std::string name;
    Prerequisites prereqs;
    std::vector<EndorsementSkillConfig> skills;
};
BOOST_DESCRIBE_STRUCT(EndorsementConfig, (), (name, prereqs, skills))
inline auto RangesOf(const EndorsementConfig*)
{
    return std::tuple{MostEntries(&EndorsementConfig::skills, 100)};
}

struct EndorsementsConfig
{
    // The prestige for the first point. Each step is the last one times the growth, over the stat denominator.
    BigInteger pointsBase;
    BigInteger pointsGrowth;
    int pointsMax = 0;
    std::vector<EndorsementConfig> endorsements;
};
BOOST_DESCRIBE_STRUCT(EndorsementsConfig, (), (pointsBase, pointsGrowth, pointsMax, endorsements))
inline auto RangesOf(const EndorsementsConfig*)
{
    using namespace ContentRanges;
    return std::tuple{
        InRange(&EndorsementsConfig::pointsBase, AMOUNT), InRange(&EndorsementsConfig::pointsGrowth, AMOUNT),
        InRange(&EndorsementsConfig::pointsMax, COUNT), MostEntries(&EndorsementsConfig::endorsements, 100)};
}
}
