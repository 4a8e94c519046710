/*
 * Plays two stretches of a career: from choosing a side to an endorsement, and from the first
 * seats to running spells. Bonuses are checked through the income of the first floor, as factors
 * of a base taken earlier. Relaunches in between check that a bonus comes back with the save and
 * is not counted twice.
 */
#include "economy/investments/InvestmentManager.h"
#include "economy/investments/InvestmentStats.h"
#include "engine/time/Random.h"
#include "items/spells/views/SpellGridItem.h"
#include "politics/PoliticsTest.h"

namespace landslide
{
class CareerJourney : public PoliticsTest
{
public:
    // Of the first floor. A frame goes by, because stats are worked out once in each.
    BigInteger Income()
    {
        Frames();
        return InvestmentManager::GetBonusStat("investment_default_1")->statValue();
    }
};

TEST_F(CareerJourney, FromChoosingASideToAnUpgradedPoliticianAndAnEndorsement)
{
    Launch();
    TutorialManager::instance().SkipAllTutorials();
    Tap("candidateNav/button");
    Tap("city_male_card/buttonUseNormal");
    Tap("FancyConfirmDialog/acceptButton");
    ASSERT_TRUE(candidate().HasAlignment("city"));

    for (int level = 1; level <= 2; ++level)
    {
        // Two points are left for the taps to earn, so each election is won from the candidate's
        // button.
        Earn(candidate().GetElectionGoal() - 2);
        for (int tap = 0; tap < 3; ++tap, Frames(2))
            Tap("candidateButton");
        ASSERT_TRUE(PlayUntil([level] { return candidate().GetCandidateLevel() == level; }));
    }
    InvestmentManager::instance().SetInvestmentAmount("investment_default_1", 8);
    // Taken before the box is opened; the factors below all multiply this value.
    const BigInteger base = Income();

    PlayUntil([this] { return IsShown("PoliticianButton"); });
    // Scripted at the last moment, or the candidate's fidgeting would take the numbers.
    Find("PoliticianButton").onPointerUp().Add(this, [] { Random::Script({0, 0, 0, 0}); });
    Tap("PoliticianButton");
    Play(2);
    Tap("GachaBoxRevealDialog/continueButton");
    ASSERT_EQ(Copies("paige_turner"), 4);
    EXPECT_EQ(Income(), base * 3 / 2);

    SetGold(7);
    Tap("politicianPanelCloseButton");
    Tap("PoliticianButton");
    Tap("paige_turner_card/buttonUpgrade");
    Tap("FancyConfirmDialog/acceptButton");
    // The upgrade alone brings twice the base; putting the politician to use then brings three
    // times.
    EXPECT_EQ(Income(), base * 2);
    Tap("paige_turner_card/buttonUse");
    EXPECT_EQ(Income(), base * 3);

    // 5000 followers at 2 percent add 10000 percent, 100 times the income, which makes the factor
    // 101.
    ResourceManager::instance().SetResource(ResourceType::PRESTIGE, 5000);
    Relaunch();
    // Each follower adds 2 percent.
    EXPECT_EQ(Income(), base * 3 * 101);
    Tap("upgradesNav/button");
    Tap("endorsementsButton");
    Tap("family_recipes/skillUpButton");
    EXPECT_EQ(Income(), base * 3 * 101 * 2);

    Relaunch();
    EXPECT_EQ(Income(), base * 3 * 101 * 2);
    EXPECT_EQ(candidate().GetCandidateLevel(), 2);
    Tap("candidateNav/button");
    Play(1);
    EXPECT_TRUE(IsShown("characterParent/paige_turner"));
}

TEST_F(CareerJourney, SpellsAppearWithTheSeatsAndWorkFromTheCandidatesScreen)
{
    LaunchPastOpening();
    Tap("candidateNav/button");
    EXPECT_FALSE(IsShown("SpellGridItem"));
    candidate().GrantLevels(10);
    InvestmentManager::instance().SetInvestmentAmount("investment_default_1", 8);
    Frames(2);
    const auto spells = CandidateDialog::instance->object().GetComponentsInChildren<SpellGridItem>();
    ASSERT_EQ(spells.size(), 2);

    const BigInteger before = Amount("Points");
    Tap(spells[0]->button);
    Play(3);
    const BigInteger taps = UserManager::instance().GetSavedStatGameValue("clicks");
    // About ten taps a second for 3 seconds make 30, with one allowed to be missing; each pays one
    // point here.
    EXPECT_GE(taps, 29);
    EXPECT_EQ(Amount("Points"), before + taps);

    // 400 investments give 100 ^ 0.95 percent.
    InvestmentManager::instance().SetInvestmentAmount("investment_default_2", 392);
    const BigInteger base = Income();
    Tap(spells[1]->button);
    const BigInteger boosted = Income();
    // 100 ^ 0.95 is about 79.43, so the income grows by 79.43 percent: a factor of 1.7943, kept in
    // whole numbers as 17943 / 10000.
    EXPECT_EQ(boosted, base * 17943 / 10000);
    Relaunch();
    EXPECT_EQ(Income(), boosted);
}
}
