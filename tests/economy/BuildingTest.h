/*
 * Replaces the shipped investments with two small floors, so that tests of the economy can work
 * out their figures by hand. The constructor swaps the content before a test launches the game,
 * and the static helpers then work on the managers of the running game. Through them a test can
 * set up floors, points and effects, and read the outcome back as points or as a floor's bonus
 * stat.
 */
#pragma once

#include "economy/investments/InvestmentManager.h"
#include "economy/investments/InvestmentStats.h"
#include "economy/resources/ResourceManager.h"
#include "progression/upgrades/UpgradeManager.h"
#include "support/GameTest.h"

namespace landslide
{
// The game with a small building of its own: an automated "mill" above a "stall" that "matt" automates.
// It keeps the shipped floors' names, for their art and texts.
class BuildingTest : public GameTest
{
public:
    static constexpr const char* MILL = "investment_default_2";
    static constexpr const char* STALL = "investment_default_1";

    BuildingTest()
    {
        // The fixture is constructed before SetUp and the test body run, so the swapped file is in
        // place by the time the game is launched.
        SetContent("data/config/investments.json", R"({
            "baseInvestmentBonusFromPrestigePercent": "8738", "investmentCostMultiplier": 1.07,
            "maxInvestmentAmount": 3000, "investments": [
            {"name": "investment_default_2", "alignment": "city", "cost": "1000", "bonus": "100", "time": 10, "ranks": [
                {"requiredAmount": 10, "timePercent": -50}, {"requiredAmount": 20, "bonusPercent": 100},
                {"requiredAmount": 30, "bonusPercent": 100}]},
            {"name": "investment_default_1", "alignment": "neutral", "cost": "100", "bonus": "7", "time": 3,
                "upgradeNameToAutocollect": ["mad_matt"], "ranks": [{"requiredAmount": 25, "timePercent": -99}]}]})");
    }

    static InvestmentManager& investments() { return InvestmentManager::instance(); }
    static UpgradeManager& upgrades() { return UpgradeManager::instance(); }
    static InvestmentBonusStat& Income(std::string_view name) { return *InvestmentManager::GetBonusStat(name); }
    static BigInteger Points() { return ResourceManager::instance().GetResource(ResourceType::POINTS); }
    static void SetPoints(const BigInteger& amount)
    {
        ResourceManager::instance().SetResource(ResourceType::POINTS, amount);
    }

    // A frame goes by, because stats are worked out once in each.
    void Own(std::string_view name, int amount)
    {
        investments().SetInvestmentAmount(name, amount);
        Frames();
        // Whatever the frame above added is wiped, so a test begins at the start of a production
        // cycle.
        investments().GetInvestment(name, true)->productionTime = 0;
    }

    static EffectPtr Apply(std::string_view effectType, std::string_view options, int count = 0)
    {
        // The options are the text of a JSON object, such as {"amount": 5}.
        return EffectManager::instance().ApplyEffect(effectType, Deserialize<Dictionary>(options), "test", count);
    }
};
}
