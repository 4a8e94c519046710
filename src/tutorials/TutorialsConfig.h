#pragma once

#include "core/config/ContentRanges.h"

#include "core/lifecycle/GameMode.h"
#include "rules/prerequisites/Prerequisites.h"
#include "rules/rewards/RewardConfig.h"
#include "tutorials/narrator/NarratorState.h"

namespace landslide
{
struct TutorialConfig
{
    // Also the name of its completion flag.
    std::string name;
    std::string typeName;
    // Whose model holds that flag.
    GameMode gameMode = GameMode::Default;
    Dictionary extraInfo;
    bool ignoreSkipAllFlag = false;
    Prerequisites prereqs;
    Prerequisites triggerPrereqs;
    // The page that must show before the narrator speaks.
    std::string selectedDialogName;
    float delay = 0;
    int uncleSamSteps = 0;
    // One for each bubble; the last serves every later one.
    std::vector<NarratorState> uncleSamStates;
    std::vector<bool> loop;
    std::vector<bool> attachIdle;
    std::vector<RewardConfig> rewards;
};
BOOST_DESCRIBE_STRUCT(TutorialConfig, (),
                      (name, typeName, gameMode, extraInfo, ignoreSkipAllFlag, prereqs, triggerPrereqs,
                       selectedDialogName, delay, uncleSamSteps, uncleSamStates, loop, attachIdle, rewards))
// A wait or a count below zero would never pass.
inline auto RangesOf(const TutorialConfig*)
{
    return std::tuple{
        ContentRanges::FromZero(&TutorialConfig::delay),  ContentRanges::FromZero(&TutorialConfig::uncleSamSteps),
        MostEntries(&TutorialConfig::attachIdle, 100),    MostEntries(&TutorialConfig::extraInfo, 100),
        MostEntries(&TutorialConfig::loop, 100),          MostEntries(&TutorialConfig::rewards, 1000),
        MostEntries(&TutorialConfig::uncleSamStates, 100)};
}

struct TutorialsConfig
{
    std::vector<TutorialConfig> tutorials;
    Prerequisites prereqs;
};
BOOST_DESCRIBE_STRUCT(TutorialsConfig, (), (tutorials, prereqs))
inline auto RangesOf(const TutorialsConfig*)
{
    return std::tuple{MostEntries(&TutorialsConfig::tutorials, 1000)};
}
}
