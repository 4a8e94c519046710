#pragma once

#include "bignum/BigInteger.h"
#include "core/config/ContentRanges.h"
#include "engine/base/OrderedMap.h"
#include "rules/prerequisites/Prerequisites.h"
#include "rules/rewards/RewardConfig.h"

#include <optional>

namespace landslide
{
struct CandidateItemConfig
{
    std::string name;
    std::string alignment;
    std::string gender;
};
BOOST_DESCRIBE_STRUCT(CandidateItemConfig, (), (name, alignment, gender))

// A piece of scenery on the candidate's screen.
struct MilestoneItemConfig
{
    // Also the item's identity.
    std::string template_name;
    int layer = 0;
    float itemArrayPosition = 0;
    // The item that this one replaces.
    std::string exclude_other;
    Prerequisites prereqs;
};
BOOST_DESCRIBE_STRUCT(MilestoneItemConfig, (), (template_name, layer, itemArrayPosition, exclude_other, prereqs))
// Positions and layers only place and sort.
inline auto RangesOf(const MilestoneItemConfig*)
{
    return std::tuple{ContentRanges::AnyNumber(&MilestoneItemConfig::itemArrayPosition),
                      ContentRanges::AnyNumber(&MilestoneItemConfig::layer)};
}

// In force from its level until the next milestone's.
struct CandidateMilestoneConfig
{
    int level = 0;
    // While it is empty, the character stays as it is.
    std::string templateSuffix;
    std::string background;
    std::string skin;
    std::string templateSkinNumber;
    std::string ftue;
    // Reaching one of the milestone's levels tops this item up to the count.
    std::string itemName;
    int itemCount = 0;
    // Only box pulls are granted, once for each level won.
    std::vector<RewardConfig> rewards;
    std::vector<MilestoneItemConfig> milestonesItems;
};
BOOST_DESCRIBE_STRUCT(CandidateMilestoneConfig, (),
                      (level, templateSuffix, background, skin, templateSkinNumber, ftue, itemName, itemCount, rewards,
                       milestonesItems))
inline auto RangesOf(const CandidateMilestoneConfig*)
{
    return std::tuple{ContentRanges::FromZero(&CandidateMilestoneConfig::itemCount),
                      InRange(&CandidateMilestoneConfig::level, ContentRanges::LEVEL),
                      MostEntries(&CandidateMilestoneConfig::milestonesItems, 100),
                      MostEntries(&CandidateMilestoneConfig::rewards, 1000)};
}

struct CandidatesConfig
{
    std::string electionSeatPrefix;
    BigInteger electionGoalBase;
    BigInteger electionGoalGrowth;
    // Each takes over after the first ascension, when it is above 0.
    BigInteger postAscensionGoalBase;
    BigInteger postAscensionGoalGrowth;
    // By the level before the win.
    std::vector<BigInteger> electionEventResources;
    // By the level after it.
    OrderedMap<int, BigInteger> electionEpicResources;
    std::vector<CandidateItemConfig> candidates;
    // In ascending order of level.
    std::vector<CandidateMilestoneConfig> milestones;
};
BOOST_DESCRIBE_STRUCT(CandidatesConfig, (),
                      (electionSeatPrefix, electionGoalBase, electionGoalGrowth, postAscensionGoalBase,
                       postAscensionGoalGrowth, electionEventResources, electionEpicResources, candidates, milestones))
// A goal of 0 is won by no funds at all, and one that shrinks by a growth below 1 soon is.
inline auto RangesOf(const CandidatesConfig*)
{
    using namespace ContentRanges;
    return std::tuple{InRange(&CandidatesConfig::electionGoalBase, POSITIVE_AMOUNT),
                      InRange(&CandidatesConfig::electionGoalGrowth, POSITIVE_AMOUNT),
                      InRange(&CandidatesConfig::postAscensionGoalBase, AMOUNT),
                      InRange(&CandidatesConfig::postAscensionGoalGrowth, AMOUNT),
                      MostEntries(&CandidatesConfig::candidates, 100),
                      MostEntries(&CandidatesConfig::electionEpicResources, 10000),
                      MostEntries(&CandidatesConfig::electionEventResources, 10000),
                      MostEntries(&CandidatesConfig::milestones, 1000)};
}

// Each amount of the seats' resources, before any is built: a few letters may name a number that takes long to build.
void CheckWritten(const Dictionary& object, const CandidatesConfig*);
inline auto WrittenChecksOf(const CandidatesConfig*)
{
    return std::tuple{&CandidatesConfig::electionEpicResources, &CandidatesConfig::electionEventResources};
}
// Refuses a level of the seats' resources that no campaign reaches, which would lift the bound of a save's levels
// with it.
void CheckRecord(const CandidatesConfig& config);
}
