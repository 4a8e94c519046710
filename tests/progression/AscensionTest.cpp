/*
 * Plays an ascension and the recording of achievements through in a launched game, driven by taps
 * and by calls on the managers. The ascension case runs in both layouts on a small config of its
 * own, then kills and relaunches the game so that its results come from the save. The achievement
 * cases follow a milestone from its notification to the save that sends it, and the button that
 * stops and resumes recording.
 */
#include "core/storage/LocalStorage.h"
#include "economy/investments/InvestmentManager.h"
#include "economy/resources/ResourceManager.h"
#include "politics/candidate/CandidateManager.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/ascension/AscensionManager.h"
#include "session/SessionManager.h"
#include "support/GameTest.h"

namespace landslide
{
namespace
{
class AscensionScreens : public LayoutTest
{
public:
    AscensionScreens()
    {
        // The content is replaced before the launch, so the session starts with these numbers.
        SetContent("data/config/ascension.json", R"({"minEnableLevel": 2, "minUnlockLevel": 4,
            "firstTimeResourceBonusMultiplier": 10, "requiredLevelBase": 6, "requiredLevelGrowth": 25,
            "resourceTypesToReset": ["Points", "Prestige"]})");
        LaunchPastOpening();
    }

    static BigInteger Owned(std::string_view type) { return ResourceManager::instance().GetResource(type); }
};
INSTANTIATE_IN_BOTH_LAYOUTS(AscensionScreens);

TEST_P(AscensionScreens, TheFirstAscensionPaysItsBonusAndStartsTheCareerAgain)
{
    EXPECT_FALSE(AscensionManager::instance().IsEnabled());
    // Seven levels exceed both the unlock level of 4 and the required level of 6. The balances set
    // next show what the reset takes: Prestige is in the list of types to reset, the premium
    // resource is not.
    CandidateManager::instance().GrantLevels(7);
    ResourceManager::instance().SetResource(ResourceType::PRESTIGE, 500);
    ResourceManager::instance().SetResource(ResourceType::PREMIUM, 77);
    InvestmentManager::instance().SetInvestmentAmount("investment_default_1", 30);

    Tap("moreNav");
    Tap("ascendButton");
    Play(1);
    Screenshot("ascension");
    Tap("AscensionDialog/ascendButton");
    Play(1);
    Screenshot("ascension-confirm");
    Tap("AscensionConfirmDialog/confirmButton");
    WaitUntilReady();
    EXPECT_FALSE(ResourceManager::instance().generatedResourceTypes.empty());

    // After the kill the checks below depend on what was saved, not on values still held in
    // memory.
    Kill();
    LaunchPastOpening();
    const AscensionManager& ascension = AscensionManager::instance();
    EXPECT_EQ(ascension.GetAscensionLevel(), 1);
    EXPECT_FALSE(ascension.CanAscend());
    // The growth of 25 does not show yet: after one ascension the requirement is still the base of
    // 6.
    EXPECT_EQ(ascension.GetRequiredMaxProgressionLevelToAscend(), 6);
    EXPECT_EQ(Owned(ResourceType::ASCENSION_TIER_1), 30);
    EXPECT_EQ(Owned(ResourceType::PRESTIGE), 0);
    EXPECT_EQ(Owned(ResourceType::PREMIUM), 77);
    EXPECT_EQ(InvestmentManager::instance().GetInvestmentAmount("investment_default_1"), 0);

    // The card and its help name the same level: the one in force for the next ascension.
    Tap("moreNav");
    Play(1.5);
    EXPECT_EQ(TextOf("MoreDialog/ascendInfo"), "Reach level <b>6</b> to enter the history books.");
    Tap("MoreDialog/ascension/info");
    Play(1);
    EXPECT_EQ(TextOf("GameHelpDialog/hintLabel"), "Reach level 6 to become a legend.");
    Screenshot("ascension-help-after-an-ascension");
    Tap("GameHelpDialog/closeButton");
    Tap("lobbiesNav");
    Play(1.5);

    // Collecting adds to what is owned: 30 from the ascension and 12 generated make 42.
    ResourceManager::instance().SetGeneratedResourceAmount(ResourceType::ASCENSION_TIER_1, 12);
    Tap("GeneratedResourceButton");
    Play(1);
    Screenshot("ascension-resources");
    Tap("AscensionResourceDialog/collectButton");
    EXPECT_EQ(Owned(ResourceType::ASCENSION_TIER_1), 42);
}

using AchievementTest = GameTest;

TEST_F(AchievementTest, AMilestoneCountsOnlyWhenItIsHitExactly)
{
    LaunchPastOpening();
    // An id with nothing stored reads as 0, which counts as not sent.
    const auto sent = [](const char* name)
    { return LocalStorage::Get(AchievementManager::GetAchievementId(name), 0) != 0; };
    AchievementManager::instance().NotifyCandidateLevelChanged(20);
    // The jump from 20 to 51 passes over the levels between, and "potus" must still be unsent
    // after the save.
    AchievementManager::instance().NotifyCandidateLevelChanged(51);
    // Sent with the save that keeps them.
    EXPECT_FALSE(sent("electable"));
    SessionManager::instance().SaveUserImmediately();
    PlayUntil([] { return !SessionManager::instance().savingUser(); });
    EXPECT_TRUE(sent("pick_a_side"));
    EXPECT_TRUE(sent("electable"));
    EXPECT_FALSE(sent("potus"));

    Tap("moreNav");
    Tap("gameCenterAchievementsButton");
    Play(1);
    Screenshot("achievements");
}

// The button names what a tap will do, and turns recording off and on again.
TEST_F(AchievementTest, TheGamesServiceButtonSaysWhatItDoes)
{
    LaunchPastOpening();
    Tap("moreNav");
    Play(1);
    EXPECT_EQ(TextOf("googleGameCenterText"), "Stop achievements");
    Screenshot("more-achievements-on");
    Tap("googleGameCenterButton");
    Screenshot("achievements-stop");
    Tap("FancyConfirmDialog/acceptButton");
    EXPECT_FALSE(IsShown("gameCenterAchievementsButton"));
    EXPECT_EQ(TextOf("googleGameCenterText"), "Record achievements");

    // Stopping needs a confirmation, but recording resumes at this tap, with no dialog to accept.
    Tap("googleGameCenterButton");
    EXPECT_TRUE(IsShown("gameCenterAchievementsButton"));
    EXPECT_EQ(TextOf("googleGameCenterText"), "Stop achievements");
}
}
}
