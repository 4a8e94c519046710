/*
 * Checks that cards, floors and an ascension gained at home do not change an event's figures, and
 * that the home figures are the same again afterwards. The first test takes text snapshots of the
 * stats and the floors' production intervals, one in each world, and compares later snapshots with
 * them. The others compare one upgrade's price in both worlds, and collect the warnings logged on
 * a visit to an event.
 */
#include "economy/investments/InvestmentManager.h"
#include "economy/stats/GameplayStatManager.h"
#include "economy/stats/StatConstants.h"
#include "items/ItemManager.h"
#include "liveops/EventTest.h"
#include "politics/politicians/PoliticianManager.h"
#include "progression/upgrades/UpgradeManager.h"

#include <map>

namespace landslide
{
// What the main game has earned stays in the main game, and is all there again afterwards.
class EventEconomyTest : public EventTest
{
public:
    using Figures = std::map<std::string, std::string>;

    static Figures MeasureEconomy()
    {
        // Stats and floors share this one map, keyed by name, and are held as text, so a figure
        // matches when it prints the same.
        Figures figures;
        for (const auto& [name, stat] : GameplayStatManager::instance().gameplayStats)
            figures[name] = stat->statValue().ToString();
        const InvestmentManager& investments = InvestmentManager::instance();
        for (const auto& [name, floor] : investments.investmentConfigsByName)
            figures[name] = std::to_string(investments.GetProductionInterval(*floor));
        // Left out of each snapshot, so election funds may differ without failing a comparison.
        figures.erase(StatConstants::STAT_ELECTION_FUNDS);
        return figures;
    }

    static void ExpectEconomy(const Figures& expected, std::string_view when)
    {
        // The fresh snapshot drives the loop. A name that the expected one lacks makes at() throw,
        // which fails the test.
        for (const auto& [name, figure] : MeasureEconomy())
            EXPECT_EQ(figure, expected.at(name)) << name << " " << when;
    }

    static void OwnEveryCard()
    {
        for (const PoliticianPtr& card : PoliticianManager::instance().politicians)
            card->IncAmount();
        PoliticianManager::instance().RefreshPoliticiansEffects();
    }
};

TEST_F(EventEconomyTest, CardsNeitherFollowIntoAnEventNorApplyTwiceAfterIt)
{
    // Measured before any card is owned, so these are the figures that cards from home must leave
    // as they are.
    BeginCampaign(1);
    const Figures event = MeasureEconomy();
    Leave();

    for (const std::string& floor : InvestmentManager::instance().GetAllInvestmentNames())
        InvestmentManager::instance().SetInvestmentAmount(floor, 1);
    OwnEveryCard();
    Settle();
    const Figures home = MeasureEconomy();

    Enter();
    ExpectEconomy(event, "in the event");
    Leave();
    ExpectEconomy(home, "after the event");
    GameManager::Run(&GameManager::SoftRestart, false);
    Settle();
    WaitUntilReady();
    ExpectEconomy(home, "after a restart");
}

TEST_F(EventEconomyTest, AnAscensionRaisesUpgradePricesOnlyInTheMainGame)
{
    // The event worlds' files get the multiplier too, so an unraised price there cannot come from
    // its absence. The edits precede the launch.
    for (const char* file : {"upgrades", "user_events/upgrades_cove", "user_events/upgrades_moon"})
        EditContent(fmt::format("data/config/{}.json", file),
                    [](Json& config) { config.as_object()["postAscensionCostMultiplier"] = "3"; });
    UpgradeItemConfig upgrade;
    upgrade.cost.emplace()[ResourceType::POINTS] = 10;

    LaunchUnlocked();
    UserManager::instance().ModifySavedStat(StatConstants::STAT_ASCEND, 1);
    // One ascension at a multiplier of 3 takes the base cost of 10 to 30.
    EXPECT_EQ(upgrade.adjustedCost().ValueOr(ResourceType::POINTS), 30);
    Enter();
    EXPECT_EQ(upgrade.adjustedCost().ValueOr(ResourceType::POINTS), 10);
}

// An effect comes off the stats that it went on; those built anew for the other world never held it.
TEST_F(EventEconomyTest, AWorldIsEnteredAndLeftWithAClearLog)
{
    LaunchUnlocked();
    ItemManager::instance().AddItem("badge_cove");
    OwnEveryCard();
    Settle();
    std::vector<std::string> warnings;
    Trackable listener;
    // Listening starts only once the cards are owned and settled, so what the launch logs is not
    // counted.
    Log::MessageLogged().Add(&listener,
                             [&](const LogEntry& entry)
                             {
                                 // The remote error log's address belongs to a deployment, and the tests have none.
                                 if (entry.type == LogType::Warning && !Strings::Contains(entry.message, "Loggly"))
                                     warnings.push_back(entry.message);
                             });
    Enter();
    ChooseCandidate();
    UpgradeManager::instance().ApplyUpgrade("party_plank");
    Settle();
    Leave();
    EXPECT_THAT(warnings, testing::IsEmpty());
}
}
