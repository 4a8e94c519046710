/*
 * Exercises buying upgrades and the page that lists them, on a configuration of five upgrades and
 * a purse of 100 Points. The tests go through the upgrade manager for prices, purchases and
 * effects, and through the page for rows, buttons and the tab's dot. The prices are picked around
 * the purse: three upgrades can be afforded one at a time but not together, and two are out of
 * reach.
 */
#include "economy/BuildingTest.h"
#include "engine/input/Automation.h"
#include "progression/upgrades/views/UpgradeGridItem.h"
#include "progression/upgrades/views/UpgradesDialog.h"
#include "session/user/UserManager.h"

namespace landslide
{
namespace
{
using testing::ElementsAre;

struct UpgradeTest : BuildingTest
{
    void SetUp() override
    {
        SetContent("data/config/upgrades.json",
                   R"({"postAscensionCostMultiplier": "3", "upgrades": ["first", "second"]})");
        SetContent("data/config/upgrades/first.json", R"([
            {"name": "balloon_drop", "cost": {"Points": "50"}, "effectType": "MultiplyAlignmentInvestmentBonus",
                "effectOptions": {"alignment": "all", "percent": 100}},
            {"name": "campaign_bus", "cost": {"Points": "30"}, "effectType": "AddStaffers"},
            {"name": "catchy_slogan", "cost": {"Points": "40"}, "effectType": "AddStaffers"},
            {"name": "gilded_gloves", "cost": {"Premium": "45", "Points": "5000"}, "effectType": "AddStaffers"},
            {"name": "mad_matt", "type": "InfluencerGridItem", "cost": {"Points": "900"}, "effectType": "Influencer",
                "prereqs": [{"type": "investmentAmount", "investment": "investment_default_1", "int": 1}]}])");
        // Repeats a name from the first list. The earlier entry wins and the repeat is logged
        // once, so the bus costs 30 and not 1.
        SetContent("data/config/upgrades/second.json", R"([{"name": "campaign_bus", "cost": {"Points": "1"}}])");
        LaunchPastOpening();
        SetPoints(100);
    }

    static UpgradesDialog& page() { return *UpgradesDialog::instance; }

    // Names the rows in the order in which they stand in the grid, so comparing the result checks
    // the sorting as well as the contents.
    static std::vector<std::string> Rows()
    {
        std::vector<std::string> names;
        for (const auto* row : page().upgradesGridLayout->GetComponentsInChildren<UpgradeGridItem>())
            names.push_back(row->upgradeConfig->name);
        return names;
    }
};

TEST_F(UpgradeTest, APurchaseNeedsEveryResourceAndHappensOnce)
{
    ResourceManager& resources = ResourceManager::instance();
    resources.SetResource(ResourceType::PREMIUM, 50);
    ExpectError("not enough resources for gilded_gloves.");
    // There is Premium enough but only 100 of the 5000 Points. The refusal must not take the
    // Premium either: after the real purchase 50 - 45 = 5 is left, which shows that it was charged
    // once.
    EXPECT_FALSE(upgrades().PurchaseUpgrade("gilded_gloves"));
    SetPoints(5001);
    EXPECT_TRUE(upgrades().PurchaseUpgrade("gilded_gloves"));
    EXPECT_EQ(Points(), 1);
    EXPECT_EQ(resources.GetResource(ResourceType::PREMIUM), 5);
    ExpectError("upgrade gilded_gloves already purchased.");
    EXPECT_FALSE(upgrades().PurchaseUpgrade("gilded_gloves"));
    EXPECT_EQ(CountLogged("Duplicate upgrade campaign_bus"), 1);
}

TEST_F(UpgradeTest, ABoughtEffectIsInForceOnceAfterEveryKindOfRestart)
{
    Own(MILL, 1);
    upgrades().PurchaseUpgrade("balloon_drop");
    GameManager::instance().StartTask(GameManager::instance().SoftRestart(false));
    Frames();
    WaitUntilReady();
    // The 100 percent bonus reads as 200. An effect lost in the restart would give less and one
    // applied twice would give more; the purchase count of 1 shows that bringing the effect back
    // is no new purchase.
    EXPECT_EQ(Income(MILL).statValue(), 200);
    Relaunch();
    EXPECT_EQ(Income(MILL).statValue(), 200);
    EXPECT_EQ(UserManager::instance().GetSavedStatAllValue("upgrades_purchased"), 1);
}

TEST_F(UpgradeTest, PricesRiseWithTheFirstAscension)
{
    const UpgradeItemConfig& bus = *upgrades().GetUpgradeItemConfig("campaign_bus");
    EXPECT_EQ(bus.adjustedCost().at("Points"), 30);
    UserManager::instance().ModifySavedStat("ascend", 1);
    // The same config reference now answers 30 * 3 = 90, so the price is worked out when asked
    // for, not fixed at launch.
    EXPECT_EQ(bus.adjustedCost().at("Points"), 90);
}

TEST_F(UpgradeTest, TheTabsDotShowsUntilThePlayerHasLooked)
{
    const auto hasDot = [this] { return IsShown("upgradesNav/RedDot"); };
    PlayUntil(hasDot, 6);
    Tap("upgradesNav");
    PlayUntil([&] { return !hasDot(); }, 6);
}

// Rows out of sight wait for the purse; as the page comes back, not one frame shows an old buy button.
TEST_F(UpgradeTest, ARowFollowsThePurseInTheFrameThatBringsItsPageIntoView)
{
    const Button buy = page().GetUpgradeGridItem("campaign_bus")->buyButton;
    SetPoints(0);
    Tap("upgradesNav/button");
    ASSERT_TRUE(PlayUntil([&] { return Automation::IsDrawn(buy) && !buy.IsInteractable(); }, 2));
    Tap("lobbiesNav/button");
    ASSERT_TRUE(PlayUntil([&] { return !Automation::IsDrawn(buy); }, 2));
    SetPoints(100);
    Tap("upgradesNav/button");
    // Playing stops at the first frame that draws the button, and the next line looks without
    // playing another. The Points changed while the page was hidden, so a row that caught up a
    // frame late would fail here.
    ASSERT_TRUE(PlayUntil([&] { return Automation::IsDrawn(buy); }, 2));
    EXPECT_TRUE(buy.IsInteractable());
}

TEST_F(UpgradeTest, AnUnlockedUpgradeGetsARowAndBuyAllPassesOverADearInfluencer)
{
    Own(STALL, 1);
    Play(2.5);
    EXPECT_THAT(Rows(), ElementsAre("mad_matt", "campaign_bus", "catchy_slogan", "balloon_drop", "gilded_gloves"));
    // Buys the bus for 30 and the slogan for 40, which leaves 30, too little for the balloons at
    // 50. The influencer at 900 stands first in the grid, so a run that stopped at the first row
    // it couldn't afford would buy nothing.
    page().OnPurchaseAllAvailableUpgradesClick();
    EXPECT_THAT(upgrades().appliedUpgrades, ElementsAre("campaign_bus", "catchy_slogan"));
    EXPECT_EQ(Points(), 30);
    Play(2.5);
    EXPECT_THAT(Rows(), ElementsAre("mad_matt", "gilded_gloves", "balloon_drop"));
}
}
}
