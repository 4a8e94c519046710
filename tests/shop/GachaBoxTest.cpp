/*
 * Exercises the limited and unlimited gacha boxes through a running game, from direct pulls to the
 * reveal dialog. A test sets the Premium balance, pulls with scripted random draws, then compares
 * the copies owned, the balance and the pulls left. The main box holds ten items, six common,
 * three rare and one legendary, at 10 Premium a pull, and pays a prize of 10 Premium once emptied.
 * Some tests relaunch the game to show that the result was saved.
 */
#include "engine/time/Random.h"
#include "politics/PoliticsTest.h"
#include "rules/rewards/RewardHelper.h"
#include "shop/boxes/views/GachaBoxRevealDialog.h"

namespace landslide
{
class GachaBoxTest : public PoliticsTest
{
public:
    static constexpr const char* BOX = "founders_box";

    GachaBoxTest() { LaunchPastOpening(); }

    // The draws are scripted before the pull that uses them. A draw d over n remaining units picks
    // unit floor(d * n), counted from zero with commons first. Tests that empty the box can leave
    // the draws out, since the final cards are then the same in any order.
    static void Pull(std::string_view box, int pulls, const std::vector<float>& draws = {}, bool nonCommon = false)
    {
        Random::Script(draws);
        boxes().PullGachaBox(boxes().GetGachaBoxConfig(box), pulls, false, nonCommon);
    }

    // Common, rare, legendary.
    static std::vector<int> Cards() { return {Copies("paige_turner"), Copies("otto_complete"), Copies("rhoda_bull")}; }
};

TEST_F(GachaBoxTest, DrawsAreWeightedByWhatIsLeft)
{
    SetGold(100);
    // Unit 9 of 10 is the legendary one; of the 9 that remain, unit 8 is rare and unit 5 of the next 8 is common.
    Pull(BOX, 3, {0.95f, 0.95f, 0.7f});
    EXPECT_EQ(Cards(), (std::vector{1, 1, 1}));
    EXPECT_EQ(Amount("Premium"), 70);
    Relaunch();
    EXPECT_EQ(boxes().GetPullsLeft(BOX), 7);
}

TEST_F(GachaBoxTest, ARunOfCommonsForcesAnEvenChoiceAmongTheBetterItems)
{
    SetGold(100);
    // Three commons in a row trigger the forced pull. Its 0.55 over two candidates gives 1.1, so
    // index 1, the legendary; weighted by the four units left it would give 2.2, a rare. The last
    // 0 draws a common again, so the run restarts at 1.
    Pull(BOX, 5, {0, 0, 0, 0.55f, 0});
    EXPECT_EQ(Cards(), (std::vector{4, 0, 1}));
    EXPECT_EQ(boxes().GetConsecutiveCommonPulls(BOX), 1);
    Pull(BOX, 1, {0}, true);
    EXPECT_EQ(Cards(), (std::vector{4, 1, 1}));
}

TEST_F(GachaBoxTest, ThePriceIsTestedForWhatIsAskedAndChargedForWhatIsTaken)
{
    // Twelve pulls are priced at 120, so 119 is refused outright, although the ten that remain
    // would cost only 100.
    SetGold(119);
    Pull(BOX, 12);
    EXPECT_EQ(boxes().GetPullsLeft(BOX), 10);

    SetGold(120);
    Pull(BOX, 12);
    EXPECT_EQ(Cards(), (std::vector{6, 3, 1}));
    EXPECT_TRUE(boxes().IsGachaBoxCompleted(BOX));
    EXPECT_EQ(Amount("Premium"), 120 - 100 + 10);
    // An emptied box neither charges nor pays its prize again, so the balance stays at 30.
    Pull(BOX, 1);
    EXPECT_EQ(Amount("Premium"), 30);
    EXPECT_FALSE(boxes().ShouldRedDot(boxes().GetGachaBoxConfig(BOX)));
}

// A count at the top of its range stays there: wrapped below zero, it would have every later save refused.
TEST_F(GachaBoxTest, ACountAtTheTopOfItsRangeStaysThereAndTheBoxSavesAgain)
{
    constexpr int MOST = std::numeric_limits<int>::max();
    SetGold(100);
    GachaBoxModel& saved = *boxes().GetGachaBox(BOX);
    saved.pulledItemsRewardCount = saved.pulledResourcesRewardCount = MOST;
    Pull(BOX, 3, {0, 0, 0});
    EXPECT_EQ(boxes().GetGachaBox(BOX)->pulledItemsRewardCount, MOST);
    Relaunch();
    EXPECT_EQ(boxes().GetGachaBox(BOX)->pulledItemsRewardCount, MOST);
    // Seven left after the relaunch proves that the save made after the three pulls was accepted.
    EXPECT_EQ(boxes().GetPullsLeft(BOX), 7);
}

TEST_F(GachaBoxTest, AnUnlimitedBoxNeverRunsDry)
{
    Pull("politician_box_common", 15, std::vector(15, 0.999f));
    EXPECT_EQ(Cards(), (std::vector{0, 0, 15}));
    EXPECT_FALSE(boxes().IsGachaBoxCompleted("politician_box_common"));
}

TEST_F(GachaBoxTest, ABoxEmptiedThroughAnotherStillOwesItsPrize)
{
    SetGold(0);
    // Both boxes draw on the same items, so this empties the main box without paying its prize,
    // which is then claimed exactly once.
    Pull("politician_box_rare", 10);
    const GachaBoxConfig* box = boxes().GetGachaBoxConfig(BOX);
    EXPECT_EQ(boxes().GetPullsLeft(BOX), 0);
    EXPECT_TRUE(boxes().ShouldRedDot(box));
    EXPECT_TRUE(boxes().TryProcessCompletionReward(*box));
    EXPECT_FALSE(boxes().TryProcessCompletionReward(*box));
    EXPECT_EQ(Amount("Premium"), 10);
}

TEST_F(GachaBoxTest, WhatARarityLacksIsAskedOfTheNextAndFinallyPaid)
{
    SetGold(0);
    // Twelve cards are asked of a box of ten. The two that no rarity can supply pay 3 Epic each,
    // and emptying the box this way pays the prize without a separate claim.
    RewardHelper::ApplyReward(
        {RewardType::ItemFromGachaBoxByRarity,
         {{"string", BOX}, {"Legendary", 5}, {"Common", 7}, {"resourceType", "Epic"}, {"int", 3}}});
    EXPECT_EQ(Cards(), (std::vector{6, 3, 1}));
    EXPECT_EQ(Amount("Epic"), 2 * 3);
    EXPECT_EQ(Amount("Premium"), 10);
}

TEST_F(GachaBoxTest, AVideoBuysABetterPullAtTheUsualPriceOnceInAWhile)
{
    const GachaBoxConfig* box = boxes().GetGachaBoxConfig(BOX);
    SetGold(9);
    EXPECT_FALSE(boxes().CanTriggerFreePullAd(box));
    SetGold(30);
    Tap("GachaBoxButton");
    Tap("GachaBoxDialog/watchAndPullButton");
    PlayUntil([this] { return IsShown("GachaBoxRevealDialog"); });
    EXPECT_EQ(Copies("otto_complete") + Copies("rhoda_bull"), 1);
    EXPECT_EQ(Amount("Premium"), 20);
    // The 20 Premium left would still cover the price, so it is the cooldown that refuses here.
    EXPECT_FALSE(boxes().CanTriggerFreePullAd(box));
    Relaunch(boxes().GetFreePullAdsCooldown(BOX) + 5);
    EXPECT_TRUE(boxes().CanTriggerFreePullAd(boxes().GetGachaBoxConfig(BOX)));
}

TEST_F(GachaBoxTest, TheMaximumPullIsWhatIsLeftHoweverRichThePlayer)
{
    // The balance is far beyond the range of an int, so the pull count must be capped by the ten
    // items left before it is narrowed.
    ResourceManager::instance().SetResource("Premium", BigInteger("1e30"));
    Tap("GachaBoxButton");
    for (int tap = 0; tap < 3; ++tap)
        Tap("GachaBoxDialog/pullAmountButton");
    Frames(2);
    Tap("GachaBoxDialog/pullButton");
    PlayUntil([this] { return IsShown("GachaBoxRevealDialog/prize"); });
    auto& reveal = *Find("GachaBoxRevealDialog").GetComponent<GachaBoxRevealDialog>();
    std::vector<std::string> tiles;
    for (const auto* tile : reveal.object().GetComponentsInChildren<GachaBoxRevealGridItem>())
        tiles.push_back(tile->object().name() + tile->labelText());
    EXPECT_EQ(tiles, (std::vector<std::string>{"rhoda_bullX1", "otto_completeX3", "paige_turnerX6", "prizeX1"}));

    // The first press only skips the wait.
    Tap("GachaBoxRevealDialog/continueButton");
    Frames(2);
    EXPECT_EQ(reveal.state(), GachaBoxRevealDialog::RevealState::RevealDone);
    Tap("GachaBoxRevealDialog/continueButton");
    Tap("GachaBoxDialog/viewLootBoxButton");
}
}
