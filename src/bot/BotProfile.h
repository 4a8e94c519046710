#pragma once

#include "bignum/BigInteger.h"
#include "rules/prerequisites/Prerequisites.h"

namespace landslide
{
// Which of the other fields matter depends on the name.
struct BotStateAction
{
    std::string name;
    std::string buyPreference;
    int time = 0;
    std::string shopItemName;
    std::string resourceType;
    BigInteger bigIntValue;
};
BOOST_DESCRIBE_STRUCT(BotStateAction, (), (name, buyPreference, time, shopItemName, resourceType, bigIntValue))

struct BotStateDescription
{
    std::vector<BotStateAction> actions;
};
BOOST_DESCRIBE_STRUCT(BotStateDescription, (), (actions))

struct BotProfileState
{
    std::string ToString() const { return "run_state: " + runState; }

    std::string runState;
    // How many frames in a row it runs.
    int loopAmount = 0;
    Prerequisites prereqs;
};
BOOST_DESCRIBE_STRUCT(BotProfileState, (), (runState, loopAmount, prereqs))

struct BotProfileMain
{
    // The bank at which to retire the first time, and the factor by which later retirements must raise the prestige.
    int firstRetirement = 0;
    float retirementMulti = 0;
    int loopsToRun = 0;
    bool eventMode = false;
    std::vector<BotProfileState> states;
};
BOOST_DESCRIBE_STRUCT(BotProfileMain, (), (firstRetirement, retirementMulti, loopsToRun, eventMode, states))

// The script of a run: a loop of states, and states that triggers put in front of it.
struct BotProfileData
{
    BotProfileMain main;
    StringMap<std::vector<BotProfileState>> triggers;
    StringMap<BotStateDescription> stateDescriptions;
};
BOOST_DESCRIBE_STRUCT(BotProfileData, (), (main, triggers, stateDescriptions))

namespace LoadProfileData
{
// Reads mrBot/botprofile.<name>.json from the content. Throws, saying why, when it cannot.
BotProfileData Load(std::string_view profileName);
}
}
