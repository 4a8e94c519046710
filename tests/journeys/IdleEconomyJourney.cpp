/*
 * Plays the first floor from its first purchase to its first rank and two upgrades, then quits and
 * returns three hours later. The points paid on return are worked out afresh from the
 * configuration and compared with the purse and with the text on the screen. A listener catches
 * the seconds owed during the launch.
 */
#include "bignum/BigIntegerUtil.h"
#include "core/time/TimeManager.h"
#include "economy/idle/IdleManager.h"
#include "economy/investments/InvestmentManager.h"
#include "economy/investments/views/InvestmentGridItem.h"
#include "economy/investments/views/InvestmentsDialog.h"
#include "economy/resources/ResourceManager.h"
#include "progression/upgrades/UpgradeManager.h"
#include "support/GameTest.h"

namespace landslide
{
namespace
{
const std::string BAKE_SALE = "investment_default_1";

struct IdleEconomyJourney : GameTest
{
    static InvestmentManager& investments() { return InvestmentManager::instance(); }
    static BigInteger Points() { return ResourceManager::instance().GetResource(ResourceType::POINTS); }

    void BuyAndCollectByHandUpTo(int units)
    {
        const InvestmentGridItem& floor = *InvestmentsDialog::instance->GetInvestmentGridItem(BAKE_SALE);
        // Ends on a failure too, or a floor that never becomes ready would keep the loop going.
        while (investments().GetInvestmentAmount(BAKE_SALE) < units && !HasFailure())
        {
            PlayUntil([&] { return floor.IsBuyButtonInteractable() || floor.readyToCollect; });
            // Buying goes first; the tap collects only when no unit can be bought.
            Tap(floor.IsBuyButtonInteractable() ? Widget(floor.buyButton) : floor.tapToCollect);
            Frames();
        }
    }

    void BuyUpgrade(const std::string& name)
    {
        const UpgradeManager& upgrades = UpgradeManager::instance();
        // Waits at most 300 seconds of play; if the price is still out of reach, the assertion
        // below ends the helper.
        for (int second = 0; second < 300 && !upgrades.CanAfford(*upgrades.GetUpgradeItemConfig(name)); ++second)
            Play(1, 0.5);
        Tap(name + "/buyButton");
        ASSERT_TRUE(upgrades.HasCompletedUpgrade(name));
    }
};

TEST_F(IdleEconomyJourney, FromTheFirstCupcakeToThreeHoursAway)
{
    constexpr int AWAY = 3 * 3600;
    const std::string sprinkles = BAKE_SALE + "_upgrade_1";
    LaunchPastOpening();
    // A copy, since it is read again after the game has quit and launched anew.
    const InvestmentItemConfig floor = *investments().GetInvestmentConfig(BAKE_SALE);
    const int units = floor.ranks[0].requiredAmount;
    const int percent =
        FromJson<int>(UpgradeManager::instance().GetUpgradeItemConfig(sprinkles)->effectOptions.at("percent"));

    Tap("lobbiesNav");
    Tap(BAKE_SALE + "/buyPoster");
    EXPECT_EQ(Points(), 0);
    BuyAndCollectByHandUpTo(units);
    EXPECT_EQ(investments().GetCurrentRank(BAKE_SALE), 1);
    EXPECT_EQ(Find(BAKE_SALE + "/backgroundImage").As<Image>().sprite().name, floor.ranks[1].background_sprite);

    Tap("upgradesNav");
    BuyUpgrade("mad_matt");
    BuyUpgrade(sprinkles);
    Tap("lobbiesNav");
    Play(1);
    EXPECT_TRUE(IsShown(BAKE_SALE + "/mad_matt_template"));
    const BigInteger saved = Points();
    Quit();

    std::optional<float> secondsOwed;
    IdleManager::Events::OnProcessOfflineExecuted.Add(
        this,
        [&]
        {
            // The time since the last idle mark, plus what the current cycle had already run.
            secondsOwed = float(ServerTime() - IdleManager::instance().GetLastIdleTime()) +
                          investments().GetInvestmentProductionTime(BAKE_SALE);
        });
    date += AWAY;
    BeginLaunch();
    ASSERT_TRUE(PlayUntil([&] { return secondsOwed.has_value(); }, 60));
    EXPECT_NEAR(*secondsOwed, AWAY, 60);

    const float cycle = floor.time * (100 + floor.ranks[0].timePercent) / 100;
    // Only whole cycles pay: with a cycle of 4 seconds, 10803 seconds owed would give 2700 cycles,
    // and the last 3 seconds nothing yet.
    const BigInteger earned = floor.bonus * units * (100 + percent) / 100 * int(*secondsOwed / cycle);
    EXPECT_EQ(Points(), saved + earned);
    Frames(2);
    EXPECT_THAT(TextsIn(Find("popups")) + TextsIn(Find("panels")),
                testing::HasSubstr(BigIntegerUtil::Abbreviate(earned)));
}
}
}
