#include "bignum/BigIntegerUtil.h"
#include "core/localization/LocalizationManager.h"
#include "economy/HQScenery.h"
#include "economy/idle/IdleManager.h"
#include "economy/investments/InvestmentManager.h"
#include "economy/investments/InvestmentStats.h"
#include "economy/speedboost/InvestmentSpeedBoostManager.h"
#include "engine/input/Automation.h"
#include "items/ItemManager.h"
#include "items/equipment/EnchantmentManager.h"
#include "items/gambling/views/GamblingDialog.h"
#include "liveops/EventTest.h"
#include "liveops/events/UserEventRewardsManager.h"
#include "liveops/offers/OfferPopupManager.h"
#include "liveops/sales/UserEventSalesManager.h"
#include "politics/politicians/views/SelectPoliticianGridItem.h"
#include "shop/boxes/GachaBoxManager.h"
#include "tutorials/narrator/AnnouncementDialog.h"
#include "ui/shell/FeatureHUDButtonsPanel.h"

namespace landslide
{
namespace
{
using testing::HasSubstr;

class EventScreens : public InEvents<LayoutTest>
{
public:
    void Look(std::string_view name)
    {
        Play(1.2);
        Screenshot(name);
    }

    void EmptyTheBox()
    {
        Give("Event", 10000);
        GachaBoxManager& boxes = GachaBoxManager::instance();
        boxes.PullGachaBox(boxes.GetGachaBoxConfig(0), boxes.GetPullsLeft(World() + "_gacha_box_1"));
        Settle();
    }

    void ReturnSecondsBeforeTheEnd(int seconds)
    {
        Relaunch(events().GetEligibleScheduleConfig()->GetTimeLeftToEnd() - seconds);
        Settle();
    }

    // The last floor of the world that is collected by tap, with 22 held.
    static std::string ATappedFloor()
    {
        InvestmentManager& investments = InvestmentManager::instance();
        std::string tapped;
        for (const auto& [name, floor] : investments.investmentConfigsByName)
            if (!investments.IsFloorAutomated(name))
                tapped = name;
        if (!tapped.empty())
            investments.SetInvestmentAmount(tapped, 22);
        return tapped;
    }
};
INSTANTIATE_IN_BOTH_LAYOUTS(EventScreens);

// A landscape window taller than the design shows more below the event's street too: its ground, never the page.
TEST_P(EventScreens, TheEventStreetStandsOnGroundInATallWindow)
{
    LaunchUnlocked();
    Enter();
    ChooseCandidate();
    Tap("lobbiesNav/button");
    for (const auto& [width, height] : TALL_LANDSCAPE_WINDOWS)
    {
        Automation::ResizeWindow(width, height);
        Look(fmt::format("event-ground-{}x{}", width, height));
        EXPECT_TRUE(SceneryReachesThePageFoot(*InvestmentsDialog::instance)) << width << "x" << height;
    }
}

TEST_P(EventScreens, APlayerJoinsLeavesReturnsAndIsPaidOnce)
{
    LaunchUnlocked();
    const int levelAtHome = CandidateManager::instance().GetCandidateLevel();
    Tap("UserEventInfoButton");
    Look("event-promo");
    EXPECT_EQ(TextOf("goToEventButton"), Localize("event_go"));
    PressBack();
    Enter();
    const std::string world = World();
    const std::string floor = "investment_" + world + "_1";
    const std::string schedule = events().GetActivatedScheduleName();
    EXPECT_EQ(CandidateManager::instance().GetCandidateLevel(), 0);
    Look("event-arrival");
    ChooseCandidate();
    Tap("lobbiesNav/button");
    Tap(floor + "/buyButton");
    WinLevels(10);
    Look("event-building");
    // The hourglasses look alike, so each names the income that it pays.
    for (const auto& [pack, period] : {std::pair{"TimeWarpPack15Minutes", "15m"}, {"TimeWarpPack4Hours", "4h"}})
        EXPECT_EQ(TextOf(std::string(pack) + "Button/periodLabel"), period);
    // A pack's price out of the Gold's reach looks so, until the Gold is there.
    const auto dimmed = [&](const std::string& pack) { return Find(pack + "Button/button").Get<bool>("dimmed"); };
    const BigInteger goldBefore = Owned("Premium");
    ResourceManager::instance().SetResource("Premium", 5);
    Play(1);
    EXPECT_FALSE(dimmed("TimeWarpPack15Minutes"));
    EXPECT_TRUE(dimmed("TimeWarpPack1Hour") && dimmed("TimeWarpPack4Hours"));
    ResourceManager::instance().SetResource("Premium", 1000);
    Play(1);
    EXPECT_FALSE(dimmed("TimeWarpPack1Hour") || dimmed("TimeWarpPack4Hours"));
    ResourceManager::instance().SetResource("Premium", goldBefore);
    Play(5);
    Screenshot("event-time-warps");
    Play(15, 0.25);
    Tap("UserEventInfoButton");
    PlayUntil([&] { return IsShown("leaderboardInfoContainer"); });
    Look("event-info");
    // The time beside the level is one already past, and says so.
    EXPECT_THAT(TextOf("completionTimeLabel"), testing::MatchesRegex("reached .+ after the start"));
    Tap("goalsTab");
    PlayUntil([&] { return IsShown("TrophiesDialog"); });
    PressBack();
    const BigInteger goods = Owned("Event");

    Leave();
    EXPECT_EQ(CandidateManager::instance().GetCandidateLevel(), levelAtHome);
    EXPECT_FALSE(UserManager::instance().GetUser()->investments.contains(floor));
    // Who has a candidate in the race goes back to it.
    Tap("UserEventInfoButton");
    EXPECT_EQ(TextOf("goToEventButton"), Localize("event_return"));
    PressBack();
    ReturnSecondsBeforeTheEnd(40);
    Enter();
    EXPECT_EQ(CandidateManager::instance().GetCandidateLevel(), 10);
    EXPECT_EQ(Owned("Event"), goods);

    const BigInteger gold = Owned("Premium");
    PlayUntil([&] { return IsShown("FancyAlertDialog"); }, 60);
    Tap("FancyAlertDialog/closeButton");
    WaitForMode(GameMode::Default);
    PlayUntil([&] { return UserEventRewardsManager::AreEventRewardsAlreadyApplied(schedule); });
    const BigInteger goldWithPrize = Owned("Premium");
    EXPECT_GT(goldWithPrize, gold);
    Settle();
    Tap("UserEventInfoButton");
    Tap("lastEventTab");
    Look("event-finished");
    EXPECT_FALSE(IsShown("goToEventButton"));

    Relaunch(60);
    Play(15, 0.25);
    EXPECT_EQ(Owned("Premium"), goldWithPrize);
    EXPECT_EQ(ItemManager::instance().GetItemCount("badge_" + world), 1);
}

// The run ends while the player looks at its window at home: the narrator gives the prize as it ends, over the window,
// which turns to the finished run, offers no way into it and says how long its bonus runs.
TEST_P(EventScreens, ARunThatEndsWithTheGameOpenAtHomePaysAsItEnds)
{
    LaunchUnlocked();
    Enter();
    ChooseCandidate();
    WinLevels(1);
    const std::string schedule = events().GetActivatedScheduleName();
    Leave();
    ReturnSecondsBeforeTheEnd(20);
    const BigInteger gold = Owned("Premium");
    Tap("UserEventInfoButton");
    ASSERT_TRUE(IsShown("goToEventButton"));
    ASSERT_TRUE(PlayUntil([&] { return IsShown("AnnouncementDialog"); }, 60));
    EXPECT_TRUE(UserEventRewardsManager::AreEventRewardsAlreadyApplied(schedule));
    EXPECT_GT(Owned("Premium"), gold);
    Look("event-ended-at-home");
    EXPECT_THAT(TextsIn(Find("AnnouncementDialog")), HasSubstr("The event is over"));
    while (IsShown("AnnouncementDialog"))
    {
        Play(AnnouncementDialog::DISMISS_DELAY + 0.5);
        Tap("AnnouncementDialog/continueButton");
        Play(1);
    }
    Look("event-ended-at-home-prize");
    EXPECT_FALSE(IsShown("goToEventButton"));
    EXPECT_THAT(TextOf("rewardsTimerLabel"), testing::StartsWith("Your bonus runs for"));
}

// Off the table, a run that is on tells the player how to get onto it, and one that is over does not.
TEST_P(EventScreens, APlayerOffTheTableIsAskedInOnlyWhileTheRunIsOn)
{
    LaunchUnlocked();
    Tap("UserEventInfoButton");
    PlayUntil(
        [&]
        {
            return !TextOf("statusLabel").empty() &&
                   TextOf("statusLabel") != Localize("EventProgressionLeaderboardLoadingInfo");
        });
    EXPECT_EQ(TextOf("statusLabel"), Localize("EventProgressionLeaderboardNoInfo"));
    EXPECT_EQ(TextOf("rewardsTitle"), Localize("event_rewards_title"));
    PressBack();

    Relaunch(7 * TimeUtil::SECONDS_PER_DAY);
    Settle();
    Tap("UserEventInfoButton");
    Tap("lastEventTab");
    PlayUntil([&] { return TextOf("statusLabel") != Localize("EventProgressionLeaderboardLoadingInfo"); });
    Look("event-missed");
    EXPECT_EQ(TextOf("statusLabel"), Localize("EventProgressionLeaderboardNoInfoEnded"));
    // Nothing was won, so the badge is shown as what the places won, and not as the player's.
    EXPECT_EQ(TextOf("rewardsTitle"), "The Prize");
}

// Before its candidate is chosen a new run already shows the way home, and its goals go by one name.
TEST_P(EventScreens, ANewRunLeadsStraightHome)
{
    LaunchUnlocked();
    Enter();
    Look("event-new-run");
    Tap("candidateNav/button");
    Look("event-candidate-choice");
    // However few, the cards stand in the middle of the page.
    float middle = 0;
    int cards = 0;
    for (const SelectPoliticianGridItem* card : Scene::FindComponents<SelectPoliticianGridItem>())
        if (Automation::IsDrawn(card->view()))
        {
            middle += card->view().stagePosition().x;
            ++cards;
        }
    ASSERT_GT(cards, 0);
    EXPECT_NEAR(middle / static_cast<float>(cards), Find("selectPoliticianContainer").stagePosition().x, 20);
    Tap("moreNav/button");
    Tap("eventAchievementsButton");
    ASSERT_TRUE(PlayUntil([&] { return IsShown("TrophiesDialog"); }));
    Look("event-goals");
    EXPECT_EQ(Strings::ToLower(TextOf("TrophiesDialog/titleText")),
              Strings::ToLower(Strings::Trim(TextsIn(Find("eventAchievementsButton")))));
    PressBack();
    Play(1);
    Tap("UserEventInfoButton");
    Tap("backToMainGameButton");
    WaitForMode(GameMode::Default);
}

TEST_P(EventScreens, EquipmentIsCollectedWornLevelledAndLeftBehind)
{
    BeginCampaign(10);
    Play(1200, 60);
    Settle();
    // The button counts what waits for collection, not the balance.
    FeatureHUDButtonsPanel::instance->Refresh();
    const BigInteger held = ResourceManager::instance().GetGeneratedResourceAmount("Event");
    ASSERT_NE(held, Owned("Event"));
    EXPECT_EQ(TextOf("GeneratedResourceButton/label"), "+" + BigIntegerUtil::Abbreviate(held));
    Tap("GeneratedResourceButton");
    Look("event-goods");
    const BigInteger before = Owned("Event");
    Tap("UserEventResourceDialog/collectButton");
    EXPECT_GT(Owned("Event"), before);
    PressBack();
    EmptyTheBox();

    EnchantmentManager& equipment = EnchantmentManager::instance();
    const auto& stock = GachaBoxManager::instance().GetGachaBoxConfig(0)->boxItems;
    const std::string forCountry = stock[0].name;
    const std::string forCity = stock[1].name;
    Tap("EnchantmentButton");
    Look("event-equipment");
    Tap(forCountry + "/equipButton");
    Play(0.5);
    EXPECT_THAT(TextsIn(Find("AlertDialog")), HasSubstr("only used by a country"));
    Tap("AlertDialog/okButton");
    EXPECT_THAT(TextOf(forCity + "/currentBonusLabel"), HasSubstr("180%"));
    Tap(forCity + "/equipButton");
    EXPECT_EQ(equipment.GetStrengthOf(forCity), 3);
    Look("event-candidate");

    Tap("CraftingButton");
    Play(0.5);
    EXPECT_FALSE(Find("EnchantmentCraftingGridItem/craftButton").As<Button>().IsInteractable());
    Tap("CraftingGridItem/craftButton");
    Look("event-workshop");
    Tap("EnchantmentCraftingGridItem/craftButton");
    EXPECT_EQ(equipment.GetStrengthOf(forCity), 6);
    EXPECT_EQ(Owned("EventUncommon"), 0);
    PressBack();

    Leave();
    EXPECT_FALSE(IsShown("EnchantmentButton") || IsShown("GamblingButton") || IsShown("GeneratedResourceButton"));
    Enter();
    EXPECT_EQ(equipment.GetEquippedItemName(), forCity);
    Leave();
    Relaunch(14 * TimeUtil::SECONDS_PER_DAY);
    Settle();
    Enter();
    EXPECT_EQ(EnchantmentManager::instance().equipedItem, nullptr);
}

// Before the first election the box is still shut, yet the Equip button opens the page, which is named for itself.
TEST_P(EventScreens, EquipOpensItsPageBeforeTheBoxOpens)
{
    LaunchUnlocked();
    Enter();
    ChooseCandidate();
    ASSERT_FALSE(GachaBoxManager::instance().IsEnabled());
    Tap("EnchantmentButton");
    Play(1);
    ASSERT_TRUE(IsShown("EnchantmentInfoDialog"));
    EXPECT_EQ(TextOf("EnchantmentInfoDialog/titleText"), "Equipment");
    Look("event-equipment-before-the-box");
}

TEST_P(EventScreens, ATapGamblesOnceWhateverIsSelected)
{
    BeginCampaign(10);
    Give("Event", 1000);
    const BigInteger before = Owned("Event");
    Tap("GamblingButton");
    Look("event-gambling");
    EXPECT_EQ(TextOf(World() + "_gamble_1/probability1"), "5% TO WIN 15");
    Tap("amountButton");
    Play(0.2);
    Tap(World() + "_gamble_1/craftButton");
    EXPECT_EQ(Owned("Event"), before - 25);
    EXPECT_GT(Owned("EventUncommon"), 0);
    auto* row = Find(World() + "_gamble_1").GetComponent<GamblingGridItem>();
    EXPECT_FALSE(ResourceManager::instance().eventResourceModifiedCallbacks.Contains(
        {row, &GamblingGridItem::OnEventResourceModified}));
}

TEST_P(EventScreens, SalesAreBoughtStepByStepAndSurviveADismissal)
{
    BeginCampaign(10);
    Give("Premium", 500);
    const std::string tier = World() + "_tier";
    const auto canBuy = [&](int step)
    { return Find(fmt::format("{}_{}/buttonBuy", tier, step)).As<Button>().IsInteractable(); };
    Play(3);
    Tap("EventDealsButton");
    Play(0.5);
    EXPECT_FALSE(canBuy(2));
    const BigInteger gold = Owned("Premium");
    Tap(tier + "_1/buttonBuy");
    Play(0.5);
    // One press for the question, one for the window.
    PressBack();
    PressBack();
    Tap("EventDealsButton");
    Tap(tier + "_1/buttonBuy");
    Tap("FancyConfirmDialog/acceptButton");
    Look("event-sales");
    EXPECT_EQ(Owned("Premium"), gold - 20);
    EXPECT_TRUE(canBuy(2) && !canBuy(3));
    EXPECT_THAT(TextOf(tier + "/textName"), HasSubstr("(1/3)"));

    Tap(World() + "_dynamic/buttonSale");
    Tap("FancyConfirmDialog/acceptButton");
    EXPECT_EQ(Owned("EventUncommon"), 70);

    Relaunch();
    Settle();
    Enter();
    Tap("EventDealsButton");
    Play(0.5);
    EXPECT_TRUE(IsShown(World() + "_dynamic/imageTick") && IsShown(tier + "_1/imageTick") && canBuy(2));
}

// A price out of the Gold's reach looks so, until the Gold is there.
TEST_P(EventScreens, TheOfferOfTheDayPopsUpOnceAndSellsOnce)
{
    BeginCampaign(2);
    ResourceManager::instance().SetResource("Premium", 21);
    OfferPopupManager::SetOfferInterstitialSeenTimer(0);
    ASSERT_TRUE(OfferPopupManager::instance().TryShowOfferPopup("Test"));
    EXPECT_FALSE(OfferPopupManager::instance().TryShowOfferPopup("Test"));
    Look("event-offer-out-of-reach");
    EXPECT_TRUE(Find("OfferPopupDialog/buyButton").Get<bool>("dimmed"));
    Give("Premium", 100);
    Play(1);
    EXPECT_FALSE(Find("OfferPopupDialog/buyButton").Get<bool>("dimmed"));
    Look("event-offer");
    const BigInteger goods = Owned("Event");
    Tap("OfferPopupDialog/buyButton");
    Tap("FancyConfirmDialog/cancelButton");
    Tap("OfferPopupDialog/buyButton");
    Tap("FancyConfirmDialog/acceptButton");
    Play(0.5);
    EXPECT_EQ(Owned("Event"), goods + 500);
    EXPECT_TRUE(IsShown("alreadyBoughtLabel"));
    PressBack();
    Tap("shopNav/button");
    Look("event-shop");
}

// A skip kept for later quotes what it pays at once; a floor collected by tap that is full already takes no more, and
// the quote and the result name what that floor holds for its tap, which is what its marker says and its tap pays.
TEST_P(EventScreens, AKeptSkipQuotesWhatItPays)
{
    BeginCampaign(2);
    InvestmentManager& investments = InvestmentManager::instance();
    const std::string tapped = ATappedFloor();
    ASSERT_FALSE(tapped.empty());
    // Some cycles made while away wait together for one tap.
    investments.ModifyInvestmentProductionTime(
        tapped, 5 * investments.GetProductionInterval(*investments.investmentConfigsByName.at(tapped), 22));
    Tap("lobbiesNav/button");
    Play(0.5);
    const InvestmentBonusStat& income = *InvestmentManager::GetBonusStat(tapped);
    ASSERT_TRUE(income.readyToCollect);
    const BigInteger held = income.pointsToCollect;
    ASSERT_GT(held, InvestmentManager::GetBonusStat(tapped)->statValue());
    const std::string shownHeld = "$" + BigIntegerUtil::Abbreviate(held);
    EXPECT_EQ(TextOf(tapped + "/tapToCollectAmount"), shownHeld);

    UserManager::instance().AddTimeWarps("TimeWarpPack15Minutes", GameMode::UserEvent);
    // No floor of this world is paid at once yet.
    ASSERT_EQ(IdleManager::instance().CalculateUnattendedPoints(900), 0);
    Tap("TimeWarpPack15MinutesButton");
    Play(0.5);
    EXPECT_THAT(TextsIn(Find("FancyConfirmDialog")),
                HasSubstr("Skip <b>15 minutes</b> ahead? It brings in nothing now: your full floors hold <b>" +
                          shownHeld + "</b> for your tap"));
    Look("event-skip-quote");
    Tap("FancyConfirmDialog/acceptButton");
    Play(0.5);
    EXPECT_EQ(income.pointsToCollect, held);
    EXPECT_THAT(TextsIn(Find("FancyAlertDialog")), HasSubstr("hold <b>" + shownHeld + "</b>"));
    Look("event-skip-result");
    Tap("FancyAlertDialog/closeButton");
    Play(0.5);
    EXPECT_EQ(TextOf(tapped + "/tapToCollectAmount"), shownHeld);
    const BigInteger before = ResourceManager::instance().GetResource(ResourceType::POINTS);
    Tap(tapped + "/tapToCollect");
    EXPECT_EQ(ResourceManager::instance().GetResource(ResourceType::POINTS) - before, held);
}

// The floor collected by tap fills while the skip's question stands: the question says so at once, takes no answer for
// a moment, and then pays what it says.
TEST_P(EventScreens, ASkipWhoseTermsChangeWhileItsQuestionStandsSaysSoBeforeItPays)
{
    BeginCampaign(2);
    const std::string tapped = ATappedFloor();
    ASSERT_FALSE(tapped.empty());
    const InvestmentBonusStat& income = *InvestmentManager::GetBonusStat(tapped);
    UserManager::instance().AddTimeWarps("TimeWarpPack15Minutes", GameMode::UserEvent);
    Tap("lobbiesNav/button");
    Play(0.5);
    ASSERT_FALSE(income.readyToCollect);
    // Its cycle starts now, so that it fills only once the question stands.
    InvestmentManager::instance().GetInvestment(tapped)->productionTime = 0;
    Tap("TimeWarpPack15MinutesButton");
    Frames(2);
    EXPECT_THAT(TextsIn(Find("FancyConfirmDialog")), HasSubstr("leaves"));
    PlayUntil([&] { return income.readyToCollect; });
    const BigInteger held = income.pointsToCollect;
    EXPECT_THAT(TextsIn(Find("FancyConfirmDialog")),
                HasSubstr("your full floors hold <b>$" + BigIntegerUtil::Abbreviate(held) + "</b> for your tap"));
    Tap("FancyConfirmDialog/acceptButton");
    EXPECT_TRUE(IsShown("FancyConfirmDialog"));
    Play(0.5);
    Tap("FancyConfirmDialog/acceptButton");
    Play(0.5);
    EXPECT_EQ(income.pointsToCollect, held);
    EXPECT_THAT(TextsIn(Find("FancyAlertDialog")), HasSubstr("hold <b>$" + BigIntegerUtil::Abbreviate(held) + "</b>"));
}

// A skip that fills a floor collected by tap leaves all its cycles there for one tap, and the marker names them.
TEST_P(EventScreens, AFloorFilledByASkipNamesWhatItsTapPays)
{
    BeginCampaign(2);
    const std::string tapped = ATappedFloor();
    ASSERT_FALSE(tapped.empty());
    UserManager::instance().AddTimeWarps("TimeWarpPack15Minutes", GameMode::UserEvent);
    Tap("lobbiesNav/button");
    Tap("TimeWarpPack15MinutesButton");
    Tap("FancyConfirmDialog/acceptButton");
    Play(0.5);
    Tap("FancyAlertDialog/closeButton");
    Play(0.5);
    const BigInteger held = InvestmentManager::GetBonusStat(tapped)->pointsToCollect;
    EXPECT_EQ(TextOf(tapped + "/tapToCollectAmount"), "$" + BigIntegerUtil::Abbreviate(held));
    Look("event-skip-marker");
}

// Each skip bought is followed at once by the offer of the next, which says first that it came, and takes no answer
// from the second tap of a double tap; the last says so beside the word that the stock is out.
TEST_P(EventScreens, TheQuickSkipBarSaysEachPurchaseCameAndTakesNoDoubleTap)
{
    EditContent("data/config/user_events/investmentSpeedBoost_cove.json",
                [](Json& boost) { boost.at("timeWarpPacks").at(0).at("maxPurchaseAmount") = 2; });
    BeginCampaign(2);
    Give("Premium", 100);
    const auto gold = [] { return ResourceManager::instance().GetResource(ResourceType::PREMIUM); };
    const BigInteger before = gold();
    Tap("lobbiesNav/button");
    Tap("TimeWarpPack15MinutesButton");
    Play(0.5);
    const Vector2 accept = Find("FancyConfirmDialog/acceptButton").stagePosition();
    const Vector2 beside = Find("TimeWarpPack15MinutesButton").stagePosition();
    Tap("FancyConfirmDialog/acceptButton");
    Frames(6);
    TapAt(accept);
    TapAt(beside);
    Play(0.5);
    const BigInteger price = before - gold();
    EXPECT_EQ(
        UserManager::instance()
            .GetTimeWarpPackModel(*InvestmentSpeedBoostManager::instance().GetTimeWarpPack("TimeWarpPack15Minutes"),
                                  GameMode::UserEvent)
            ->amount,
        1);
    EXPECT_THAT(TextOf("FancyConfirmDialog/messageText"),
                testing::StartsWith("Bought! You keep 1 skip of 15 minutes on the bar. Buy another for " +
                                    price.ToString() + " Gold?"));
    Look("event-skip-bought");
    Tap("FancyConfirmDialog/acceptButton");
    Play(0.5);
    EXPECT_EQ(before - gold(), price * 2);
    EXPECT_THAT(TextsIn(Find("FancyAlertDialog")),
                HasSubstr("Bought! You keep 2 skips of 15 minutes on the bar. That is all the time"));
    Look("event-skip-sold-out");
}

TEST_F(EventTest, TimeWarpsAreBoughtInABatchAndUsedOneByOne)
{
    EditContent("data/config/user_events/investmentSpeedBoost_cove.json",
                [](Json& boost) { boost.at("timeWarpPacks").at(0).at("maxPurchaseAmount") = 2; });
    BeginCampaign(2);
    Give("Premium", 100);
    const std::string button = "TimeWarpPack15MinutesButton";
    Tap("lobbiesNav/button");
    // The button says what a tap does, and the question what it buys, as the event's shop does.
    EXPECT_EQ(TextOf(button + "/skipLabel"), Localize("time_warp_pack_skip"));
    const Label period = Find(button + "/periodLabel").As<Label>();
    EXPECT_LE(period.letters().size.x, period.size().x);
    EXPECT_FALSE(Overlap(period, Find(button + "/button")));
    Tap(button);
    EXPECT_THAT(TextOf("FancyConfirmDialog/messageText"),
                HasSubstr(Localize("ShopItemDescription_TimeWarpPack15Minutes")));
    for (int purchase = 0; purchase < 2; ++purchase)
    {
        Tap("FancyConfirmDialog/acceptButton");
        Play(0.5);
    }
    Tap("FancyAlertDialog/closeButton");
    for (const char* left : {"2", "1"})
    {
        EXPECT_EQ(TextOf(button + "/amountLabel"), left);
        Tap(button);
        Tap("FancyConfirmDialog/acceptButton");
        Settle();
    }
    EXPECT_TRUE(IsShown(button + "/costLabel"));
    Tap(button);
    Tap("FancyConfirmDialog/acceptButton");
}
}
}
