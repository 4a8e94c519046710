#pragma once

#include "bot/BotHeuristics.h"
#include "bot/BotProfile.h"

#include <functional>

namespace landslide
{
// One thing that the bot does, through the operations that the screens use. What the game refuses has no effect.
using BotAction = std::function<void()>;

// The simulated seconds that the bot has skipped in this run.
struct BotTimeTracker
{
    static inline int time = 0;
};

class IBotActionMap
{
public:
    virtual ~IBotActionMap() = default;
    virtual std::vector<BotAction> CreateFromProfileData(const BotStateAction& botStateAction) = 0;
};

class BotActionMap : public IBotActionMap
{
public:
    BotActionMap();

    std::vector<BotAction> CreateFromProfileData(const BotStateAction& botStateAction) override;

private:
    StringMap<std::function<std::vector<BotAction>(const BotStateAction&)>> m_map;
};

namespace ExecuteStateAction
{
void Execute(const BotStateAction& botStateAction);
}

// The loop does these by itself.
void BotActionCollectElection();
void BotActionClaimFollowers();
void BotActionRetire();
}
