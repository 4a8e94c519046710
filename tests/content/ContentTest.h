#pragma once

#include "economy/costs/CostConfig.h"
#include "economy/effects/EffectConfig.h"
#include "rules/prerequisites/Prerequisites.h"
#include "rules/rewards/RewardConfig.h"
#include "support/GameTest.h"

namespace landslide
{
// The shipped content, loaded by the real game. Each check fails on a name that leads nowhere.
class ContentTest : public GameTest
{
public:
    ContentTest() { LaunchPastOpening(); }

    void ExpectText(const std::string& key);
    void ExpectSpriteKey(const std::string& key);
    void ExpectSprite(const std::string& name);
    void ExpectTemplate(const std::string& name);
    void ExpectValid(const Prerequisites& prereqs);
    void ExpectValid(const Rewards& rewards);
    void ExpectValid(const Costs& costs);
    void ExpectValid(const std::vector<EffectConfig>& effects);

    // Fails when it makes the game say that something is missing or unknown.
    void ExpectNoComplaint(const std::function<void()>& use);
    static void ExpectFilledIn(const std::string& text);
};
}
