/*
 * Checks how a follower count turns into endorsement points, and how those points are spent on
 * skills and handed back. The EndorsementTest cases run on a tree of two skills set by their
 * fixture and call the manager directly, while the EndorsementScreens cases set no content of
 * their own and work by taps and the texts on screen. Both kinds get their points through
 * PointsFor(), which has to come before a skill is bought.
 */
#include "economy/investments/InvestmentManager.h"
#include "economy/resources/ResourceManager.h"
#include "economy/stats/GameplayStatManager.h"
#include "politics/endorsements/EndorsementManager.h"
#include "support/GameTest.h"

namespace landslide
{
namespace
{
EndorsementManager& Endorsements()
{
    return EndorsementManager::instance();
}

// The count replaces the old one instead of adding to it, and the manager is told of the change by
// hand, so that totalPoints is up to date when it is read.
int PointsFor(int followers)
{
    ResourceManager::instance().SetResource(ResourceType::PRESTIGE, followers);
    Endorsements().OnPrestigeCurrencyChanged();
    return Endorsements().totalPoints;
}

class EndorsementTest : public GameTest
{
public:
    EndorsementTest()
    {
        SetContent("data/config/endorsements.json", R"({"pointsBase": "100", "pointsGrowth": "655350", "pointsMax": 7,
            "endorsements": [{"name": "labor", "skills": [
            {"name": "sign_up_sheet", "type": "basic", "levels": [1, 2, 3], "effectType": "EndorsementAddGameplayStat",
             "effectOptions": {"stat": "staffers", "bonus": 2}},
            {"name": "solidarity", "type": "super", "levels": [1], "effectType": "EndorsementAddGameplayStat",
             "prereqs": [{"type": "endorsementAmount", "string": "labor", "int": 2}],
             "effectOptions": {"stat": "staffers", "bonus": 100}}]}]})");
        LaunchPastOpening();
    }

    // The result is dereferenced unchecked, so the name must be one that the loaded config holds.
    static const EndorsementSkillConfig& Skill(std::string_view name)
    {
        return *Endorsements().GetEndorsementSkillConfig(name);
    }

    static BigInteger Staffers() { return GameplayStatManager::instance().GetGameplayStatValue("staffers"); }
};

TEST_F(EndorsementTest, PointsComeAtGrowingThresholdsUpToTheCap)
{
    // One follower decides the fourth point: 811 give three, 812 give four. A million still gives
    // 7, the pointsMax of the fixture. Only the first row names std::pair, which fixes the type
    // that the braces after it take.
    for (const auto& [followers, points] : {std::pair(99, 0), {100, 1}, {811, 3}, {812, 4}, {1'000'000, 7}})
        EXPECT_EQ(PointsFor(followers), points) << followers;
}

TEST_F(EndorsementTest, SkillsBindPointsOutlastARelaunchAndCanBeTakenBack)
{
    PointsFor(812);
    const BigInteger before = Staffers();
    // Four points are free and solidarity costs 1, so it is the prereq on labor that refuses it,
    // not the price.
    EXPECT_FALSE(Endorsements().CanSkillUpEndorsementSkill(Skill("solidarity")));
    // The order matters: two levels of sign_up_sheet, at 1 and 2 points, open solidarity, whose 1
    // point uses up the last of the four.
    for (const char* skill : {"sign_up_sheet", "sign_up_sheet", "solidarity"})
        EXPECT_TRUE(Endorsements().SkillUpEndorsementSkill(Skill(skill)));
    EXPECT_FALSE(Endorsements().CanSkillUpAnyEndorsement());
    EXPECT_EQ(Endorsements().GetEndorsementSkillResetBlockers(Skill("sign_up_sheet")).size(), 1U);

    Relaunch();
    // Two levels at +2 each and the +100 of solidarity make 104.
    EXPECT_EQ(Staffers(), before + 104);
    EXPECT_EQ(Endorsements().GetAvailablePoints(), 0);

    // Taking back everything at once works although sign_up_sheet alone was blocked by solidarity
    // a moment ago.
    Endorsements().ReclaimAllEndorsementSkills();
    EXPECT_EQ(Staffers(), before);
    EXPECT_EQ(Endorsements().GetAvailablePoints(), 4);
}

IN_BOTH_LAYOUTS(EndorsementScreens);

TEST_P(EndorsementScreens, SkillsAreBoughtAndReturnedByTaps)
{
    LaunchPastOpening();
    PointsFor(5000);
    Relaunch();
    Tap("upgradesNav");
    Tap("endorsementsButton");
    Tap("family_recipes/skillUpButton");
    Play(1);
    Screenshot("endorsements");
    EXPECT_EQ(TextOf("family_recipes/skillLevel"), "1/5");

    Tap("modeButton");
    Tap("family_recipes/resetButton");
    Tap("modeButton");
    EXPECT_EQ(Endorsements().spentPoints, 0);
}
}

// A skill that follows a count tells, before it is bought, what it would give, and only once bought what it gives now.
TEST_P(EndorsementScreens, ASkillSaysNowOnlyOfWhatItGives)
{
    LaunchPastOpening();
    PointsFor(5000);
    InvestmentManager::instance().SetInvestmentAmount("investment_default_2", 50);
    Relaunch();
    Tap("upgradesNav");
    Tap("endorsementsButton");
    for (int level = 0; level < 3; ++level)
        Tap("sign_up_sheet/skillUpButton");
    Play(1);
    Screenshot("endorsements-unbought");
    EXPECT_THAT(TextOf("buddy_system/skillDesc"),
                testing::AllOf(testing::HasSubstr("would give +2)"), testing::Not(testing::HasSubstr("now"))));
    Tap("buddy_system/skillUpButton");
    Play(1);
    EXPECT_THAT(TextOf("buddy_system/skillDesc"), testing::HasSubstr("(now +2)"));
    EXPECT_THAT(TextOf("free_doughnuts/skillDesc"), testing::HasSubstr("(now +0%)"));
}
}
