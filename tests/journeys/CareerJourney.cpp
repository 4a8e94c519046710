#include "economy/investments/InvestmentManager.h"
#include "economy/investments/InvestmentStats.h"
#include "engine/time/Random.h"
#include "politics/PoliticsTest.h"

namespace landslide
{
using CareerJourney = PoliticsTest;

TEST_F(CareerJourney, FromChoosingASideToRunningAnUpgradedPolitician)
{
    const auto income = [this]
    {
        Frames();
        return InvestmentManager::GetBonusStat("investment_default_1")->statValue();
    };
    Launch();
    TutorialManager::instance().SkipAllTutorials();
    Tap("candidateNav/button");
    Tap("city_male_card/buttonUseNormal");
    Tap("FancyConfirmDialog/acceptButton");
    ASSERT_TRUE(candidate().HasAlignment("city"));

    for (int level = 1; level <= 2; ++level)
    {
        Earn(candidate().GetElectionGoal() - 2);
        for (int tap = 0; tap < 3; ++tap, Frames(2))
            Tap("candidateButton");
        ASSERT_TRUE(PlayUntil([level] { return candidate().GetCandidateLevel() == level; }));
    }
    InvestmentManager::instance().SetInvestmentAmount("investment_default_1", 8);
    const BigInteger base = income();

    // Drawn at once, before the candidate's fidgeting takes any of the numbers.
    Play(1.1);
    Find("PoliticianButton").onPointerUp().Add(this, [] { Random::Script({0, 0, 0, 0}); });
    Tap("PoliticianButton");
    Play(2);
    Tap("GachaBoxRevealDialog/continueButton");
    ASSERT_EQ(Copies("paige_turner"), 4);
    EXPECT_EQ(income(), base * 3 / 2);

    SetGold(7);
    Tap("politicianPanelCloseButton");
    Tap("PoliticianButton");
    Tap("paige_turner_card/buttonUpgrade");
    Tap("FancyConfirmDialog/acceptButton");
    EXPECT_EQ(income(), base * 2);
    Tap("paige_turner_card/buttonUse");
    EXPECT_EQ(income(), base * 3);

    Relaunch();
    EXPECT_EQ(income(), base * 3);
    EXPECT_EQ(candidate().GetCandidateLevel(), 2);
    Tap("candidateNav/button");
    Play(1);
    EXPECT_TRUE(IsShown("characterParent/paige_turner"));
}
}
