#include "bignum/BigIntegerUtil.h"
#include "bignum/CoefficientConfig.h"
#include "core/localization/LocalizationManager.h"
#include "core/time/TimeManager.h"
#include "core/time/TimeUtil.h"
#include "economy/BuildingTest.h"
#include "economy/idle/IdleManager.h"
#include "economy/investments/views/InvestmentGridItem.h"
#include "economy/investments/views/InvestmentsDialog.h"
#include "economy/investments/views/PosterBuy.h"
#include "economy/stats/GameplayStatManager.h"
#include "economy/stats/StatConstants.h"
#include "engine/time/Time.h"
#include "items/spells/SpellManager.h"
#include "liveops/events/UserEventManager.h"
#include "progression/contracts/ContractsManager.h"
#include "services/LocalServices.h"
#include "session/user/ReachableValues.h"
#include "session/user/UserManager.h"
#include "shop/catalogue/ShopManager.h"
#include "shop/sales/GameSalesManager.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/shell/NavigationPanel.h"

#include <random>

namespace landslide
{
namespace
{
using testing::HasSubstr;

struct InvestmentTest : BuildingTest
{
    void SetUp() override
    {
        LaunchPastOpening();
        SetPoints(0);
    }

    static InvestmentCostStat& Cost(std::string_view name) { return *InvestmentManager::GetCostStat(name); }
    static InvestmentGridItem& Row(std::string_view name)
    {
        return *InvestmentsDialog::instance->GetInvestmentGridItem(name);
    }
    static float Interval(std::string_view name)
    {
        return investments().GetProductionInterval(*investments().GetInvestmentConfig(name));
    }

    static void ChooseBuyAmount(int amount)
    {
        while (ResourceManager::instance().buyAmount != amount)
            ResourceManager::instance().ChangeBuyAmount();
    }
};

TEST_F(InvestmentTest, PricesCutTheirFactorToTwoDecimalsAndTakeTheTableFromUnit100)
{
    for (const auto [unit, price] : {std::pair{1, 100}, {2, 107}, {3, 114}, {11, 196}, {50, 2753}})
        EXPECT_EQ(Cost(STALL).CalculateInvestmentTierCost(unit), price) << unit;
    EXPECT_EQ(Cost(STALL).CalculateInvestmentTierCost(100), *CoefficientConfig::costCoefficients()[99] * 100);
    EXPECT_EQ(Cost(STALL).GetPurchaseCost(3), 321);
    Own(STALL, 1);
    EXPECT_EQ(Cost(STALL).GetPurchaseCost(2), 221);
}

TEST_F(InvestmentTest, BuyMaxFollowsTheBalanceAndEndsEvenWhenUnitsAreFree)
{
    for (const auto [points, units] : {std::pair{99, 0}, {100, 1}, {321, 3}, {320, 2}, {0, 0}})
    {
        SetPoints(points);
        EXPECT_EQ(investments().GetMaxPurchasableInvestmentAmount(STALL), units) << points;
    }
    Own(STALL, 10);
    Apply("MultiplyAlignmentInvestmentCost", R"({"alignment": "all", "percent": -150})");
    EXPECT_EQ(investments().GetInvestmentPurchaseCost(STALL, 5), 0);
    EXPECT_EQ(investments().GetMaxPurchasableInvestmentAmount(STALL), 2990);
}

TEST_F(InvestmentTest, APurchaseIsAllOrNothing)
{
    SetPoints(320);
    for (const int refused : {3, 0, -2})
        EXPECT_FALSE(investments().PurchaseInvestment(STALL, refused)) << refused;
    ExpectError("Buying 3001 investment_default_1 will break the max of 3000.");
    EXPECT_FALSE(investments().PurchaseInvestment(STALL, 3001));
    EXPECT_EQ(Points(), 320);
    EXPECT_EQ(investments().NextNewInvestmentToBeBought()->name, STALL);

    EXPECT_TRUE(investments().PurchaseInvestment(STALL, 2));
    EXPECT_EQ(Points(), 113);
    EXPECT_EQ(UserManager::instance().GetSavedStatGameValue("investment_count_investment_default_1"), 2);
    EXPECT_EQ(investments().NextNewInvestmentToBeBought()->name, MILL);
}

TEST_F(InvestmentTest, IncomeCompoundsMultipliersThenRanksThenFollowers)
{
    Own(MILL, 30);
    EXPECT_EQ(Income(MILL).GetBonusPercentFromRank(), 300 * 4369);
    ResourceManager::instance().SetResource(ResourceType::PRESTIGE, 25);
    Apply("MultiplyInvestmentBonus", R"({"investment": "investment_default_2", "percent": 25})", 2);
    // 3000, half as much again, four times, and half as much again.
    EXPECT_EQ(Income(MILL).statValue(), 27000);
    EXPECT_EQ(Income(MILL).GetArbitraryStatValue(1), 900);
    EXPECT_EQ(Income(MILL).perSecStatValue(), 5400);
}

TEST_F(InvestmentTest, AnAutomatedFloorPaysWholeCyclesAndKeepsTheRest)
{
    Own(MILL, 1);
    EXPECT_EQ(Income(MILL).ApplyInvestmentBonus(9), std::nullopt);
    EXPECT_EQ(Income(MILL).CalculateInvestmentBonus(24), 300);
    EXPECT_EQ(Income(MILL).ApplyInvestmentBonus(24), 300);
    EXPECT_EQ(investments().GetInvestmentProductionTime(MILL), 3);
    EXPECT_EQ(Points(), 300);
}

TEST_F(InvestmentTest, ATappedFloorWaitsAndPaysOnce)
{
    Own(STALL, 1);
    EXPECT_EQ(Income(STALL).ApplyInvestmentBonus(7), 0);
    EXPECT_EQ(Income(STALL).ApplyInvestmentBonus(100), std::nullopt);
    Income(STALL).ApplyInvestmentBonusByCollect();
    EXPECT_EQ(investments().GetInvestmentProductionTime(STALL), 0);
    Income(STALL).ApplyInvestmentBonus(1);
    Income(STALL).ApplyInvestmentBonusByCollect();
    EXPECT_EQ(Points(), 14);
    EXPECT_EQ(investments().GetInvestmentProductionTime(STALL), 1);
}

// A floor collected by tap keeps the time that filled it, at its speed, until the tap, and a restart pays that time
// again: a week away at more than its own speed leaves more than a week in it, which the save keeps and reads back.
TEST_F(InvestmentTest, ATappedFloorFilledByAWeekAwaySavesWhatItWaitsWith)
{
    Own(STALL, 1);
    Apply("MultiplyInvestmentSpeed", fmt::format(R"({{"investment": "{}", "multiplier": 0.75}})", STALL), 2);
    EXPECT_EQ(Income(STALL).ApplyInvestmentBonus(IdleManager::MAX_OFFLINE_BONUS_DURATION), 0);
    EXPECT_FLOAT_EQ(investments().GetInvestmentProductionTime(STALL), 1.5f * IdleManager::MAX_OFFLINE_BONUS_DURATION);
    const UserModel& saved = *UserManager::instance().GetDefaultGameModeUser();
    EXPECT_EQ(ReachableValues::OfMainGame().FindUnreachable(saved), "");

    // A warp of many years at a great speed fills it no further than a week at the fastest, which is what it holds.
    Income(STALL).ApplyInvestmentBonusByCollect();
    Apply("MultiplyInvestmentSpeed", fmt::format(R"({{"investment": "{}", "multiplier": 100000}})", STALL), 2);
    EXPECT_EQ(Income(STALL).ApplyInvestmentBonus(static_cast<float>(std::numeric_limits<int>::max())), 0);
    EXPECT_FLOAT_EQ(investments().GetInvestmentProductionTime(STALL), SavedRanges::MOST_CYCLE_SECONDS);
    EXPECT_EQ(ReachableValues::OfMainGame().FindUnreachable(saved), "");
}

TEST_F(InvestmentTest, HiringAnInfluencerPaysTheWaitingCycleAndTakesTheMarkerDown)
{
    Own(STALL, 1);
    PlayUntil([] { return Row(STALL).readyToCollect; });
    upgrades().PurchaseUpgrade("mad_matt");
    Frames(2);
    EXPECT_FALSE(Row(STALL).readyToCollect);
    EXPECT_FALSE(Row(STALL).tapToCollect.IsActive());
    Income(STALL).ApplyInvestmentBonusByCollect();
    EXPECT_EQ(Points(), 7);
}

TEST_F(InvestmentTest, EveryEffectChangesItsStatsDescribesItselfAndComesOffAgain)
{
    struct State
    {
        BigInteger income;
        BigInteger price;
        float speed = 1;
        float interval = 10;

        bool operator==(const State&) const = default;
    };
    const struct
    {
        const char* type;
        const char* options;
        State expected;
        const char* description;
    } cases[] = {
        {"MultiplyInvestmentBonus", R"("percent": 25)", {150, 1070}, "Yard Sign Shop earns 50% more"},
        {"MultiplyInvestmentBonusByStafferAmount", R"("percent": 10)", {130, 1070}, "(now 30%)"},
        {"MultiplyInvestmentSpeed", R"("multiplier": 0.75)", {100, 1070, 1.5f}, "×1.5 speed"},
        {"MultiplyAlignmentInvestmentBonus", R"("percent": 5, "alignment": "all")", {110, 1070}, "All floors earn 10%"},
        {"MultiplyAlignmentInvestmentBonus", R"("percent": 5, "alignment": "country")", {100, 1070}, "Country floors"},
        {"MultiplyAlignmentInvestmentBonusByInvestmentAmount",
         R"("percent": 4, "source": "investment_default_1", "alignment": "city")",
         {120, 1070},
         "per Bake Sale (now 20%)"},
        {"MultiplyAlignmentInvestmentBonusByResourceAmount",
         R"("percent": 2, "resource": "Premium", "alignment": "all")",
         {114, 1070},
         "(now 14%)"},
        {"MultiplyAlignmentInvestmentBonusByStafferAmount",
         R"("percent": 1, "alignment": "all")",
         {103, 1070},
         "(now 3%)"},
        {"MultiplyAlignmentInvestmentCost", R"("percent": -25, "alignment": "all")", {100, 535}, "cost 50% less"},
        {"MultiplyAlignmentInvestmentSpeed", R"("multiplier": 0.25, "alignment": "all")", {100, 1070}, "×0.5 speed"},
        {"MultiplyAlignmentInvestmentTime",
         R"("percent": -10, "alignment": "all")",
         {100, 1070, 1, 8},
         "20% less time"},
        {"InvestmentFocus", R"("bonusPercent": 100, "costPercent": -50)", {200, 535}, "100% more and costs 50% less"},
        {"LobbyCost", R"("percent": -75)", {100, 1046}, "-99%"},
    };
    const auto state = [this]
    {
        Frames();
        return State{Income(MILL).statValue(), Cost(MILL).GetPurchaseCost(1), investments().GetSpeedMultiplier(MILL),
                     Interval(MILL)};
    };
    Own(MILL, 1);
    Own(STALL, 5);
    ResourceManager::instance().SetResource(ResourceType::PREMIUM, 7);
    GameplayStatManager::instance().ModifyGameplayStatBase("staffers", 3);
    for (const auto& [type, options, expected, description] : cases)
    {
        SCOPED_TRACE(type);
        const EffectPtr effect = Apply(type, fmt::format(R"({{"investment": "{}", {}}})", MILL, options), 2);
        EXPECT_TRUE(state() == expected);
        EXPECT_THAT(effect->GetLocalizedDescription(), HasSubstr(description));
        EffectManager::instance().RemoveEffect(effect);
        EXPECT_TRUE(state() == (State{100, 1070}));
    }
}

// On the way into a world the building already holds the world's floors while the stats still hold home's.
TEST_F(InvestmentTest, AnEffectComesOffTheFloorsItWentOnWhateverTheBuildingHoldsThen)
{
    const struct
    {
        const char* type;
        const char* options;
    } cases[] = {
        {"MultiplyAlignmentInvestmentBonus", R"("percent": 5, "alignment": "city")"},
        {"MultiplyAlignmentInvestmentBonusByInvestmentAmount", R"("percent": 4, "source": "investment_default_1")"},
        {"MultiplyAlignmentInvestmentBonusByResourceAmount", R"("percent": 2, "resource": "Premium")"},
        {"MultiplyAlignmentInvestmentBonusByStafferAmount", R"("percent": 1)"},
        {"MultiplyAlignmentInvestmentCost", R"("percent": -25)"},
        {"MultiplyAlignmentInvestmentSpeed", R"("multiplier": 1.5)"},
        {"MultiplyAlignmentInvestmentTime", R"("percent": -10)"},
        {"SpellDefault2Effect", ""},
        {"AdInvestmentBonusEffect", R"("percent": 50)"},
    };
    const auto state = [this]
    {
        Frames();
        return std::tuple{Income(MILL).statValue(), Cost(MILL).GetPurchaseCost(1),
                          investments().GetSpeedMultiplier(MILL), Interval(MILL)};
    };
    Own(MILL, 1);
    Own(STALL, 5);
    ResourceManager::instance().SetResource(ResourceType::PREMIUM, 7);
    GameplayStatManager::instance().ModifyGameplayStatBase("staffers", 3);
    const auto before = state();
    InvestmentItemConfig moon;
    moon.name = "investment_moon_1";
    moon.alignment = "city";
    for (const auto& [type, options] : cases)
    {
        SCOPED_TRACE(type);
        const EffectPtr effect = Apply(type, fmt::format("{{{}}}", options));
        EXPECT_NE(state(), before);
        StringMap<const InvestmentItemConfig*> otherWorld{{moon.name, &moon}};
        std::swap(investments().investmentConfigsByName, otherWorld);
        EffectManager::instance().RemoveEffect(effect);
        std::swap(investments().investmentConfigsByName, otherWorld);
        EXPECT_EQ(state(), before);
    }
    EXPECT_EQ(CountLogged("is not a registered gameplay stat"), 0);
}
TEST_F(InvestmentTest, TheRowBuysTheChosenAmount)
{
    SetPoints(BigInteger("1e200"));
    ChooseBuyAmount(ResourceManager::BUY_UNTIL_RANK_UP);
    for (const int owned : {1, 10, 20, 30, 30})
    {
        Frames(2);
        Row(MILL).OnBuyInvestmentClick();
        EXPECT_EQ(investments().GetInvestmentAmount(MILL), owned);
    }
    EXPECT_EQ(Row(MILL).investmentCostLabel.text(), "Top rank");
    EXPECT_FALSE(Row(MILL).IsBuyButtonInteractable());

    Own(STALL, 2970);
    ChooseBuyAmount(100);
    Row(STALL).OnBuyInvestmentClick();
    Frames(2);
    EXPECT_EQ(investments().GetInvestmentAmount(STALL), 3000);
    EXPECT_EQ(Row(STALL).investmentCostLabel.text(), "Full house");
}

// While a guided step holds a floor back, nothing on it may read as a shortfall of money.
TEST_F(InvestmentTest, AFloorHeldBackShowsItsPriceAndSaysThatItComesLater)
{
    SetPoints(5000);
    Own(STALL, 1);
    for (const char* floor : {STALL, MILL})
        InvestmentsDialog::instance->SetInvestmentIsPurchaseLocked(floor, true);
    Play(0.5);
    EXPECT_EQ(Row(STALL).investmentCostLabel.text(), "Buy ×1\n$107");
    EXPECT_FALSE(Row(STALL).IsBuyButtonInteractable());
    const PosterBuy& poster = *Row(MILL).BuyPoster;
    EXPECT_EQ(poster.InvestmentBuyPriceLabel.text(), "$ 1,000");
    EXPECT_EQ(poster.InvestmentBuyPriceLabel.color(), Color());
    EXPECT_TRUE(poster.ActionLabel.IsActive());
    EXPECT_EQ(poster.ActionLabel.text(), "AFTER THIS STEP");
    EXPECT_FALSE(poster.ActionButton.IsInteractable());

    SetPoints(0);
    Play(0.5);
    EXPECT_NE(poster.InvestmentBuyPriceLabel.color(), Color());
    EXPECT_FALSE(poster.ActionLabel.IsActive());
}

TEST_F(InvestmentTest, ATapOnAnIncomeShowsEveryFloorPerSecondAndBack)
{
    Own(MILL, 5);
    Tap("lobbiesNav");
    Play(1);
    EXPECT_EQ(Row(MILL).productionProgressBarLabel.text(), "$500");
    // The bar is lower than a finger is wide, so its touch area reaches further.
    EXPECT_GE(Find("investment_default_2/incomeButton").size().y, 132);
    Tap("investment_default_2/incomeButton");
    Frames(2);
    EXPECT_EQ(Row(MILL).productionProgressBarLabel.text(), "$500 <size=25>($50/s)</size>");
    EXPECT_TRUE(Row(STALL).forceShowPerSec);
    Tap("investment_default_2/incomeButton");
    Frames(2);
    EXPECT_EQ(Row(MILL).productionProgressBarLabel.text(), "$500");
}

TEST_F(InvestmentTest, ALargePurchaseComesInPartsNoLargerThanTheLimit)
{
    std::vector<int> parts;
    investments().investmentPurchasedCallbacks.Add(this, [&](const auto&, int amount) { parts.push_back(amount); });
    SetPoints(BigInteger("1e200"));
    ChooseBuyAmount(ResourceManager::BUY_MAX);
    Row(STALL).OnBuyInvestmentClick();
    Frames(6);
    EXPECT_THAT(parts, testing::ElementsAre(700, 700, 700, 200, 700));
}

TEST_F(InvestmentTest, TimeAwayIsCappedAtAWeekButCountedInFull)
{
    constexpr int TEN_DAYS = 864000;
    IdleManager& idle = IdleManager::instance();
    Own(MILL, 1);
    Own(STALL, 1);
    const BigInteger played = UserManager::instance().GetSavedStatAllValue("game_time");
    idle.SetLastIdleTime(ServerTime() - TEN_DAYS);
    idle.ProcessOffline();
    EXPECT_EQ(Points(), 604800 / 10 * 100);
    EXPECT_EQ(Income(STALL).pointsToCollect, 604800 / 3 * 7);
    EXPECT_EQ(UserManager::instance().GetSavedStatAllValue("game_time") - played, TEN_DAYS);
    // The welcome back names what it paid.
    Frames(2);
    EXPECT_THAT(TextsIn(Find("FancyConfirmWelcomeBackDialog")), HasSubstr("In 7d we raised"));
}

// A floor that waits for its tap keeps its time until the tap: a week away on top of a cycle begun, or at more than
// the usual speed, must still leave a save that the next launch reads.
TEST_F(InvestmentTest, AFloorWaitingForItsTapAfterAWeekAwayIsSaved)
{
    IdleManager& idle = IdleManager::instance();
    Own(STALL, 1);
    EXPECT_EQ(Income(STALL).ApplyInvestmentBonus(2), std::nullopt);
    idle.SetLastIdleTime(ServerTime() - 604800);
    idle.ProcessOffline();
    EXPECT_EQ(Income(STALL).pointsToCollect, 604800 / 3 * 7);
    Frames(2);
    EXPECT_EQ(ReachableValues::OfMainGame().FindUnreachable(*UserManager::instance().GetDefaultGameModeUser()), "");
    EXPECT_FALSE(IsShown("AlertDialog"));
    Income(STALL).ApplyInvestmentBonusByCollect();
    EXPECT_EQ(Points(), 604800 / 3 * 7);
}

// As in play, a floor that is full when the game closes takes nothing more from the time away: its tap pays what it held.
TEST_F(InvestmentTest, AFloorFullAtTheCloseTakesNothingFromTheTimeAway)
{
    Own(STALL, 1);
    PlayUntil([] { return Row(STALL).readyToCollect; });
    SetPoints(0);
    Relaunch(86400);
    Frames(2);
    EXPECT_TRUE(Row(STALL).readyToCollect);
    EXPECT_EQ(Income(STALL).pointsToCollect, 7);
    Income(STALL).ApplyInvestmentBonusByCollect();
    EXPECT_EQ(Points(), 7);
}

TEST_F(InvestmentTest, ForecastsAndTimeWarps)
{
    IdleManager& idle = IdleManager::instance();
    EXPECT_EQ(idle.SecondsToProduceAmount(50), 0);
    Own(STALL, 1);
    EXPECT_EQ(idle.SecondsToProduceAmount(50), -1);
    Own(MILL, 1);
    EXPECT_EQ(idle.SecondsToProduceAmount(201), 30);
    EXPECT_EQ(idle.SecondsToProduceAmount(BigInteger("1e9")), -1);

    EXPECT_EQ(idle.CalculateTimeWarpPoints(60), 600 + 140);
    const std::int64_t lastIdle = idle.GetLastIdleTime();
    idle.ProcessTimeWarp(60, false);
    EXPECT_EQ(Points(), 600);
    EXPECT_EQ(idle.GetLastIdleTime(), lastIdle);
}

// A floor collected by tap keeps a warp's share for the tap, and a full one takes no more: the quote names what is paid
// at once and what waits, and so does the result.
TEST_F(InvestmentTest, AWarpNamesWhatItPaysAndWhatWaitsForATap)
{
    constexpr int HOUR = 3600;
    const ShopItemConfig& warp = *ShopManager::instance().GetShopItemConfig("TimeWarp1Hour");
    ResourceManager::instance().SetResource(ResourceType::PREMIUM, 1000);
    const auto quote = [&]
    {
        ShopManager::instance().PurchaseShopItem(warp, "test");
        Frames(2);
        const std::string text = TextsIn(Find("FancyConfirmDialog"));
        Tap("FancyConfirmDialog/cancelButton");
        Frames(2);
        return text;
    };
    const auto dollars = [](int amount) { return "$" + BigIntegerUtil::Abbreviate(amount); };
    Own(MILL, 1);
    Own(STALL, 1);
    EXPECT_THAT(quote(), testing::AllOf(HasSubstr("brings in " + dollars(HOUR * 10) + " now"),
                                        HasSubstr("another " + dollars(HOUR / 3 * 7))));

    IdleManager::instance().ProcessTimeWarp(HOUR, true);
    Frames(2);
    EXPECT_THAT(TextsIn(Find("FancyAlertDialog")),
                testing::AllOf(HasSubstr("raised <b>" + dollars(HOUR * 10) + "</b>"),
                               HasSubstr("hold <b>" + dollars(HOUR / 3 * 7) + "</b>")));
    Tap("FancyAlertDialog/closeButton");
    Frames(2);
    const std::string full = quote();
    EXPECT_THAT(full, HasSubstr("brings in " + dollars(HOUR * 10) + ". Your full floors hold " + dollars(HOUR / 3 * 7) +
                                " for your tap, and take nothing more"));
    EXPECT_THAT(full, testing::Not(HasSubstr("another")));

    upgrades().PurchaseUpgrade("mad_matt");
    Frames(2);
    EXPECT_THAT(quote(), HasSubstr("brings in " + dollars(HOUR * 10 + HOUR / 3 * 7) + "."));
}

// What a warp pays moves with the floors' cycles while its question stands, up and down by a cycle of each floor: the
// question follows it, and the first Accept pays what it shows, whenever it comes.
TEST_F(InvestmentTest, AWarpsQuestionFollowsItsQuoteAndItsFirstAcceptPaysWhatItShows)
{
    constexpr int HOUR = 3600;
    const ShopItemConfig& warp = *ShopManager::instance().GetShopItemConfig("TimeWarp1Hour");
    ResourceManager::instance().SetResource(ResourceType::PREMIUM, 100000);
    Own(MILL, 1);
    // A cycle that does not divide the hour, so that the quote moves with the cycle begun.
    Apply("MultiplyInvestmentSpeed", fmt::format(R"({{"investment": "{}", "multiplier": 0.77}})", MILL), 2);
    std::mt19937 random(52);
    int moved = 0;
    for (int ask = 0; ask < 12; ++ask)
    {
        const BigInteger gold = ResourceManager::instance().GetResource(ResourceType::PREMIUM);
        ShopManager::instance().PurchaseShopItem(warp, "test");
        Frames(2);
        const BigInteger asked = IdleManager::instance().CalculateUnattendedPoints(HOUR);
        Play(std::uniform_real_distribution<double>(0.1, 2 * Interval(MILL))(random));
        const std::string shown = TextsIn(Find("FancyConfirmDialog"));
        moved += IdleManager::instance().CalculateUnattendedPoints(HOUR) != asked;
        const BigInteger points = Points();
        Tap("FancyConfirmDialog/acceptButton");
        const BigInteger paid = Points() - points;
        EXPECT_THAT(shown, HasSubstr("It brings in $" + BigIntegerUtil::Abbreviate(paid) + ".")) << ask;
        EXPECT_GE(paid, HOUR / 20) << ask;
        EXPECT_LT(ResourceManager::instance().GetResource(ResourceType::PREMIUM), gold) << ask;
        Frames(2);
        Tap("FancyAlertDialog/closeButton");
        Frames(2);
    }
    EXPECT_GT(moved, 0);
}

// The floor collected by tap fills while the warp's question stands: the question says so at once, takes no answer for
// a moment, so that a tap aimed at the old terms pays nothing, and then pays what it says.
TEST_F(InvestmentTest, AWarpWhoseTermsChangeWhileItsQuestionStandsSaysSoBeforeItPays)
{
    constexpr int HOUR = 3600;
    const ShopItemConfig& warp = *ShopManager::instance().GetShopItemConfig("TimeWarp1Hour");
    ResourceManager::instance().SetResource(ResourceType::PREMIUM, 1000);
    Own(MILL, 1);
    Own(STALL, 1);
    ShopManager::instance().PurchaseShopItem(warp, "test");
    Frames(2);
    EXPECT_THAT(TextsIn(Find("FancyConfirmDialog")), HasSubstr("another"));
    PlayUntil([] { return Income(STALL).readyToCollect; });
    const BigInteger held = Income(STALL).pointsToCollect;
    EXPECT_THAT(TextsIn(Find("FancyConfirmDialog")),
                HasSubstr("Your full floors hold $" + BigIntegerUtil::Abbreviate(held) + " for your tap"));
    const BigInteger points = Points();
    Tap("FancyConfirmDialog/acceptButton");
    EXPECT_EQ(Points(), points);
    EXPECT_EQ(ResourceManager::instance().GetResource(ResourceType::PREMIUM), 1000);
    Play(0.5);
    const BigInteger before = Points();
    Tap("FancyConfirmDialog/acceptButton");
    EXPECT_EQ(Points() - before, HOUR * 10);
    EXPECT_EQ(Income(STALL).pointsToCollect, held);
    EXPECT_LT(ResourceManager::instance().GetResource(ResourceType::PREMIUM), 1000);
}

TEST_F(InvestmentTest, GoldRaisesTheWelcomeBackAndAVideoPaysOnlyOnce)
{
    IdleManager& idle = IdleManager::instance();
    ResourceManager::instance().SetResource(ResourceType::PREMIUM, 1000);
    idle.OfferWelcomeBackBonus(1000, 3600, 50, 25);
    Play(0.5);
    // The price that confirms the Gold offer stands on the side where the offer stood, so a second tap there pays.
    const float offerSide = Find("FancyConfirmWelcomeBackDialog/cancelButton").stagePosition().x -
                            Find("FancyConfirmWelcomeBackDialog/acceptButton").stagePosition().x;
    Tap("FancyConfirmWelcomeBackDialog/cancelButton");
    Play(0.5);
    const float priceSide = Find("FancyConfirmDialog/acceptButton").stagePosition().x -
                            Find("FancyConfirmDialog/cancelButton").stagePosition().x;
    EXPECT_GT(offerSide * priceSide, 0);
    Tap("FancyConfirmDialog/acceptButton");
    EXPECT_EQ(Points(), 250);
    EXPECT_LT(ResourceManager::instance().GetResource(ResourceType::PREMIUM), 1000);
    idle.ProcessOfflineAdBonus();
    idle.ProcessOfflineAdBonus();
    EXPECT_EQ(Points(), 750);
}

// Gold that arrives while the welcome back stands, as a prize's does, brings its Gold offer within reach: the button
// follows what is held, and the tap is judged on it.
TEST_F(InvestmentTest, TheWelcomeBacksGoldOfferFollowsTheGoldHeld)
{
    ResourceManager& resources = ResourceManager::instance();
    resources.SetResource(ResourceType::PREMIUM, 7);
    IdleManager::instance().OfferWelcomeBackBonus(1000, 3600, 50, 100);
    Play(0.5);
    EXPECT_TRUE(Find("FancyConfirmWelcomeBackDialog/cancelButton").Get<bool>("dimmed"));
    resources.ModifyResource(ResourceType::PREMIUM, 20);
    Play(0.1);
    EXPECT_FALSE(Find("FancyConfirmWelcomeBackDialog/cancelButton").Get<bool>("dimmed"));
    Tap("FancyConfirmWelcomeBackDialog/cancelButton");
    Play(0.5);
    Tap("FancyConfirmDialog/acceptButton");
    EXPECT_EQ(Points(), 1000);
    EXPECT_LT(resources.GetResource(ResourceType::PREMIUM), 27);
}

struct TimeAwayTest : BuildingTest
{
    // "boom" triples the income for an hour.
    void AddSpell()
    {
        EditContent("data/config/spells.json",
                    [](Json& spells)
                    {
                        (spells.is_array() ? spells : spells.at("spells"))
                            .as_array()
                            .push_back(ParseJson(R"({"name": "boom", "type": "Purchasable", "duration": 3600,
            "effects": [{"effectType": "MultiplyAlignmentInvestmentBonus", "effectOptions": {"percent": 200}}]})"));
                    });
    }

    // "timed" lasts an hour from its timer.
    void AddSale()
    {
        SetContent("data/config/game_sales.json", R"({"saleChains": [{"name": "later", "sales": [{"name": "timed",
            "prereqs": [{"type": "timer", "string": "sale_shown", "int": 3600, "bool": false, "gameMode": "Default"}]}]}]})");
    }
    static int SaleTimeLeft() { return GameSalesManager::instance().GetGameSaleConfig("timed")->GetTimeLeftToEnd(); }
    static std::int64_t WeeklyReset()
    {
        return UserManager::instance().GetTimer(ContractsManager::WEEKLY_RESET_TIMER, 0, GameMode::Default);
    }

    static constexpr int WEEK = 7 * 86400;
    static constexpr int DAY = 86400;

    // Quits, lets the seconds pass on the machine, and launches with the device's calendar that far ahead of them.
    void RelaunchWithCalendarAhead(double passed, double lead)
    {
        Quit();
        machine.clock += passed;
        date += passed + lead - std::exchange(calendarLead, lead);
        Launch();
    }
    static BigInteger GameTime() { return UserManager::instance().GetSavedStatAllValue(StatConstants::STAT_GAME_TIME); }

    double calendarLead = 0;

    // To the background and back, where the game asks the backend for the time.
    void Resume()
    {
        Engine::Current().SetPaused(true);
        Frames(2);
        Engine::Current().SetPaused(false);
        Frames(2);
    }
};

TEST_F(TimeAwayTest, ASpellCountsOnlyUntilItRanOut)
{
    AddSpell();
    LaunchPastOpening();
    Own(MILL, 1);
    SetPoints(0);
    const std::int64_t left = ServerTime() - 3 * 3600;
    SpellManager::instance().GetSpellModel("boom", true)->endTimes = {left + 3600};
    IdleManager::instance().SetLastIdleTime(left);
    IdleManager::instance().ProcessOffline();
    EXPECT_EQ(Points(), 360 * 300 + 720 * 100);
    EXPECT_FALSE(SpellManager::instance().IsSpellActive("boom"));
}

// The idle timer set to a time gone by notes the machine's clock as it read then, so that within one start of the
// machine the time since is paid.
TEST_F(TimeAwayTest, AnIdleTimerSetInThePastIsPaidWithinOneStartOfTheMachine)
{
    machine = {"first start", 1000};
    LaunchPastOpening();
    Own(MILL, 1);
    SetPoints(0);
    IdleManager::instance().SetLastIdleTime(ServerTime() - 3600);
    IdleManager::instance().ProcessOffline();
    EXPECT_EQ(Points(), 360 * 100);
}

TEST_F(TimeAwayTest, EarnsNothingBeforeTheOpeningIsOver)
{
    Launch();
    Own(MILL, 1);
    SetPoints(0);
    Relaunch(3600);
    Frames(2);
    EXPECT_EQ(Points(), 0);
}

TEST_F(TimeAwayTest, TheSameTimeAwayIsPaidOnceHoweverTheClockIsSetBackAndForth)
{
    constexpr int THREE_DAYS = 3 * 86400;
    LaunchPastOpening();
    Own(MILL, 1);
    SetPoints(0);
    Relaunch(THREE_DAYS);
    const BigInteger paid = Points();
    EXPECT_GE(paid, THREE_DAYS / 10 * 100);
    for (int round = 0; round < 3; ++round)
    {
        Relaunch(-THREE_DAYS);
        Relaunch(THREE_DAYS);
    }
    // Set back before a launch and put right in play: the game's clock meets the device's, not days beyond it.
    Relaunch(-THREE_DAYS);
    Time::ShiftCalendar(THREE_DAYS);
    Play(2);
    EXPECT_NEAR(ServerTime(), TimeUtil::GetDeviceTime(), 60);
    // What the floor makes while the game runs, and not the days again.
    EXPECT_LT(Points() - paid, 3600 / 10 * 100);

    // In play the game's time runs at the real pace, and the calendar's moves are not its own.
    const std::int64_t before = ServerTime();
    Time::ShiftCalendar(-THREE_DAYS);
    Play(2);
    EXPECT_NEAR(ServerTime(), before + 2, 1);
    Time::ShiftCalendar(THREE_DAYS);
    Play(3);
    EXPECT_NEAR(ServerTime(), before + 5, 1);
}

// The game's time is taken from the backend at a launch or a resume, and runs on in play from there.
TEST_F(TimeAwayTest, TheGamesTimeRunsInPlayThoughTheDeviceClockIsBehindIt)
{
    constexpr int YEAR = 365 * 86400;
    AddSpell();
    AddSale();
    LaunchPastOpening();
    Own(MILL, 1);
    const std::int64_t start = ServerTime();
    const std::int64_t createdAt = TimeManager::instance().GetGlobalCreatedAtTime();
    // A calendar set forward for a minute of play and put right, with no answer between: nothing comes of it.
    Time::ShiftCalendar(YEAR);
    Play(60);
    Time::ShiftCalendar(-YEAR);
    Play(40);
    EXPECT_NEAR(ServerTime(), start + 100, 1);

    // Taken at a resume, the year is the game's, and it stays when the calendar is put right: everything runs down.
    Time::ShiftCalendar(YEAR);
    Resume();
    const std::int64_t ahead = ServerTime();
    EXPECT_GE(ahead, start + YEAR);
    SpellManager& spells = SpellManager::instance();
    ASSERT_TRUE(spells.CastSpell("boom"));
    Time::ShiftCalendar(-YEAR);
    Resume();
    Play(40);
    EXPECT_NEAR(ServerTime(), ahead + 40, 2);
    EXPECT_NEAR(spells.GetSpellTimeRemaining("boom"), 3600 - 40, 2);
    EXPECT_TRUE(spells.IsSpellActive("boom"));
    EXPECT_EQ(CountLogged("serverTime.set"), 3);
    UserManager::instance().SetTimer("sale_shown", ServerTime(), GameMode::Default);

    // The next launch finds the device's clock a year behind, more than the week of time away that is ever paid: the
    // calendar comes back to it by whole weeks. Every countdown keeps what it had left, each reset its weekday and
    // hour, no time away is paid, and the player is told. What was past before the clock ran ahead, the campaign's
    // start, stays.
    SetPoints(0);
    const int spellLeft = spells.GetSpellTimeRemaining("boom");
    // The sale keeps the end it read before its timer was set, until the next launch.
    const std::int64_t saleLeft =
        UserManager::instance().GetTimer("sale_shown", 0, GameMode::Default) + 3600 - ServerTime();
    const std::int64_t reset = WeeklyReset();
    Relaunch(3600);
    EXPECT_EQ(reset - WeeklyReset(), 52 * WEEK);
    EXPECT_EQ(TimeManager::instance().GetGlobalCreatedAtTime(), createdAt);
    EXPECT_THAT(ServerTime() - TimeUtil::GetDeviceTime(), testing::AllOf(testing::Ge(0), testing::Lt(WEEK)));
    EXPECT_NEAR(SpellManager::instance().GetSpellTimeRemaining("boom"), spellLeft, 5);
    EXPECT_NEAR(SaleTimeLeft(), saleLeft, 5);
    EXPECT_LT(Points(), 60 / 10 * 100);
    EXPECT_EQ(TextOf("AlertDialog/titleText"), "Calendar Moved Back");
    EXPECT_THAT(TextsIn(Find("AlertDialog")), HasSubstr("come back 52 weeks"));
    Tap("AlertDialog/okButton");
    Frames(2);

    // The ten days away that follow are paid, up to the week that time away pays at most.
    SetPoints(0);
    Relaunch(10 * 86400);
    EXPECT_NEAR(ServerTime(), TimeUtil::GetDeviceTime(), 60);
    EXPECT_GE(Points(), IdleManager::MAX_OFFLINE_BONUS_DURATION / 10 * 100);
    EXPECT_FALSE(IsShown("AlertDialog"));
}

// One launch in 2099, past the end of the events' calendar, then the clock put right: the calendar comes back with it,
// the live events run again, and time away is paid again.
TEST_F(TimeAwayTest, ACampaignOnceIn2099ComesBackAndItsEventsRunAgain)
{
    const double now = date;
    date = 4'070'908'800;
    LaunchPastOpening();
    Own(MILL, 1);
    EXPECT_EQ(UserEventManager::instance().GetEligibleScheduleName(), "");
    Quit();
    date = now + 3600;
    Launch();
    EXPECT_THAT(ServerTime() - TimeUtil::GetDeviceTime(), testing::AllOf(testing::Ge(0), testing::Lt(WEEK)));
    EXPECT_EQ(TextOf("AlertDialog/titleText"), "Calendar Moved Back");
    EXPECT_THAT(TextsIn(Find("AlertDialog")), testing::ContainsRegex("come back [0-9],[0-9]{3} weeks"));
    Tap("AlertDialog/okButton");
    Frames(2);
    EXPECT_NE(UserEventManager::instance().GetEligibleScheduleName(), "");

    SetPoints(0);
    Relaunch(10 * 86400);
    EXPECT_GE(Points(), IdleManager::MAX_OFFLINE_BONUS_DURATION / 10 * 100);
}

// The clock to the year 9000 and put right, twice: each move is one that a clock makes, and so is their sum, which the
// next launch reads. A move on record that no clock makes keeps its place but moves nothing.
TEST_F(TimeAwayTest, TripsToTheYear9000AndADamagedRecordLeaveASaveThatTheNextLaunchReads)
{
    const double now = date;
    LaunchPastOpening();
    Own(MILL, 1);
    const std::int64_t createdAt = TimeManager::instance().GetGlobalCreatedAtTime();
    for (int trip = 1; trip <= 2; ++trip)
    {
        Quit();
        date = 221'845'392'000;
        Launch();
        Quit();
        date = now + trip * 3600;
        Launch();
        EXPECT_EQ(TextOf("AlertDialog/titleText"), "Calendar Moved Back");
        Tap("AlertDialog/okButton");
        Frames(2);
    }
    EXPECT_EQ(UserManager::instance().GetTimer(TimerKey::CALENDAR_MOVED_BACK, 0, GameMode::Default), LATEST_TIME);

    Database& database = game().services().backend.store().database;
    database.Run("UPDATE calendar SET moves = moves + 1");
    database.Run("INSERT INTO calendar_moves SELECT moves, strftime('%s'), 9223372036854775807 FROM calendar");
    const std::int64_t lastIdle = UserManager::instance().GetTimer(TimerKey::LAST_IDLE, 0, GameMode::Default);
    Relaunch(60);
    EXPECT_EQ(CountLogged("is one that no clock makes; it is left aside"), 1);
    EXPECT_GE(UserManager::instance().GetTimer(TimerKey::LAST_IDLE, 0, GameMode::Default), lastIdle);
    EXPECT_EQ(TimeManager::instance().GetGlobalCreatedAtTime(), createdAt);
    Relaunch(60);
    EXPECT_EQ(ReachableValues::OfMainGame().FindUnreachable(*UserManager::instance().GetDefaultGameModeUser()), "");
}

// A spell cast for a week, then the clock to the year 9000 and put right two hours later, twice: each time the calendar
// comes back, and takes back exactly what was written while the clock ran ahead. What was set before the clock leapt
// stays, the spell's end still ahead among it, and a countdown set in the year 9000 keeps what it had left. The second
// leap is from a calendar that the first move left ahead of the device's clock, by less than a week.
TEST_F(TimeAwayTest, AMoveTakesBackWhatRanAheadAndLeavesWhatWasSetBeforeTheLeap)
{
    AddSpell();
    const double now = date;
    LaunchPastOpening();
    Own(MILL, 1);
    const std::int64_t createdAt = TimeManager::instance().GetGlobalCreatedAtTime();
    const std::int64_t spellEnd = ServerTime() + WEEK;
    SpellManager::instance().GetSpellModel("boom", true)->endTimes = {spellEnd};
    for (int trip = 1; trip <= 2; ++trip)
    {
        SCOPED_TRACE(trip);
        Quit();
        date = 221'845'392'000;
        Launch();
        UserManager::instance().SetTimer("sale_shown", ServerTime(), GameMode::Default);
        Play(60);
        const std::int64_t shownAgo =
            ServerTime() - UserManager::instance().GetTimer("sale_shown", 0, GameMode::Default);
        Quit();
        date = now + trip * 2 * 3600;
        Launch();
        EXPECT_EQ(TextOf("AlertDialog/titleText"), "Calendar Moved Back");
        Tap("AlertDialog/okButton");
        Frames(2);
        EXPECT_EQ(UserManager::instance().GetTimer(TimerKey::CALENDAR_MOVES, 0, GameMode::Default), trip);
        EXPECT_THAT(ServerTime() - TimeUtil::GetDeviceTime(), testing::AllOf(testing::Ge(0), testing::Lt(WEEK)));
        EXPECT_NEAR(ServerTime() - UserManager::instance().GetTimer("sale_shown", 0, GameMode::Default), shownAgo, 5);
        EXPECT_THAT(WeeklyReset() - ServerTime(), testing::AllOf(testing::Gt(0), testing::Le(WEEK)));
        EXPECT_EQ(SpellManager::instance().GetSpellModel("boom", true)->endTimes, std::vector<std::int64_t>{spellEnd});
        EXPECT_EQ(TimeManager::instance().GetGlobalCreatedAtTime(), createdAt);
    }
    EXPECT_EQ(CountLogged("would take the save's times out of their order"), 0);

    // A leap on record that did not begin the move's lead is left aside.
    game().services().backend.store().database.Run(
        "UPDATE calendar_leaps SET leap_to = from_time + 1 WHERE number = 1");
    Relaunch(60);
    EXPECT_EQ(CountLogged("that did not begin its lead"), 1);
    EXPECT_EQ(ReachableValues::OfMainGame().FindUnreachable(*UserManager::instance().GetDefaultGameModeUser()), "");
}

// Within one start of the machine whose first launch found the clock where the campaign had left it, a launch with
// the device's clock set back, and one before any copy of the game was built, then one at the true time: the calendar
// stays where it was, and the campaign's past with it. Nothing is paid for the time that the clock was wrong, and the
// player is told that it is late.
TEST_F(TimeAwayTest, AClockSetBackAndPutRightKeepsTheCampaignsPast)
{
    machine = {"earlier start", 1000};
    LaunchPastOpening();
    Own(MILL, 1);
    Quit();
    machine = {"first start", 1000};
    Launch();
    const std::int64_t createdAt = TimeManager::instance().GetGlobalCreatedAtTime();
    const std::int64_t hat = ServerTime() - 3600;
    UserManager::instance().GetDefaultGameModeUser()->upgrades["mad_matt"] = hat;
    const std::int64_t reset = WeeklyReset();
    for (const double behind : {400.0 * DAY, 10.0 * DAY, date - 1000})
    {
        SCOPED_TRACE(behind);
        const std::int64_t before = ServerTime();
        RelaunchWithCalendarAhead(60, -behind);
        EXPECT_EQ(TextOf("AlertDialog/titleText"), "Clock Running Late");
        Tap("AlertDialog/okButton");
        SetPoints(0);
        RelaunchWithCalendarAhead(60, 0);
        EXPECT_FALSE(IsShown("AlertDialog"));
        EXPECT_NEAR(ServerTime(), TimeUtil::GetDeviceTime(), 5);
        EXPECT_NEAR(ServerTime(), before + 120, 30);
        EXPECT_EQ(TimeManager::instance().GetGlobalCreatedAtTime(), createdAt);
        EXPECT_EQ(UserManager::instance().GetDefaultGameModeUser()->upgrades.at("mad_matt"), hat);
        EXPECT_EQ(WeeklyReset(), reset);
        EXPECT_EQ(UserManager::instance().GetTimer(TimerKey::CALENDAR_MOVED_BACK, 0, GameMode::Default), 0);
        EXPECT_LE(Points(), 120 / 10 * 100 + 100);
    }
}

// The real clock counts a machine asleep with the game in view, so every deadline stays in step with the calendar, and
// the sleep is paid as time away: a spell counts only until it ran out, and no more than a week is paid.
TEST_F(TimeAwayTest, AMachineAsleepWithTheGameInViewKeepsItsDeadlinesAndIsPaidAsTimeAway)
{
    AddSpell();
    LaunchPastOpening();
    Own(MILL, 1);
    SetPoints(0);
    const std::int64_t before = ServerTime();
    SpellManager::instance().GetSpellModel("boom", true)->endTimes = {before + 3600};
    Play(3 * 3600, 3 * 3600);
    Frames(2);
    EXPECT_NEAR(ServerTime(), before + 3 * 3600, 2);
    EXPECT_EQ(Points(), 360 * 300 + 720 * 100);
    EXPECT_FALSE(SpellManager::instance().IsSpellActive("boom"));

    SetPoints(0);
    Play(10 * 86400, 10 * 86400);
    Frames(2);
    EXPECT_NEAR(ServerTime(), before + 3 * 3600 + 10 * 86400, 2);
    EXPECT_GE(Points(), IdleManager::MAX_OFFLINE_BONUS_DURATION / 10 * 100);
    EXPECT_LE(Points(), IdleManager::MAX_OFFLINE_BONUS_DURATION / 10 * 100 + 200);
}

// The trial of launches 10 s apart within one start of the machine, the device's calendar 8, 15, 22 and 29 days ahead,
// put right, 30 days behind and put right again: only the time that passed is credited and paid.
TEST_F(TimeAwayTest, WithinOneStartOfTheMachineTimeAwayIsOnlyTheTimeThatPassed)
{
    machine = {"first start", 1000};
    LaunchPastOpening();
    Own(MILL, 1);
    SetPoints(0);
    const BigInteger credited = GameTime();
    const double start = Time::CurrentBoot().clock;
    for (const int days : {8, 15, 22, 29, 0, -30, 0})
        RelaunchWithCalendarAhead(10, days * DAY);
    const auto passed = static_cast<int>(Time::CurrentBoot().clock - start);
    EXPECT_LE(GameTime() - credited, passed);
    EXPECT_LE(Points(), passed / 10 * 100 + 100);
}

// Each time the calendar has run 8 days further ahead: only the machine's clock within one of its starts can tell that
// less time passed. After a restart, or from a reading that its clock has not reached, the calendar's rules hold.
TEST_F(TimeAwayTest, TheMachinesClockTellsTheTimeAwayOnlyWithinOneOfItsStarts)
{
    struct Case
    {
        const char* between;
        std::function<void()> restart;
        bool calendarTells;
    };
    const std::vector<Case> cases{
        {"a minute of one start", [this] { machine.clock += 60; }, false},
        {"a restart", [this] { machine = {"second start", 30}; }, true},
        {"a reading less than at the save", [this] { machine.clock -= 60; }, true},
    };
    machine = {"first start", 1000};
    LaunchPastOpening();
    Own(MILL, 1);
    for (const Case& test : cases)
    {
        SetPoints(0);
        const BigInteger credited = GameTime();
        Quit();
        test.restart();
        date += 8 * DAY;
        Launch();
        if (test.calendarTells)
        {
            EXPECT_GE(GameTime() - credited, 8 * DAY) << test.between;
            EXPECT_GE(Points(), WEEK / 10 * 100) << test.between;
        }
        else
        {
            EXPECT_THAT(GameTime() - credited, testing::AllOf(testing::Ge(60), testing::Le(60 + 5))) << test.between;
            EXPECT_LE(Points(), 600 + 100) << test.between;
        }
    }
}

// 32-bit unix time ends on 19 January 2038.
TEST_F(TimeAwayTest, TimeRunsOnPastTheYear2038AndSavesOnlyWhenDue)
{
    date = std::numeric_limits<int>::max() - 30.0;
    LaunchPastOpening();
    Own(MILL, 1);
    const int writes = game().services().backend.faults.CountCalls("UpdateUserData");
    Play(60);
    EXPECT_GT(ServerTime(), std::int64_t{std::numeric_limits<int>::max()} + 25);
    // The day's contracts once reset, and saved, in every frame of a clock that had stopped.
    EXPECT_LT(game().services().backend.faults.CountCalls("UpdateUserData") - writes, 5);

    SetPoints(0);
    Relaunch(3600);
    EXPECT_GT(TimeManager::instance().GetGlobalSavedAtTime(), std::numeric_limits<int>::max());
    EXPECT_EQ(Points(), 3600 / 10 * 100);
}

// A device clock in the last hour of the year 9999 or past it: the game's time stops at the bound of every reading,
// and the resets stay just ahead of it, so that the next launch reads what this one saved.
TEST_F(TimeAwayTest, NoPlayAtTheEndOfTimeWritesWhatTheNextLaunchRefuses)
{
    date = double(LATEST_TIME) - 1800;
    LaunchPastOpening();
    Own(MILL, 1);
    Play(3600, 1);
    EXPECT_EQ(ServerTime(), LATEST_READING);
    Relaunch(86400);
    EXPECT_FALSE(IsShown("AlertDialog"));
    EXPECT_EQ(ServerTime(), LATEST_READING);
    const UserModel& model = *UserManager::instance().GetDefaultGameModeUser();
    EXPECT_EQ(ReachableValues::OfMainGame().FindUnreachable(model), "");
    for (const char* timer : {TimerKey::CREATED_AT, TimerKey::SAVED_AT})
        EXPECT_LE(model.timers.ValueOr(timer), LATEST_READING) << timer;
    for (const char* reset : {"reset_daily_contracts", "reset_weekly_contracts", "reset_offshore_account"})
        EXPECT_THAT(model.timers.ValueOr(reset) - ServerTime(), testing::AllOf(testing::Gt(0), testing::Le(7 * 86400)))
            << reset;
}

// A campaign whose calendar is ahead of the device's clock, as after a clock set back: the player is told so once.
class TimeAwayScreens : public LayoutTest
{
protected:
    void ExpectToldAfterClockSetBack(double days, std::string_view title,
                                     std::initializer_list<std::string_view> phrases, std::string_view screenshot,
                                     std::initializer_list<std::string_view> untrue = {})
    {
        LaunchPastOpening();
        Quit();
        date -= days * 86400;
        Launch();
        EXPECT_EQ(TextOf("AlertDialog/titleText"), title);
        for (std::string_view phrase : phrases)
            EXPECT_THAT(TextsIn(Find("AlertDialog")), HasSubstr(std::string(phrase)));
        for (std::string_view phrase : untrue)
            EXPECT_THAT(TextsIn(Find("AlertDialog")), testing::Not(HasSubstr(std::string(phrase))));
        Screenshot(screenshot);
        Tap("AlertDialog/okButton");
        Frames(2);
        EXPECT_FALSE(IsShown("AlertDialog"));
    }
};
INSTANTIATE_IN_BOTH_LAYOUTS(TimeAwayScreens);

// The welcome back names the time that was paid: a week at most after a long absence, and within one start of the
// machine no more than passed there, however far ahead the device's calendar was set.
TEST_P(TimeAwayScreens, WelcomeBackNamesTheTimePaid)
{
    machine = {"first start", 1000};
    LaunchPastOpening();
    InvestmentManager::instance().SetInvestmentAmount("investment_default_1", 10);
    UpgradeManager::instance().PurchaseUpgrade("mad_matt");
    Frames(2);
    Quit();
    machine = {"second start", 60};
    date += 328 * 86400 + 13 * 3600;
    Launch();
    const std::string offer = TextsIn(Find("FancyConfirmWelcomeBackDialog"));
    EXPECT_THAT(offer, HasSubstr("In 7d we raised"));
    EXPECT_THAT(offer, testing::Not(HasSubstr("328d")));
    Screenshot("welcome-back-after-a-long-absence");
    Tap("FancyConfirmWelcomeBackDialog/closeXButton");
    Frames(2);

    Quit();
    machine.clock += 600;
    date += 600 + 29 * 86400;
    Launch();
    const std::string welcome = TextsIn(Find("FancyAlertDialog"));
    EXPECT_THAT(welcome, HasSubstr("in 10m"));
    EXPECT_THAT(welcome, testing::Not(HasSubstr("29d")));
    Screenshot("welcome-back-within-one-start");
}

// A floor collected by tap holds what the time away raised for the tap, and one full at the quit took nothing more:
// the welcome names what they hold, apart from the sum it raised, and says why.
TEST_P(TimeAwayScreens, WelcomeBackNamesWhatTheFloorsCollectedByTapHold)
{
    LaunchPastOpening();
    InvestmentManager::instance().SetInvestmentAmount("investment_default_1", 10);
    InvestmentManager::instance().SetInvestmentAmount("investment_default_2", 5);
    UpgradeManager::instance().PurchaseUpgrade("mad_matt");
    ASSERT_TRUE(InvestmentManager::instance().IsFloorAutomated("investment_default_1"));
    ASSERT_FALSE(InvestmentManager::instance().IsFloorAutomated("investment_default_2"));
    Frames(2);
    Quit();
    machine.clock += 3 * 3600;
    date += 3 * 3600;
    Launch();
    const BigInteger held = IdleManager::instance().PointsWaitingForTap();
    ASSERT_GT(held, 0);
    const Widget welcome =
        IsShown("FancyAlertDialog") ? Find("FancyAlertDialog") : Find("FancyConfirmWelcomeBackDialog");
    EXPECT_THAT(TextsIn(welcome),
                HasSubstr(Localize("welcome_back_waiting", {{"held", BigIntegerUtil::Abbreviate(held)}})));
    Screenshot("welcome-back-floors-waiting");
}

TEST_P(TimeAwayScreens, ClockRunningLate)
{
    // What waits while the clock is late, on a machine that tells no start of its own; nothing ends it but the clock.
    ExpectToldAfterClockSetBack(3, "Clock Running Late",
                                {"clock is 2d 23h behind your campaign's calendar", "no time away is paid",
                                 "resets and every countdown wait while the game is closed"},
                                "clock-running-late", {"setting it right"});
}

// Within a start of the machine the calendar runs on with its clock while the game is closed.
TEST_P(TimeAwayScreens, ClockRunningLateWithinAStartOfTheMachine)
{
    machine = {"first start", 1000};
    ExpectToldAfterClockSetBack(3, "Clock Running Late",
                                {"clock is 3d behind", "Until the device restarts, the calendar runs on at the real "
                                                       "pace, and time away is paid as usual"},
                                "clock-running-late-within-a-start", {"setting it right", "runs only while you play"});
}

// Set back three weeks and a day since the last launch, the calendar comes back three weeks, and stands a day ahead.
// By three weeks and half a minute, it meets the clock within the half minute, and tells of no lead.
TEST_P(TimeAwayScreens, CalendarMovedBack)
{
    ExpectToldAfterClockSetBack(22, "Calendar Moved Back", {"come back 3 weeks", "still stands 23h 59m ahead"},
                                "calendar-moved-back");
    EXPECT_EQ(CountLogged("The campaign's calendar came back 21 days, to 86"), 1);
    EXPECT_EQ(CountLogged("s ahead of the device's clock."), 1);
}

TEST_P(TimeAwayScreens, CalendarMovedBackByWholeWeeks)
{
    ExpectToldAfterClockSetBack(21 + 30.0 / 86400, "Calendar Moved Back", {"come back 3 weeks", "time it had left."},
                                "calendar-moved-back-by-whole-weeks", {"ahead of the clock", " 0s", "catches up"});
}

// A clock pushed just short of a week at a restart and put right in that start: the week comes back, and the alert
// names the lead as it was and the half hour that the calendar now stands behind.
TEST_P(TimeAwayScreens, CalendarMovedBackJustPastItsLead)
{
    constexpr double LEAD = 6 * 86400 + 23 * 3600 + 1800;
    machine = {"first start", 1000};
    LaunchPastOpening();
    Quit();
    machine = {"second start", 60};
    date += LEAD;
    Launch();
    Quit();
    date -= LEAD;
    Launch();
    EXPECT_EQ(TextOf("AlertDialog/titleText"), "Calendar Moved Back");
    for (const char* phrase : {"had run 6d 23h ahead", "come back 1 week", "now stands 30m behind the clock"})
        EXPECT_THAT(TextsIn(Find("AlertDialog")), HasSubstr(phrase));
    EXPECT_THAT(TextsIn(Find("AlertDialog")), testing::Not(HasSubstr("more than a week")));
    // The log says where the calendar stands, as the alert does.
    EXPECT_EQ(CountLogged("The campaign's calendar came back 7 days, to 1"), 1);
    EXPECT_EQ(CountLogged("s behind the device's clock."), 1);
    Screenshot("calendar-moved-back-just-past-its-lead");
    Tap("AlertDialog/okButton");
    Frames(2);
    EXPECT_FALSE(IsShown("AlertDialog"));
}
}
}
