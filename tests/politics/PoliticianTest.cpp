/*
 * Tests the cards of the Team: which of them strengthen the player, what a level costs, when pulls
 * are owed and what the texts say. Most cases start from the small career of PoliticsTest, open
 * the Team with Unlock() and then read a card's effect through StrengthOf(). The bonus text cases
 * at the end need no running game, since they build a card from JSON and format it.
 */
#include "core/localization/LocalizationManager.h"
#include "economy/effects/BaseEffect.h"
#include "economy/effects/EffectManager.h"
#include "engine/time/Random.h"
#include "politics/PoliticsTest.h"
#include "politics/politicians/views/PoliticianViewUtil.h"
#include "ui/help/GameHelpManager.h"

namespace landslide
{
class PoliticianTest : public PoliticsTest
{
public:
    // Two levels meet the prereq of the fixture's politicians config, which asks for 2 elections.
    void Unlock()
    {
        LaunchPastOpening();
        candidate().GrantLevels(2);
    }

    // Reads the count of the effect registered under the card's id. A card with no such effect
    // gives 0, so a card that does not apply needs no case of its own.
    static int StrengthOf(std::string_view card)
    {
        const EffectPtr effect =
            EffectManager::instance().GetEffectById(fmt::format("Item-{}-MultiplyAlignmentInvestmentBonus", card));
        return effect ? effect->count : 0;
    }
};

TEST_F(PoliticianTest, OwnedCardsOfTheSideApplyAndTheOneInUseCountsDouble)
{
    Unlock();
    ItemManager::instance().AddItem("paige_turner");
    // Adding the item is followed by an explicit refresh, so the check does not depend on when the
    // game would next do it.
    politicians().RefreshPoliticiansEffects();
    EXPECT_EQ(StrengthOf("paige_turner"), 1);
    EXPECT_EQ(StrengthOf("otto_complete"), 0);
    EXPECT_EQ(StrengthOf("rhoda_bull"), 0);

    // The manager itself accepts a card of the other side: rhoda_bull is country, yet counts 2
    // once in use. A card without copies stays at 0 even then.
    politicians().UsePolitician(politicians().GetPoliticianByName("rhoda_bull"));
    EXPECT_EQ(StrengthOf("rhoda_bull"), 2);
    politicians().UsePolitician(politicians().GetPoliticianByName("otto_complete"));
    EXPECT_EQ(StrengthOf("otto_complete"), 0);
}

// The Team's help page says when the Team opens by the figure that opens it, and says nothing of it where none does.
TEST_F(PoliticianTest, TheTeamsHelpSaysWhenTheTeamOpens)
{
    LaunchPastOpening();
    const std::string opens = GameHelpManager::instance().GetHelpDesc("team");
    EXPECT_THAT(opens, testing::StartsWith("Your Team opens once you have won 2 elections."));
    // The prereqs are emptied before the relaunch, so that the game starts with the edited config.
    EditContent("data/config/politicians.json", [](Json& config) { config.at("prereqs") = boost::json::array(); });
    Relaunch();
    EXPECT_EQ(GameHelpManager::instance().GetHelpDesc("team"), Localize("GameHelpDesc_team_open"));
}

TEST_F(PoliticianTest, ANewRunStartsWithTheBonusesOfItsSide)
{
    Unlock();
    ItemManager::instance().AddItem("paige_turner");
    candidate().ResetCandidate();
    Relaunch();
    // After the reset no side is chosen yet, so even an owned card gives nothing until the
    // candidate is picked.
    EXPECT_EQ(StrengthOf("paige_turner"), 0);
    Tap("candidateNav/button");
    Tap("city_male_card/buttonUseNormal");
    EXPECT_EQ(StrengthOf("paige_turner"), 1);
}

TEST_F(PoliticianTest, ALevelUpIsSavedWholeAndStopsAtTheMaximum)
{
    Unlock();
    ItemManager::instance().AddItem("paige_turner", 2);
    // The step to level 2 costs 7 Gold and 2 copies, so 6 Gold is one short.
    SetGold(6);
    EXPECT_FALSE(politicians().GetPoliticianByName("paige_turner")->CheckIfCanBuyUpgrade());
    SetGold(20);
    Play(10);
    politicians().GetPoliticianByName("paige_turner")->LevelUp();
    // The second call finds the card at its maximum of 2 and must take nothing: 20 - 7 leaves 13
    // Gold.
    politicians().GetPoliticianByName("paige_turner")->LevelUp();
    // Level, Gold and copies must all be stored within this half second, because the game is
    // killed right after it.
    Play(0.5);
    Kill();
    Launch();
    EXPECT_EQ(politicians().GetPoliticianByName("paige_turner")->GetLevel(), 2);
    EXPECT_EQ(Amount("Premium"), 13);
    EXPECT_EQ(Copies("paige_turner"), 0);
    // The copies are spent, yet the card still applies, now with the strength of its level.
    EXPECT_EQ(StrengthOf("paige_turner"), 2);
    EXPECT_TRUE(politicians().GetPoliticianByName("city_male")->IsMaxLevel());
}

TEST_F(PoliticianTest, EachLevelOwesItsPullsOnceAndOnlyOnceUnlocked)
{
    LaunchPastOpening();
    WinElection();
    EXPECT_EQ(politicians().CalculatePendingPulls(), 0);
    WinElection();
    // The first win's pulls were held back, not lost: two levels at 2 pulls each make 4.
    EXPECT_EQ(politicians().CalculatePendingPulls(), 4);

    candidate().SelectCandidate({"city_male", "city", "male"});
    // This win in a new run adds no pulls, as the four copies below show.
    WinElection();
    UserManager::instance().SetPendingPull("lost_box", 5);
    // Each scripted 0 draws the first card in stock, paige_turner. The 5 pulls of lost_box, which
    // no config defines, stay pending.
    Random::Script({0, 0, 0, 0});
    politicians().OnClickPoliticianButton();
    EXPECT_EQ(Copies("paige_turner"), 4);
    EXPECT_EQ(politicians().CalculatePendingPulls(), 5);
}

TEST_F(PoliticianTest, ACardOfTheOtherSideOrWithoutCopiesCannotBeUsed)
{
    Unlock();
    Tap("candidateNav/button");
    Tap("PoliticianButton");
    Tap("otto_complete_card/buttonUse");
    Tap("rhoda_bull_card/buttonUse");
    Tap("AlertDialog/okButton");
    EXPECT_EQ(politicians().GetSelectedPolitician()->name(), "city_male");
}

TEST(PoliticianBonusText, ShowsTheLastOptionThatHasASize)
{
    // All are read at level 2: -1.1 becomes 2.2% without its sign, a bonus of 50 becomes 1% as 100
    // hundredths, and the multiplier wins over the amount before it.
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"effectOptions": {"percent": 5}}, {"effectOptions": {"percent": -1.1, "alignment": "all"}}])", "2.2%"},
        {R"([{"effectType": "AddPrestigeBonus", "effectOptions": {"bonus": 50}}])", "1%"},
        {R"([{"effectOptions": {"amount": 3, "multiplier": 2}}])", "x4"},
        {"[]", ""},
    };
    for (const auto& [effects, expected] : cases)
    {
        ItemConfig card;
        card.effects = Deserialize<std::vector<EffectConfig>>(effects);
        EXPECT_EQ(PoliticianViewUtil::GetPoliticianEffectValueAtLevel(card, 2, "%"), expected);
    }
}
}
