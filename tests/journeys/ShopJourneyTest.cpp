#include "app/Game.h"
#include "bignum/BigIntegerUtil.h"
#include "core/localization/LocalizationManager.h"
#include "core/time/TimeManager.h"
#include "core/time/TimeUtil.h"
#include "economy/investments/InvestmentManager.h"
#include "economy/resources/ResourceManager.h"
#include "engine/input/Automation.h"
#include "items/spells/SpellManager.h"
#include "politics/candidate/CandidateManager.h"
#include "services/LocalServices.h"
#include "session/settings/UserGameSettingsManager.h"
#include "session/user/UserManager.h"
#include "shop/banks/BankManager.h"
#include "shop/banks/views/BankAccountDialogs.h"
#include "shop/catalogue/ShopManager.h"
#include "shop/purchases/IAPManager.h"
#include "shop/sales/GameSalesManager.h"
#include "shop/views/Carousel.h"
#include "shop/views/ShopDialog.h"
#include "shop/views/ShopFreeDailyItem.h"
#include "support/GameTest.h"
#include "tutorials/narrator/AnnouncementDialog.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/overlays/ToasterManager.h"
#include "ui/shell/DialogGrid.h"

#include <fstream>

namespace landslide
{
namespace
{
BigInteger Gold()
{
    return ResourceManager::instance().GetResource(ResourceType::PREMIUM);
}

// The offer whose card a press at the point lands on.
std::string OfferAt(Vector2 point)
{
    const SceneObject* receiver = Automation::Receiver(point);
    const ShopGridItem* item = receiver ? receiver->GetComponentInParent<ShopGridItem>() : nullptr;
    return item ? item->GetName() : "";
}

std::string CheckoutTitleOf(std::string_view bundle)
{
    const std::string product = IAPManager::instance().GetBundleConfig(bundle)->productId();
    for (const StoreProduct& listed : IAPManager::instance().ListProducts())
        if (listed.productId == product)
            return listed.title;
    return "";
}

// A press on it would reach it, and it shows in the banner, not beyond its edge.
bool InBanner(const Widget& button)
{
    const Carousel* carousel = Scene::FindComponent<Carousel>();
    return button && carousel && Automation::IsReachable(button) &&
           carousel->view().ContainsStagePoint(button.stagePosition());
}

BigInteger PriceOf(std::string_view item)
{
    return ShopManager::instance().GetShopItemConfig(item)->GetCurrentResourceCost();
}

class ShopScreens : public LayoutTest
{
public:
    void OpenShop(int gold, int elections = 0)
    {
        LaunchPastOpening();
        if (elections)
            UserManager::instance().ModifySavedStat("candidate_elected", elections);
        ResourceManager::instance().SetResource(ResourceType::PREMIUM, gold);
        UserManager::instance().SetFlag(ShopFreeDailyItem::FIRST_PULL_FLAG, true);
        Tap("shopNav/button");
        Play(1);
    }

    void Look(std::string_view name)
    {
        Play(1);
        Screenshot(name);
    }

    // The price of the next offer as it slides into the banner, clear of the first offer's price.
    Widget OfferSlidingIn(Vector2 price)
    {
        Widget aimed;
        PlayUntil(
            [&]
            {
                for (const std::string& name : ShopManager::instance().carouselConfig->items)
                    if (const Widget button = Find("carousel/" + name + "/buyButton");
                        name != "IAPBundle_starter" && InBanner(button) &&
                        (button.stagePosition() - price).Length() > 100)
                        aimed = button;
                return bool(aimed);
            });
        return aimed;
    }

    void Buy(const std::string& item)
    {
        Tap(item + "/buyButton");
        Tap("FancyConfirmDialog/acceptButton");
    }

    void CheckOut()
    {
        Tap("CheckoutWindow/confirmButton");
        PlayUntil([] { return !IAPManager::instance().HasPendingPurchase(); });
    }

    // A price in money stands alone on its button: no coin is shown before it.
    void ExpectBarePrice(std::string_view icon) { EXPECT_TRUE(Find(icon).As<Image>().sprite().file.empty()) << icon; }

    // The offers that come to the middle of the banner, each once in a row.
    std::vector<std::string> OffersShownOver(double seconds)
    {
        const Carousel& carousel = *Scene::FindComponent<Carousel>();
        const Vector2 middle = carousel.view().stagePosition();
        std::vector<std::string> shown;
        for (double played = 0; played < seconds; played += 0.05)
        {
            Play(0.05);
            for (const ShopGridItem* item : carousel.view()->GetComponentsInChildren<ShopGridItem>())
                if (Automation::IsDrawn(item->view()) && item->view().ContainsStagePoint(middle) &&
                    (shown.empty() || shown.back() != item->GetName()))
                    shown.push_back(item->GetName());
        }
        return shown;
    }

    void ReachLevel(int level)
    {
        LaunchPastOpening();
        CandidateManager::instance().GrantLevels(level);
        Play(2);
    }
};
INSTANTIATE_IN_BOTH_LAYOUTS(ShopScreens);
}

// A card whose words outgrow it shrinks them into fine print; every card keeps the size that its neighbours have.
TEST_P(ShopScreens, EveryCardIsWrittenAtFullSize)
{
    OpenShop(1000);
    for (const ShopGridItem* item : Scene::FindComponents<ShopGridItem>())
        if (const Widget description = Find(item->GetName() + "/descriptionLabel"))
            EXPECT_EQ(description.Get<Dictionary>("fontInfo").at("pixelSize"),
                      description.Get<Dictionary>("font").at("pixelSize"))
                << item->GetName() << ": " << description.Get<std::string>("text");
}

// A row that sells one item calls it by the name that the inventory and the inbox give it.
TEST_P(ShopScreens, ARowSellingAnItemCallsItByItsName)
{
    OpenShop(1000, 30);
    int rows = 0;
    for (const ShopItemConfig& row : *ShopManager::instance().GetShopItemConfigs())
        if (row.rewards.size() == 1 && row.rewards.front().type == RewardType::Item)
        {
            ++rows;
            EXPECT_EQ(Localize("ShopItemName_" + row.name),
                      LocalizationManager::instance().GetItemName(row.rewards.front().Text("name")))
                << row.name;
        }
    EXPECT_GE(rows, 5);
    // A skip kept on the bar is named by the time that the bar and its question give it.
    for (const char* pack : {"TimeWarpPack15Minutes", "TimeWarpPack1Hour", "TimeWarpPack4Hours"})
    {
        const std::string time = Localize(std::string("TimeWarpPack_") + pack);
        EXPECT_THAT(Localize(std::string("ShopItemName_") + pack),
                    testing::HasSubstr(time.substr(0, time.find(' ')) + "-"))
            << pack;
    }
}

TEST_P(ShopScreens, GoldBuysBoosts)
{
    OpenShop(1000);
    EXPECT_FALSE(IsShown("checkoutUnavailable"));
    Look("shop");
    const BigInteger left = Gold() - PriceOf("SpellAllInvestmentBonusX1") - PriceOf("TimeWarp1Day");
    Tap("SpellAllInvestmentBonusX1/buyButton");
    Look("shop-confirm");
    Tap("FancyConfirmDialog/cancelButton");
    Buy("SpellAllInvestmentBonusX1");
    EXPECT_TRUE(SpellManager::instance().IsSpellActive("SpellAllInvestmentBonusX1"));
    Play(0.5);
    if (IsShown("FancyAlertDialog"))
        PressBack();
    // The first floor is collected by tap, so the warp's quote names what waits for the tap, and that nothing comes
    // at once.
    InvestmentManager::instance().SetInvestmentAmount("investment_default_1", 5);
    Tap("TimeWarp1Day/buyButton");
    EXPECT_THAT(TextsIn(Find("FancyConfirmDialog")), testing::HasSubstr("It brings in nothing now, and leaves $"));
    // The floor's short cycle ends while the question stands, and a full floor takes no more: the question says so.
    Look("shop-warp-confirm");
    EXPECT_THAT(TextsIn(Find("FancyConfirmDialog")), testing::HasSubstr("your full floors hold $"));
    Tap("FancyConfirmDialog/acceptButton");
    EXPECT_EQ(Gold(), left);
    EXPECT_FALSE(Find("TimeWarp1Day/buyButton").As<Button>().IsInteractable());
    EXPECT_EQ(TextOf("TimeWarp1Day/timerText").substr(0, 2), "8h");
}

TEST_P(ShopScreens, AShortfallLeadsToGoldWhichMoneyBuys)
{
    OpenShop(0);
    // A price out of reach looks so, and a tap on it still says what is missing.
    const auto dimmed = [&] { return Find("TimeWarp1Hour/buyButton").Get<bool>("dimmed"); };
    EXPECT_TRUE(dimmed());
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        Buy("TimeWarp1Hour");
        Play(1);
        ASSERT_TRUE(IsShown("FancyAlertDialog"));
        PressBack();
        Play(2);
    }
    Look("shop-gold");
    Tap("IAPBundle_premium_999/buyButton");
    Look("shop-checkout");
    Tap("CheckoutWindow/cancelButton");
    Play(0.5);
    EXPECT_EQ(Gold(), 0);
    EXPECT_TRUE(game().services().backend.playerEvents.Read("player_purchased_shop_item").empty());
    Tap("IAPBundle_premium_999/buyButton");
    CheckOut();
    const BigInteger bought =
        *IAPManager::instance().GetBundleConfig(ShopDialog::GOLD_SHOP_ITEM)->rewards[0].Amount("resourceAmount");
    EXPECT_EQ(Gold(), bought);
    // The Gold flies into the purse at once.
    Frames(2);
    EXPECT_THAT(FlyUps(), testing::Contains("+" + BigIntegerUtil::Abbreviate(bought)));
    Screenshot("shop-gold-bought");
    EXPECT_TRUE(PlayUntil([&] { return !dimmed(); }, 2 * ShopDialog::REFRESH_INTERVAL));
}

TEST_P(ShopScreens, TheFreeBoxOpensOnce)
{
    OpenShop(0);
    Tap("IAPBundle_FreeDailyGacha/buyButton");
    Look("shop-free-box");
    Tap("FreeShopPullDialog/claimButton");
    Look("shop-surprise");
    Tap("SurpriseBoxesRevealDialog/continueButton");
    Play(1.5);
    EXPECT_FALSE(IsShown("SurpriseBoxesRevealDialog"));
    EXPECT_GT(ShopManager::instance().GetRemainigCooldownTimeForFreeShopGiftItem(), 0);
    EXPECT_FALSE(Scene::FindByName("FreeShopPullDialog") &&
                 Find("FreeShopPullDialog/claimButton").As<Button>().IsInteractable());
    // While it rests the row counts down and offers no gift, though a tap still shows what is inside.
    Tap("FreeShopPullDialog/closeButton");
    Look("shop-free-box-resting");
    const Widget button = Find("IAPBundle_FreeDailyGacha/buyButton");
    EXPECT_TRUE(IsShown("IAPBundle_FreeDailyGacha/timerPanel"));
    EXPECT_TRUE(button.Get<bool>("dimmed"));
    EXPECT_NE(TextOf("IAPBundle_FreeDailyGacha/buyCostLabel"), "Free");
    Tap("IAPBundle_FreeDailyGacha/buyButton");
    Play(1);
    EXPECT_TRUE(IsShown("FreeShopPullDialog"));
}

TEST_P(ShopScreens, TheCarouselWrapsAndKeepsItsDragsToItself)
{
    OpenShop(0);
    UserGameSettingsManager::instance().SetDisableSwipe(false);
    const Carousel& carousel = *Scene::FindComponent<Carousel>();
    Tap("carousel/leftArrow");
    Play(1);
    EXPECT_EQ(carousel.currPosition, carousel.activeItemsCount - 1);
    const Vector2 middle = carousel.view().stagePosition() + Vector2{0, 100};
    Drag(middle + Vector2{200, 0}, middle - Vector2{200, 0});
    Play(1);
    EXPECT_EQ(carousel.currPosition, 0);
    EXPECT_EQ(DialogGrid::instance->GetSelectedIndex(), MainPage::SHOP);
    EXPECT_FALSE(UserGameSettingsManager::instance().disableSwipe());
    Tap("carousel/IAPBundle_starter/buyButton");
    CheckOut();
    EXPECT_FALSE(IsShown("carousel/IAPBundle_starter"));
}

// On every page of the banner the arrows leave the offer's texts clear, the description's box too: the Dream Team's
// among them, which comes with the eighth election won.
TEST_P(ShopScreens, TheBannersArrowsLeaveItsTextsClear)
{
    OpenShop(0, 8);
    if (layout == ScreenLayout::Web)
        Automation::ResizeWindow(1280, 720);
    Play(1);
    ASSERT_EQ(Scene::FindComponent<Carousel>()->activeItemsCount, 4);
    Screenshot("banner");
    for (int page = 1; page < 4; ++page)
    {
        Tap("carousel/rightArrow");
        Play(1.5);
        Screenshot("banner-" + std::to_string(page));
    }
    // Across the banner at rest, from its middle, which is the middle of the strip.
    const Widget strip = Find("carousel");
    const auto across = [&strip](const Widget& picture, float side)
    { return picture.stagePosition().x - strip.stagePosition().x + side * picture.size().x / 2; };
    const float left = across(Find("carousel/leftArrow").FindFirst<Image>(), 1);
    const float right = across(Find("carousel/rightArrow").FindFirst<Image>(), -1);
    constexpr float BOX_MARGIN = 6;
    for (const ShopGridItem* banner : strip->GetComponentsInChildren<ShopGridItem>())
        for (const Label& label : banner->view().FindAll<Label>())
        {
            if (label.text().empty())
                continue;
            const float middle = label.stagePosition().x - banner->view().stagePosition().x;
            const float half = label.size().x / 2 + BOX_MARGIN;
            EXPECT_TRUE(middle - half >= left && middle + half <= right)
                << "\"" << label.text() << "\" spans " << middle - half << " to " << middle + half
                << " between arrows at " << left << " and " << right;
        }
}

// While the banner slides, its texts pass where the arrows stand: the arrows stand aside until it rests, and still take
// the taps aimed at them.
TEST_P(ShopScreens, TheBannersArrowsStandAsideWhileItSlides)
{
    OpenShop(0, 8);
    if (layout == ScreenLayout::Web)
        Automation::ResizeWindow(1920, 1080);
    Play(1);
    const Widget strip = Find("carousel");
    const std::vector<Widget> arrows{Find("carousel/leftArrow"), Find("carousel/rightArrow")};
    const auto arrowsOverText = [&]
    {
        int covered = 0;
        for (const Widget& arrow : arrows)
            for (const ShopGridItem* banner : strip->GetComponentsInChildren<ShopGridItem>())
                for (const Label& label : banner->view().FindAll<Label>())
                    covered += arrow.alpha() > 0 && Automation::IsDrawn(label) && !label.text().empty() &&
                               Overlap(arrow.FindFirst<Image>(), label);
        return covered;
    };
    for (const char* arrow : {"carousel/rightArrow", "carousel/leftArrow", "carousel/leftArrow"})
    {
        Tap(arrow);
        for (int frame = 0; frame < 10; ++frame)
        {
            Frames(1);
            EXPECT_EQ(arrowsOverText(), 0) << arrow << " frame " << frame;
        }
        Play(1.5);
        for (const Widget& widget : arrows)
            EXPECT_EQ(widget.alpha(), 1);
    }
}

// A click buys what it was aimed at: the banner holds still while the pointer is on it, and a press stops a slide
// under way, so that the offer it began on is the one that the release buys.
TEST_P(ShopScreens, TheBannerHoldsStillUnderThePointer)
{
    OpenShop(0);
    const Carousel& carousel = *Scene::FindComponent<Carousel>();
    ASSERT_GT(carousel.activeItemsCount, 1);
    const Vector2 price = Find("carousel/IAPBundle_starter/buyButton").stagePosition();
    Automation::Move(price);
    Play(20);
    EXPECT_EQ(OfferAt(price), "IAPBundle_starter");

    // Left alone, it moves on; the finger goes down on the next offer's price as it slides in.
    Automation::Move(price + Vector2{0, 1000});
    const Widget aimed = OfferSlidingIn(price);
    ASSERT_TRUE(aimed);
    const std::string aimedAt = aimed.object()->GetComponentInParent<ShopGridItem>()->GetName();
    const Vector2 point = aimed.stagePosition();
    Automation::Press(point);
    Play(1);
    EXPECT_LT((aimed.stagePosition() - point).Length(), 1);
    Automation::Release(point);
    Frames(2);
    ASSERT_TRUE(IsShown("CheckoutWindow"));
    EXPECT_EQ(TextOf("CheckoutWindow/titleLabel"), CheckoutTitleOf(aimedAt));
}

// A pointer that comes onto the banner while it slides holds it where it is, so that what it shows under the pointer is
// what a click buys; once the pointer leaves, the slide ends on the next page.
TEST_P(ShopScreens, APointerThatComesOntoASlidingBannerHoldsIt)
{
    OpenShop(0);
    const Carousel& carousel = *Scene::FindComponent<Carousel>();
    ASSERT_GT(carousel.activeItemsCount, 1);
    const Vector2 price = Find("carousel/IAPBundle_starter/buyButton").stagePosition();
    const Vector2 away = price + Vector2{0, 1000};
    Automation::Move(away);
    const Widget aimed = OfferSlidingIn(price);
    ASSERT_TRUE(aimed);
    const std::string aimedAt = aimed.object()->GetComponentInParent<ShopGridItem>()->GetName();
    const Vector2 point = aimed.stagePosition();
    Automation::Move(point);
    Play(3);
    EXPECT_LT((aimed.stagePosition() - point).Length(), 1);
    EXPECT_EQ(OfferAt(point), aimedAt);
    Automation::Move(away);
    Play(2);
    EXPECT_EQ(carousel.currPosition, 1);
    EXPECT_TRUE(InBanner(Find("carousel/" + aimedAt + "/buyButton")));
}

// From the last offer the banner slides on to the first again, which comes in from the right: a pointer that comes
// onto it there holds the slide, and a click buys the first offer.
TEST_P(ShopScreens, APointerOnTheFirstOfferAsTheBannerComesRoundBuysIt)
{
    OpenShop(0);
    const Carousel& carousel = *Scene::FindComponent<Carousel>();
    ASSERT_GT(carousel.activeItemsCount, 1);
    const Vector2 price = Find("carousel/IAPBundle_starter/buyButton").stagePosition();
    Automation::Move(price + Vector2{0, 1000});
    Button incoming;
    const auto comingRound = [&]
    {
        for (const ShopGridItem* item : carousel.view()->GetComponentsInChildren<ShopGridItem>())
            if (const Button button = item->BuyButton();
                item->GetName() == "IAPBundle_starter" && Automation::IsDrawn(button) &&
                carousel.view().ContainsStagePoint(button.stagePosition()) && button.stagePosition().x > price.x + 100)
                incoming = button;
        return bool(incoming);
    };
    ASSERT_TRUE(PlayUntil(comingRound, 60));
    const Vector2 point = incoming.stagePosition();
    Automation::Move(point);
    Play(1);
    ASSERT_LT((incoming.stagePosition() - point).Length(), 1);
    Automation::Press(point);
    Automation::Release(point);
    Frames(2);
    ASSERT_TRUE(IsShown("CheckoutWindow"));
    EXPECT_EQ(TextOf("CheckoutWindow/titleLabel"), CheckoutTitleOf("IAPBundle_starter"));
}

// The banner's offers change while it is held half-way through a slide, as when an election brings the Dream Team: the
// offer that showed most, under the pointer, stays in view, and the banner does not go back to the one it left.
TEST_P(ShopScreens, ABannerHeldInASlideKeepsTheOfferThatShowsMostWhenItsOffersChange)
{
    OpenShop(0);
    const Carousel& carousel = *Scene::FindComponent<Carousel>();
    ASSERT_EQ(carousel.activeItemsCount, 3);
    const Vector2 middle = carousel.view().stagePosition();
    const Widget incoming = Find("carousel/IAPBundle_time");
    const auto inTheMiddle = [&]
    {
        for (const ShopGridItem* item : carousel.view()->GetComponentsInChildren<ShopGridItem>())
            if (Automation::IsDrawn(item->view()) && item->view().ContainsStagePoint(middle))
                return item->GetName();
        return std::string();
    };
    Automation::Move(middle + Vector2{0, 2000});
    ASSERT_TRUE(PlayUntil(
        [&]
        {
            const float off = std::abs(incoming.stagePosition().x - middle.x);
            return off > 50 && off < 300;
        }));
    Automation::Move(middle);
    Play(1);
    ASSERT_EQ(inTheMiddle(), "IAPBundle_time");
    UserManager::instance().ModifySavedStat("candidate_elected", 8);
    ShopDialog::instance->RefreshShopContent();
    Play(1);
    EXPECT_EQ(carousel.activeItemsCount, 4);
    EXPECT_EQ(inTheMiddle(), "IAPBundle_time");
}

// A window that closes over the banner gave the pointer no reason to move.
TEST_P(ShopScreens, TheBannerHoldsStillUnderAPointerThatABubbleOverItLeaves)
{
    OpenShop(0);
    const Carousel& carousel = *Scene::FindComponent<Carousel>();
    const Vector2 price = Find("carousel/IAPBundle_starter/buyButton").stagePosition();
    Automation::Move(price);
    Play(3);
    auto* speech = DialogManager::instance().StackDialog<AnnouncementDialog>();
    speech->Populate(NarratorState::idle, "Look at these offers.", false, true, {}, false, false);
    Play(1);
    Automation::Move(price + Vector2{1, 0});
    Play(2);
    PressBack();
    Play(1);
    ASSERT_FALSE(IsShown("AnnouncementDialog"));
    Play(20);
    EXPECT_EQ(carousel.currPosition, 0);
    EXPECT_EQ(OfferAt(price), "IAPBundle_starter");
}

// A refresh of the shop, as when the store's offers arrive, lets a slide under way finish.
TEST_P(ShopScreens, TheBannersPagesComeInOrder)
{
    OpenShop(0);
    Automation::Move(Vector2{0, 2000});
    const Carousel& carousel = *Scene::FindComponent<Carousel>();
    ASSERT_EQ(carousel.activeItemsCount, 3);
    Tap("carousel/rightArrow");
    Automation::Move(Vector2{0, 2000});
    Play(0.3);
    ShopDialog::instance->RefreshShopContent();
    EXPECT_THAT(OffersShownOver(20),
                testing::ElementsAre("IAPBundle_time", "IAPBundle_presidential", "IAPBundle_starter"));
}

// An arrow tapped while the banner slides is not lost: the banner goes on from where that slide ends.
TEST_P(ShopScreens, AnArrowTappedDuringASlideTakesItsStep)
{
    OpenShop(0);
    const Carousel& carousel = *Scene::FindComponent<Carousel>();
    ASSERT_EQ(carousel.activeItemsCount, 3);
    // From the first page two steps on, then two back.
    for (const auto& [arrow, page] : {std::pair{"carousel/rightArrow", 2}, {"carousel/leftArrow", 0}})
    {
        SCOPED_TRACE(arrow);
        const int from = carousel.currPosition;
        Tap(arrow);
        Play(0.3);
        ASSERT_EQ(carousel.currPosition, from) << "The first slide is still under way";
        Tap(arrow);
        Play(3);
        EXPECT_EQ(carousel.currPosition, page);
    }
}

// The checkout lists what the offer gives in the words of its banner.
TEST_P(ShopScreens, TheCheckoutListsWhatTheBannerPromises)
{
    ReachLevel(12);
    Tap("shopNav/button");
    Play(1);
    const std::string price = "carousel/IAPBundle_dream_team/buyButton";
    for (int step = 0; step < 4 && !InBanner(Find(price)); ++step)
    {
        Tap("carousel/rightArrow");
        Play(1);
    }
    Tap(price);
    Look("shop-checkout-bundle");
    EXPECT_THAT(TextsIn(Find("carousel/IAPBundle_dream_team")),
                testing::HasSubstr("10 cards from the State Ballot Box and 3 from the National Ballot Box"));
    EXPECT_EQ(TextOf("CheckoutWindow/descriptionLabel"),
              "600 Gold, 10 cards from the State Ballot Box, 3 cards from the National Ballot Box");
}

// The Long Weekend's two days of income find a secret upgrade, and the Gold that it pays beyond the bundle's own comes
// with a toast that names it.
TEST_P(ShopScreens, GoldThatABundleBringsBeyondItsOwnIsNamedWhenItComes)
{
    ReachLevel(12);
    std::vector<std::string> told;
    ToasterManager::instance().onShowToasterCallbacks.Add(
        this, [&] { told.push_back(Scene::FindComponent<ToasterWindow>()->descriptionLabel.text()); });
    const BigInteger before = Gold();
    ASSERT_TRUE(IAPManager::instance().Purchase("IAPBundle_time", "Shop", {}));
    Play(0.5);
    CheckOut();
    Play(2);
    const BigInteger own =
        *IAPManager::instance().GetBundleConfig("IAPBundle_time")->rewards[0].Amount("resourceAmount");
    const BigInteger beyond = Gold() - before - own;
    ASSERT_GT(beyond, 0);
    const std::string named = "+" + beyond.ToString() + " Gold";
    EXPECT_THAT(told, testing::Contains(testing::EndsWith(named)));
    // It is seen whole: the toasts of the tiers that the two days also reached follow it.
    ASSERT_GT(told.size(), 1u);
    const Label shown = Scene::FindComponent<ToasterWindow>()->descriptionLabel;
    EXPECT_THAT(shown.text(), testing::EndsWith(named));
    Screenshot("shop-bundle-toast");
    EXPECT_TRUE(PlayUntil([&] { return shown.text() == told.back(); }, 10));
}

TEST_P(ShopScreens, ASaleLeadsToTheNextOfItsChain)
{
    ReachLevel(12);
    TimeManager::instance().SetGlobalCreatedAtTime(ServerTime() - 3600);
    ASSERT_TRUE(PlayUntil([this] { return IsShown("GameSalesDialog"); }));
    Look("sale");
    ExpectBarePrice("GameSalesDialog/buyButtonIcon");
    const BigInteger before = Gold();
    Tap("GameSalesDialog/claimButton");
    EXPECT_GT(Gold(), before);
    EXPECT_FALSE(GameSalesManager::instance().HasClaimableRewards());
    Tap("GameSalesDialog/buyButton");
    CheckOut();
    Play(1.5);
    EXPECT_TRUE(IsShown("GameSalesDialog/alreadyBoughtLabel"));
    EXPECT_EQ(GameSalesManager::instance().activeSaleChain->activeSaleIndex, 1);
}

TEST_P(ShopScreens, TheOffshoreAccountPaysOutAndCloses)
{
    ReachLevel(17);
    BankManager& bank = BankManager::instance();
    bank.SetBankAccountAmount(BankAccountNames::BANKED_PREMIUM, 400);
    const BigInteger before = Gold();
    Tap("BankAccountButton");
    Look("offshore");
    ExpectBarePrice("OffshoreAccountDialog/purchaseCostIcon");
    Tap("OffshoreAccountDialog/purchaseButton");
    ExpectBarePrice("FancyConfirmDialog/acceptButtonIcon");
    Tap("FancyConfirmDialog/acceptButton");
    CheckOut();
    EXPECT_EQ(Gold(), before + 400);
    bank.ProcessDeposits(BankDepositType::AdViewSuccess);
    EXPECT_EQ(bank.GetBankAccountAmount(BankAccountNames::BANKED_PREMIUM), 0);
}

// The window names the moment when the tide takes the Gold, on the player's clock, and the boat's minimum, below which
// its button looks out of reach and a tap says why. The Gold stays until that moment, and goes at it.
TEST_P(ShopScreens, TheOffshoreAccountSaysWhenItEmptiesAndWhatItNeeds)
{
    ReachLevel(17);
    BankManager& bank = BankManager::instance();
    const BankAccountConfig& account = *bank.GetBankAccountConfig(BankAccountNames::BANKED_PREMIUM);
    const int minimum = account.minAmountGoldToPurchase;
    bank.SetBankAccountAmount(account, minimum - 1);
    Tap("BankAccountButton");
    Play(1);
    const int left = bank.TimeUnitlNextOffshoreAccountReset();
    const std::string words = TextsIn(Find("OffshoreAccountDialog"));
    EXPECT_THAT(words, testing::HasSubstr("before " + TimeUtil::GetLocalizedWeekdayAndTime(ServerTime() + left)));
    // The player withdraws it, for a price: it never comes ashore by itself.
    EXPECT_THAT(words, testing::HasSubstr(std::to_string(minimum) + " Gold or more is waiting, you can withdraw it"));
    EXPECT_TRUE(Find("OffshoreAccountDialog/purchaseButton").Get<bool>("dimmed"));
    Screenshot("offshore-short");
    Tap("OffshoreAccountDialog/purchaseButton");
    Play(0.5);
    EXPECT_THAT(TextsIn(Find("FancyAlertDialog")), testing::HasSubstr(std::to_string(minimum) + " Gold"));
    Tap("FancyAlertDialog/closeButton");
    PressBack();
    Play(0.5);

    bank.SetBankAccountAmount(account, minimum);
    Tap("BankAccountButton");
    Play(1);
    EXPECT_FALSE(Find("OffshoreAccountDialog/purchaseButton").Get<bool>("dimmed"));
    PressBack();
    TimeManager::instance().SetServerTime(ServerTime() + left - 60);
    Play(1.5);
    EXPECT_EQ(bank.GetBankAccountAmount(account), minimum);
    TimeManager::instance().SetServerTime(ServerTime() + 61);
    Play(1.5);
    EXPECT_EQ(bank.GetBankAccountAmount(account), 0);
}

// An open window follows the account: a deposit shows as it comes, and the weekly reset empties it before the player's
// eyes, with the next week's moment in its words.
TEST_P(ShopScreens, AnOpenOffshoreWindowFollowsTheAccount)
{
    ReachLevel(17);
    BankManager& bank = BankManager::instance();
    const BankAccountConfig& account = *bank.GetBankAccountConfig(BankAccountNames::BANKED_PREMIUM);
    bank.SetBankAccountAmount(account, account.minAmountGoldToPurchase - 1);
    Tap("BankAccountButton");
    Play(1);
    const auto bar = [this] { return TextsIn(Find("OffshoreAccountDialog/progressBar")); };
    bank.ProcessDeposits(BankDepositType::FirstTimeProgressLevel);
    Play(1.5);
    const BigInteger deposited = bank.GetBankAccountAmount(account);
    ASSERT_GE(deposited, account.minAmountGoldToPurchase);
    EXPECT_THAT(bar(), testing::StartsWith(deposited.ToString()));
    EXPECT_FALSE(Find("OffshoreAccountDialog/purchaseButton").Get<bool>("dimmed"));

    const int left = bank.TimeUnitlNextOffshoreAccountReset();
    TimeManager::instance().SetServerTime(ServerTime() + left + 1);
    Play(1.5);
    ASSERT_TRUE(IsShown("OffshoreAccountDialog"));
    EXPECT_EQ(bank.GetBankAccountAmount(account), 0);
    EXPECT_THAT(bar(), testing::StartsWith("0"));
    EXPECT_TRUE(Find("OffshoreAccountDialog/purchaseButton").Get<bool>("dimmed"));
    EXPECT_THAT(TextsIn(Find("OffshoreAccountDialog")),
                testing::HasSubstr("before " + TimeUtil::GetLocalizedWeekdayAndTime(
                                                   ServerTime() + bank.TimeUnitlNextOffshoreAccountReset())));
    Screenshot("offshore-after-reset");
}

TEST_P(ShopScreens, APlainAccountHasNoMinimumAndClosesWhateverTheOutcome)
{
    ReachLevel(17);
    BankManager& bank = BankManager::instance();
    const BankAccountConfig& account = *bank.GetBankAccountConfig(BankAccountNames::BANKED_PREMIUM);
    const int balance = account.minAmountGoldToPurchase - 1;
    bank.SetBankAccountAmount(account, balance);
    const BigInteger before = Gold();
    for (const bool pay : {false, true})
    {
        DialogManager::Open<BankAccountDialog>(account);
        Look("bank-account");
        EXPECT_THAT(TextsIn(Find("BankAccountDialog/progressBar")), testing::StartsWith(std::to_string(balance)));
        Tap("BankAccountDialog/purchaseButton");
        Tap("FancyConfirmDialog/acceptButton");
        pay ? CheckOut() : Tap("CheckoutWindow/cancelButton");
        Play(1);
        EXPECT_FALSE(IsShown("BankAccountDialog"));
        EXPECT_EQ(Gold(), before + (pay ? balance : 0));
    }
}

TEST_P(ShopScreens, WithTheStoreDamagedTheShopSaysThatTheCheckoutIsUnavailable)
{
    Prepare();
    std::ofstream(DataFolder() / "store.sqlite") << "a ledger that no longer reads";
    OpenShop(0);
    EXPECT_TRUE(IsShown("checkoutUnavailable"));
    EXPECT_FALSE(IsShown(ShopDialog::GOLD_SHOP_ITEM));
    // Short of Gold far down the page, the player is led up to the notice in place of the Gold for sale.
    Buy("CampaignPlaybook");
    Play(1);
    EXPECT_FALSE(Find("checkoutUnavailable").IsInView());
    PressBack();
    Look("shop-checkout-unavailable");
    EXPECT_TRUE(Find("checkoutUnavailable").IsInView());

    ResourceManager::instance().SetResource(ResourceType::PREMIUM, 1000);
    Buy("TimeWarp1Hour");
    EXPECT_EQ(Gold(), 1000 - PriceOf("TimeWarp1Hour"));
}
}
