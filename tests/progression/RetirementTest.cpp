#include "bignum/BigIntegerUtil.h"
#include "core/lifecycle/GameManager.h"
#include "core/storage/LocalStorage.h"
#include "economy/idle/IdleManager.h"
#include "economy/investments/InvestmentManager.h"
#include "economy/resources/ResourceManager.h"
#include "economy/stats/GameplayStatManager.h"
#include "economy/stats/StatConstants.h"
#include "politics/candidate/CandidateManager.h"
#include "politics/candidate/CandidatesConfig.h"
#include "politics/endorsements/EndorsementManager.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/retirement/RetirementManager.h"
#include "progression/retirement/views/RetirementDialog.h"
#include "services/LocalServices.h"
#include "session/SessionManager.h"
#include "session/user/UserManager.h"
#include "support/GameTest.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/more/MoreDialog.h"

namespace landslide
{
namespace
{
class RetirementTest : public LayoutTest
{
public:
    RetirementTest()
    {
        SetContent("data/config/retirement.json",
                   R"({"prestigeGainRate": "100", "prestigeRedDotMinimum": "50", "prestigeRedDotMultiplier": "2"})");
        LaunchPastOpening();
    }

    static RetirementManager& retirement() { return RetirementManager::instance(); }
    static BigInteger Followers() { return ResourceManager::instance().GetResource(ResourceType::PRESTIGE); }

    static BigInteger BankAfterEarning(int points)
    {
        UserManager::instance().ModifySavedStat(RetirementManager::STAT_POINTS_GAINED, points);
        retirement().ComputeBankedPrestige();
        return retirement().prestigeInBank;
    }

    // As a run's upgrade does: 4369 takes each follower from 2% to 3%.
    static void RaiseEachFollowersWorth(int by)
    {
        GameplayStatManager::instance().ModifyGameplayStatBase(
            StatConstants::STAT_INVESTMENT_BONUS_FROM_PRESTIGE_PERCENT, by);
    }

    // Retires from the window that stands, and reads the income that the More page's card then gives the followers.
    void ExpectTheCardAfterRetiringToRead(std::string_view bonus)
    {
        Tap("RetirementDialog/retireButton");
        WaitUntilReady();
        Play(2);
        Tap("moreNav");
        Play(2);
        EXPECT_EQ(TextOf("MoreDialog/prestigeBonus"), bonus);
    }
};
INSTANTIATE_TEST_SUITE_P(, RetirementTest, testing::Values(ScreenLayout::Mobile));

TEST_P(RetirementTest, EachFollowerCostsMoreThanTheLast)
{
    EXPECT_EQ(BankAfterEarning(99), 0);
    EXPECT_EQ(BankAfterEarning(1), 1);
    EXPECT_EQ(BankAfterEarning(199), 1);
    EXPECT_EQ(BankAfterEarning(1), 2);

    retirement().ApplyBankedPrestige();
    EXPECT_EQ(Followers(), 2);
    EXPECT_EQ(BankAfterEarning(0), 0);
}

TEST_P(RetirementTest, ASecondRequestDoesNotRetireTwice)
{
    BankAfterEarning(300);
    retirement().Retire();
    retirement().Retire();
    WaitUntilReady();
    EXPECT_EQ(CountLogged("Retirement already in progress"), 1);
    EXPECT_EQ(Followers(), 2);
}

// What the device keeps and tells apart from the save follows it: a retirement that the disk refused is taken back
// whole, and the one that is kept is told of once.
TEST_P(RetirementTest, ARetirementWhoseSaveFailsLeavesNoAchievementAndNoRecord)
{
    using Told = std::pair<std::size_t, std::size_t>;
    LocalServices& services = game().services();
    const auto told = [&]
    {
        return Told(services.backend.playerEvents.Read("player_retired_game").size(),
                    services.analytics.events.Read("playPrestige").size());
    };
    const std::string retiree = AchievementManager::GetAchievementId("retiree");
    BankAfterEarning(300);
    SessionManager::instance().SaveUserImmediately();
    PlayUntil([] { return !SessionManager::instance().savingUser(); });
    services.backend.faults.Fail("UpdateUserData", BackendErrorCode::StorageFull, 100);
    retirement().Retire();
    PlayUntil([&] { return IsShown("ConfirmDialog"); });
    services.backend.faults.Recover("UpdateUserData");
    Play(0.5);
    Tap("ConfirmDialog/acceptButton");
    WaitUntilReady();
    EXPECT_EQ(Followers(), 0);
    EXPECT_EQ(LocalStorage::Get(retiree, 0), 0);
    EXPECT_EQ(told(), Told(0, 0));

    Play(2);
    retirement().Retire();
    WaitUntilReady();
    EXPECT_EQ(Followers(), 2);
    EXPECT_EQ(LocalStorage::Get(retiree, 0), 1);
    EXPECT_EQ(told(), Told(1, 1));
}

TEST_P(RetirementTest, AClaimBuysTheFollowersAndTheRunGoesOn)
{
    ResourceManager& resources = ResourceManager::instance();
    resources.ModifyResource(ResourceType::PREMIUM, 5000);
    const BigInteger gold = resources.GetResource(ResourceType::PREMIUM);
    InvestmentManager::instance().SetInvestmentAmount("investment_default_1", 30);
    BankAfterEarning(100 * 5050);
    int claims = 0;
    retirement().OnRetireByClaim.Add(this, [&] { ++claims; });
    Tap("moreNav");
    Play(2);
    Tap("MoreDialog/retireButton");
    Play(1);
    const std::string price = TextOf("claimPriceText");
    Tap("RetirementDialog/claimButton");
    Play(1);
    Tap("acceptButton");
    Play(1);

    EXPECT_EQ(claims, 1);
    Kill();
    Launch();
    EXPECT_EQ(Followers(), 100);
    EXPECT_EQ((gold - ResourceManager::instance().GetResource(ResourceType::PREMIUM)).ToString(), price);
    EXPECT_EQ(InvestmentManager::instance().GetInvestmentAmount("investment_default_1"), 30);
}

// A follower is often worth a fraction of a percent, which the card must not cut away; nor may it say nothing before
// the first follower.
TEST_P(RetirementTest, TheCardSaysWhatEachFollowerAdds)
{
    const std::string floor = "investment_default_1";
    InvestmentManager::instance().SetInvestmentAmount(floor, 1000);
    GameplayStatManager& stats = GameplayStatManager::instance();
    const std::string_view each = StatConstants::STAT_INVESTMENT_BONUS_FROM_PRESTIGE_PERCENT;
    const auto income = [&] { return IdleManager::instance().CalculateProduction(floor, 1000); };
    Tap("moreNav");
    for (const auto& [stat, shown] : {std::pair{10923, "2.5"}, {2 * 4369, "2"}, {4369 * 3 + 4369 / 4, "3.24"}})
    {
        ResourceManager::instance().SetResource(ResourceType::PRESTIGE, 0);
        stats.ModifyGameplayStatBase(each, stat - stats.GetGameplayStatValue(each));
        Play(MoreDialog::UPDATE_INTERVAL + 0.1);
        EXPECT_EQ(TextOf("MoreDialog/prestigePerBonus"), std::string(shown) + "% for each");
        const BigInteger without = income();
        ResourceManager::instance().SetResource(ResourceType::PRESTIGE, 1);
        Play(MoreDialog::UPDATE_INTERVAL + 0.1);
        EXPECT_EQ(TextOf("MoreDialog/prestigePerBonus"), std::string(shown) + "% for each");
        EXPECT_EQ(BigIntegerUtil::CalculatePercent(income() - without, without, 2), std::stof(shown)) << shown;
    }
}

using RetirementScreens = RetirementTest;
INSTANTIATE_IN_BOTH_LAYOUTS(RetirementScreens);

TEST_P(RetirementScreens, RetiringTradesTheRunForFollowers)
{
    InvestmentManager::instance().SetInvestmentAmount("investment_default_1", 30);
    BankAfterEarning(100 * 5050);
    Tap("moreNav");
    Play(2);
    Screenshot("more");
    // Before the first follower the card still says what one is worth.
    EXPECT_THAT(TextOf("MoreDialog/prestigePerBonus"), testing::Not(testing::StartsWith("0%")));
    EXPECT_FALSE(Find("MoreDialog/retireButton").Get<bool>("dimmed"));
    Tap("MoreDialog/retireButton");
    Play(1);
    EXPECT_FALSE(Find("RetirementDialog/retireButton").Get<bool>("dimmed"));
    Screenshot("retirement");
    Tap("RetirementDialog/retireButton");
    WaitUntilReady();

    Kill();
    Launch();
    EXPECT_EQ(Followers(), 100);
    EXPECT_EQ(InvestmentManager::instance().GetInvestmentAmount("investment_default_1"), 0);
    EXPECT_EQ(retirement().prestigeInBank, 0);
}

// A retirement takes back the run's upgrades, which raise each follower's worth: the window promises what the
// followers are worth afterwards, and what the upgrades add while the run goes on. Gold out of reach looks so.
TEST_P(RetirementScreens, TheWindowPromisesWhatTheFollowersAreWorthAfterwards)
{
    // As an upgrade does: from 2% to 3% for each.
    RaiseEachFollowersWorth(4369);
    InvestmentManager::instance().SetInvestmentAmount("investment_default_1", 30);
    BankAfterEarning(100 * 5050);
    ResourceManager::instance().SetResource(ResourceType::PREMIUM, 41);
    Tap("moreNav");
    Play(2);
    EXPECT_THAT(TextOf("MoreDialog/retireBonus"), testing::HasSubstr("<b>+200%</b> income"));
    Tap("MoreDialog/retireButton");
    Play(1);
    EXPECT_THAT(TextsIn(Find("RetirementDialog")), testing::HasSubstr("+200% income, +300% with this run's upgrades"));
    EXPECT_TRUE(Find("RetirementDialog/claimButton").Get<bool>("dimmed"));
    Screenshot("retirement-upgraded");
    ExpectTheCardAfterRetiringToRead("+200% income");
}

// The followers held are re-rated with the new ones: the window names the sum that the card shows afterwards.
TEST_P(RetirementScreens, TheWindowNamesTheSumThatTheCardWillShow)
{
    // As an upgrade does: from 2% to 3% for each.
    RaiseEachFollowersWorth(4369);
    ResourceManager::instance().SetResource(ResourceType::PRESTIGE, 60);
    BankAfterEarning(100 * (1100 * 60 + 1100 * 1101 / 2));
    ASSERT_EQ(retirement().prestigeInBank, 1100);
    Tap("moreNav");
    Play(2);
    EXPECT_EQ(TextOf("MoreDialog/prestigeBonus"), "+180% income");
    EXPECT_THAT(TextOf("MoreDialog/retireBonus"), testing::HasSubstr("<b>+2,200%</b> income (<b>+2,320%</b> in all)"));
    Screenshot("more-with-followers");
    Tap("MoreDialog/retireButton");
    Play(1);
    EXPECT_THAT(TextOf("RetirementDialog/bonusText"),
                testing::StartsWith("+1,100 followers (+1,833%)\n"
                                    "+2,200% income, +3,300% with this run's upgrades\n"
                                    "All 1,160 followers: +2,320% income, +3,480% with this run's upgrades\n"));
    Screenshot("retirement-with-followers");
    ExpectTheCardAfterRetiringToRead("+2,320% income");
}

// With nobody new to follow, the card promises no income, and both it and the window say beforehand how far the income
// falls once this run's upgrades stay behind.
TEST_P(RetirementScreens, RetiringWithNobodyNewSaysHowFarTheIncomeFalls)
{
    // As an upgrade does: from 2% to 3% for each.
    RaiseEachFollowersWorth(4369);
    ResourceManager::instance().SetResource(ResourceType::PRESTIGE, 60);
    ASSERT_EQ(retirement().prestigeInBank, 0);
    Tap("moreNav");
    Play(2);
    EXPECT_EQ(TextOf("MoreDialog/prestigeBonus"), "+180% income");
    const std::string falls = "falls from <b>+180%</b> to <b>+120%</b>";
    EXPECT_THAT(TextOf("MoreDialog/retireBonus"), testing::Not(testing::HasSubstr("+0%")));
    EXPECT_THAT(TextOf("MoreDialog/retireBonus"), testing::HasSubstr(falls));
    Screenshot("more-nobody-new");
    Tap("MoreDialog/retireButton");
    Play(1);
    EXPECT_THAT(TextOf("RetirementDialog/bonusText"), testing::HasSubstr(falls));
    Screenshot("retirement-nobody-new");
    ExpectTheCardAfterRetiringToRead("+120% income");
}

// A retirement that would bring nobody new and no endorsement point looks unavailable, on the card and in the window,
// yet the card still opens the window that says why, and the window still retires.
TEST_P(RetirementScreens, ARetirementThatPaysNothingLooksSo)
{
    ResourceManager::instance().SetResource(ResourceType::PRESTIGE, 1);
    Tap("moreNav");
    Play(2);
    ASSERT_EQ(retirement().prestigeInBank, 0);
    ASSERT_EQ(EndorsementManager::instance().potentialPoints, 0);
    const auto looksUnavailable = [this](const char* button)
    { return Find(button).Get<bool>("dimmed") && Find(button).As<Button>().IsInteractable(); };
    EXPECT_TRUE(looksUnavailable("MoreDialog/retireButton"));
    Screenshot("more-pays-nothing");
    Tap("MoreDialog/retireButton");
    Play(1);
    EXPECT_EQ(TextOf("RetirementDialog/bonusText"), Localize("RetirementDialog_NoFollowers"));
    EXPECT_TRUE(looksUnavailable("RetirementDialog/retireButton"));
    Screenshot("retirement-pays-nothing");
    Tap("RetirementDialog/retireButton");
    WaitUntilReady();
    EXPECT_EQ(Followers(), 1);
}

// A few followers at an odd rate are worth a fraction of a percent, which the income gets in full: the card and the
// window must not cut it away, nor miss a fall that only the fraction shows.
TEST_P(RetirementScreens, SmallIncomeBonusesKeepTheirTenths)
{
    // As an upgrade does: from 2% to 2.5% for each.
    RaiseEachFollowersWorth(4369 / 2 + 1);
    ResourceManager::instance().SetResource(ResourceType::PRESTIGE, 1);
    Tap("moreNav");
    Play(2);
    EXPECT_EQ(TextOf("MoreDialog/prestigeBonus"), "+2.5% income");
    const std::string falls = "falls from <b>+2.5%</b> to <b>+2%</b>";
    EXPECT_THAT(TextOf("MoreDialog/retireBonus"), testing::HasSubstr(falls));
    ASSERT_EQ(BankAfterEarning(100 * 2), 1);
    Play(MoreDialog::UPDATE_INTERVAL + 0.1);
    EXPECT_THAT(TextOf("MoreDialog/retireBonus"), testing::HasSubstr("<b>+2%</b> income (<b>+4%</b> in all)"));
    Tap("MoreDialog/retireButton");
    Play(1);
    EXPECT_THAT(TextOf("RetirementDialog/bonusText"),
                testing::StartsWith("+1 follower (+100%)\n"
                                    "+2% income, +2.5% with this run's upgrades\n"
                                    "All 2 followers: +4% income, +5% with this run's upgrades\n"));
    Screenshot("retirement-tenths");
}

// The share that the new followers add is cut to the hundredth while it is small, to the tenth while it is under ten
// times the followers held, and rounded and shortened as amounts are past that.
TEST_P(RetirementTest, TheWindowWritesTheShareOfNewFollowersAsPlayersReadIt)
{
    for (const auto& [held, bank, shown] : {std::tuple{"3", "1", "(+33.33%)"},
                                            {"400", "100", "(+25%)"},
                                            {"60", "1100", "(+1,833%)"},
                                            {"1000", "1589", "(+158.9%)"},
                                            {"3", "29", "(+966.7%)"},
                                            {"7", "7", "(+100%)"},
                                            {"1", "1000000000000", "(+100T%)"}})
    {
        ResourceManager::instance().SetResource(ResourceType::PRESTIGE, BigInteger(held));
        retirement().prestigeInBank = BigInteger(bank);
        DialogManager::instance().StackDialog<RetirementDialog>();
        Frames(1);
        EXPECT_THAT(TextOf("RetirementDialog/bonusText"), testing::HasSubstr(shown)) << held << " " << bank;
        PressBack();
        Frames(1);
    }
}

// Until the next candidate is chosen, the features stay within reach and the street keeps the side it had.
TEST_P(RetirementScreens, AfterARetirementTheBarAndTheStreetStayUntilTheNextCandidate)
{
    CandidateManager::instance().SelectCandidate({"country_male", "country", "male"});
    CandidateManager::instance().GrantLevels(20);
    BankAfterEarning(100 * 5050);
    Play(2);
    retirement().Retire();
    WaitUntilReady();
    Play(2);
    ASSERT_TRUE(IsShown("FeatureHUDButtonsPanel"));
    Tap("ContractsButton");
    Play(1);
    EXPECT_TRUE(IsShown("ContractsDialog"));
    PressBack();
    Tap("lobbiesNav/button");
    Play(2);
    EXPECT_EQ(Find("InvestmentsDialog").Get<std::string>("side"), "country");
    EXPECT_TRUE(Find("InvestmentsDialog/Right2").IsActive());
    Screenshot("hq-after-retirement");
}
}
}
