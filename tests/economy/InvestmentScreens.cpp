#include "economy/HQScenery.h"
#include "economy/idle/IdleManager.h"
#include "economy/investments/InvestmentManager.h"
#include "economy/investments/views/InvestmentGridItem.h"
#include "economy/investments/views/WalkingCharacter.h"
#include "economy/resources/ResourceManager.h"
#include "economy/speedboost/InvestmentSpeedBoostManager.h"
#include "engine/input/Automation.h"
#include "progression/upgrades/UpgradeManager.h"
#include "progression/upgrades/views/UpgradesDialog.h"
#include "session/user/UserManager.h"
#include "support/GameTest.h"
#include "ui/widgets/ProgressBarBehaviour.h"
#include "ui/widgets/UIFlyUp.h"

namespace landslide
{
namespace
{
struct InvestmentScreens : LayoutTest
{
    // A city campaign some hours old; the calculator makes every row add its pace per second.
    void GrowCampaign(bool calculator = true)
    {
        UserManager::instance().GetUser()->selectedCandidate = {"city", "female", 0, 0};
        UserManager::instance().ModifySavedStat("retire", 1);
        UserManager::instance().ModifySavedStat("clicks", 1000);
        ResourceManager::instance().ModifyResource(ResourceType::POINTS, BigInteger("5e10"));
        for (const auto& [floor, units] : {std::pair{"default_1", 320},
                                           {"default_2", 160},
                                           {"default_3", 99},
                                           {"default_4", 60},
                                           {"city_1", 30},
                                           {"city_2", 4}})
            InvestmentManager::instance().SetInvestmentAmount(fmt::format("investment_{}", floor), units);
        for (const char* upgrade : {"mad_matt", "signe_post", "cal_waiting", "pocket_calculator"})
            if (calculator || upgrade != std::string_view("pocket_calculator"))
                UpgradeManager::instance().PurchaseUpgrade(upgrade);
        InvestmentsDialog::instance->PopulateInvestments();
    }

    void ScrollBuilding(float position)
    {
        InvestmentsDialog::instance->scrollRect.SetVerticalPosition(position);
        Frames(3);
    }
};
INSTANTIATE_IN_BOTH_LAYOUTS(InvestmentScreens);

TEST_P(InvestmentScreens, Building)
{
    LaunchPastOpening();
    Tap("lobbiesNav");
    Play(1);
    Screenshot("building-new");

    GrowCampaign();
    Play(4.2);
    Screenshot("building-street");
    // It stands on the street, below the ground floor, so that it hides no floor's name or price.
    const Widget hint = Find("InvestmentHint");
    const Widget ground = Find("investment_default_1");
    ASSERT_TRUE(hint);
    EXPECT_LE(hint.stagePosition().y + hint.size().y / 2, ground.stagePosition().y - ground.size().y / 2);

    Tap("investment_default_3/buyButton");
    Play(0.6);
    Screenshot("building-rank-up");
    ScrollBuilding(0.55f);
    Play(1.2);
    Screenshot("building-middle");
    EXPECT_FALSE(IsShown("InvestmentHint"));
    ScrollBuilding(1);
    Screenshot("building-roof");
}

// Whatever the window's shape, HQ opens on its ground floor, whole and in view above the street, and the hint that
// points upstairs stands in front of the building.
TEST_P(InvestmentScreens, HQOpensOnAFloorInAnyWindow)
{
    LaunchPastOpening();
    Tap("lobbiesNav");
    GrowCampaign();
    for (const auto& [width, height] : WINDOW_SHAPES)
    {
        Automation::ResizeWindow(width, height);
        Play(4.2);
        Screenshot(fmt::format("building-{}x{}", width, height));
        const std::string shape = fmt::format("{}x{}", width, height);
        const Widget view = InvestmentsDialog::instance->scrollRect;
        const Widget ground = Find("investment_default_1");
        const Widget hint = Find("InvestmentHint");
        const auto top = [](const Widget& widget) { return widget.stagePosition().y + widget.size().y / 2; };
        const auto bottom = [](const Widget& widget) { return widget.stagePosition().y - widget.size().y / 2; };
        EXPECT_LE(top(ground), top(view)) << shape;
        EXPECT_GE(bottom(ground), bottom(view)) << shape;
        // A tall page may show enough of the building to count as explored, which puts the hint away.
        if (hint)
            EXPECT_LE(std::abs(hint.stagePosition().x - ground.stagePosition().x) + hint.size().x / 2,
                      ground.size().x / 2)
                << shape;
    }
}

// A landscape window taller than the design shows more below the street: the scenery's ground, never the page, for a
// new campaign and a grown one, on the street and scrolled up.
TEST_P(InvestmentScreens, TheStreetStandsOnGroundInATallWindow)
{
    LaunchPastOpening();
    Tap("lobbiesNav");
    for (const bool grown : {false, true})
    {
        if (grown)
            GrowCampaign();
        for (const auto& [width, height] : TALL_LANDSCAPE_WINDOWS)
        {
            const std::string shape = fmt::format("{}-{}x{}", grown ? "grown" : "new", width, height);
            Automation::ResizeWindow(width, height);
            Play(4.2);
            Screenshot("building-ground-" + shape);
            EXPECT_TRUE(SceneryReachesThePageFoot(*InvestmentsDialog::instance)) << shape;
            ScrollBuilding(0.5f);
            EXPECT_TRUE(SceneryReachesThePageFoot(*InvestmentsDialog::instance)) << shape << " scrolled";
            ScrollBuilding(0);
        }
    }
}

// The floor that the player has scrolled to stays in the middle of the view when the window changes its size, as
// far as the building reaches: the same floor, at the same height against the view's middle, wherever it was scrolled.
TEST_P(InvestmentScreens, AResizedWindowKeepsTheFloorInView)
{
    LaunchPastOpening();
    Tap("lobbiesNav");
    GrowCampaign();
    Play(4.2);
    const Widget view = InvestmentsDialog::instance->scrollRect;
    // The floor nearest the view's middle, and how far above the middle it stands.
    const auto middle = [&view]
    {
        std::pair<std::string, float> nearest{"", std::numeric_limits<float>::max()};
        for (const auto& [name, floor] : InvestmentsDialog::instance->investmentGridItemsByName)
            if (const float above = floor->view().stagePosition().y - view.stagePosition().y;
                std::abs(above) < std::abs(nearest.second))
                nearest = {name, above};
        return nearest;
    };
    const auto [width, height] = layout == ScreenLayout::Web ? std::pair{1280, 720} : std::pair{720, 1280};
    for (const float position : {0.25f, 0.5f, 0.75f})
    {
        Automation::ResizeWindow(width, height);
        Play(1);
        ScrollBuilding(position);
        Play(1);
        const auto [floor, above] = middle();
        for (const auto& [wide, high] :
             {std::pair{width, height * 9 / 8}, std::pair{width * 9 / 8, height}, std::pair{width, height}})
        {
            Automation::ResizeWindow(wide, high);
            Play(1);
            if (position == 0.5f)
                Screenshot(fmt::format("building-resized-{}x{}", wide, high));
            const auto [after, afterAbove] = middle();
            EXPECT_EQ(after, floor) << position << " at " << wide << "x" << high;
            EXPECT_NEAR(afterAbove, above, 1) << position << " at " << wide << "x" << high;
        }
    }
}

// Out of sight a floor's figures walk without being moved. Scrolled into view between two frames, they stand where
// their walks have brought them by the time the window is drawn, not where they were when the floor went out of sight.
TEST_P(InvestmentScreens, FiguresScrolledIntoViewStandWhereTheirWalksHaveBroughtThem)
{
    LaunchPastOpening();
    Tap("lobbiesNav");
    GrowCampaign();
    Play(4.2);
    const InvestmentGridItem& top = *InvestmentsDialog::instance->investmentGridItemsByName.at("investment_city_2");
    ASSERT_FALSE(top.view().IsInView());
    std::vector<const WalkingCharacter*> walkers;
    for (const SceneObject* object : top.view()->Subtree(Search::ActiveOnly))
        if (const auto* walker = object->GetComponent<WalkingCharacter>())
            walkers.push_back(walker);
    ASSERT_FALSE(walkers.empty());
    const auto walking = [&]
    {
        const auto found = std::ranges::find_if(walkers, [](const WalkingCharacter* walker)
                                                { return walker->walkerSkeletons[0].animation() == "walking"; });
        return found == walkers.end() ? nullptr : *found;
    };
    ASSERT_TRUE(PlayUntil([&] { return walking(); }, 20));
    const WalkingCharacter& walker = *walking();
    const float stale = walker.view().position().x;
    Frames(1);
    ASSERT_EQ(walker.view().position().x, stale);

    InvestmentsDialog::instance->scrollRect.ScrollTo(top.view());
    ASSERT_TRUE(top.view().IsInView());
    Automation::Draw();
    EXPECT_NE(walker.view().position().x, stale);
}

// A floor collected by tap that fills by a skip, or out of sight, waits for its tap with a full bar and no time left,
// and counts down again once collected.
TEST_P(InvestmentScreens, AFloorFullByASkipOrOutOfSightShowsAFullBar)
{
    LaunchPastOpening();
    Tap("lobbiesNav");
    GrowCampaign();
    InvestmentManager& investments = InvestmentManager::instance();
    const std::string tapped = "investment_city_2";
    ASSERT_FALSE(investments.IsFloorAutomated(tapped));
    const InvestmentGridItem& row = *InvestmentsDialog::instance->investmentGridItemsByName.at(tapped);
    for (float position = 0; position <= 1 && !row.view().IsInView(); position += 0.05f)
        ScrollBuilding(position);
    ASSERT_TRUE(row.view().IsInView());
    const float interval = investments.GetProductionInterval(*investments.GetInvestmentConfig(tapped), 4);
    const auto expectWaitingFull = [&](const char* how)
    {
        EXPECT_TRUE(row.readyToCollect) << how;
        EXPECT_EQ(row.productionProgressBar->currentValue(), row.productionProgressBar->maxValue()) << how;
        EXPECT_EQ(TextOf(tapped + "/investmentTimerLabel"), "0.0s") << how;
    };
    const auto collect = [&]
    {
        Tap(tapped + "/tapToCollect");
        Play(0.5);
        ASSERT_FALSE(row.readyToCollect);
        EXPECT_LT(row.productionProgressBar->currentValue(), row.productionProgressBar->maxValue());
        const std::string left = TextOf(tapped + "/investmentTimerLabel");
        Play(1.5);
        EXPECT_NE(TextOf(tapped + "/investmentTimerLabel"), left);
    };

    IdleManager::instance().ProcessTimeWarp(900, false);
    Play(0.5);
    expectWaitingFull("after a skip");
    Screenshot("building-full-after-skip");
    collect();

    Tap("upgradesNav");
    investments.ModifyInvestmentProductionTime(tapped, interval);
    Play(1);
    Tap("lobbiesNav");
    Play(0.5);
    expectWaitingFull("filled out of sight");
    collect();
}

TEST_P(InvestmentScreens, Ranks)
{
    LaunchPastOpening();
    GrowCampaign();
    Tap("investment_default_1/ranksButton");
    Play(0.5);
    Screenshot("ranks");
    EXPECT_EQ(TextOf("InvestmentRankDialog/investmentName"), "Bake Sale");
    Tap("showMoreButton");
    Play(0.5);
    Screenshot("ranks-of-a-floor");
}

// A floor that pays every few seconds flies up what it pays, the figure its row leads with, also while the row adds
// the pace per second: that is smaller, and would read as a payout in a unit of its own.
TEST_P(InvestmentScreens, AnInfluencerFliesUpWhatTheFloorPays)
{
    LaunchPastOpening();
    Tap("lobbiesNav");
    GrowCampaign();
    ResourceManager::instance().ModifyResource(ResourceType::PRESTIGE, BigInteger("1e24"));
    ScrollBuilding(0.2f);
    Tap("investment_default_3/incomeButton");
    Play(0.6);
    const std::string row = TextOf("investment_default_3/productionProgressBarLabel");
    ASSERT_THAT(row, testing::HasSubstr("/s"));
    const std::string paid = "+" + row.substr(0, row.find(' '));
    ASSERT_TRUE(PlayUntil([&] { return std::ranges::count(FlyUps(), paid) > 0; }, 10))
        << row << testing::PrintToString(FlyUps());
    Screenshot("building-influencer");
}

// Sped up to pay more often than once a second, that floor flies up its pace instead, once a second, since a text
// for each payout would pile up; its row names that pace unasked, so that the two figures agree.
TEST_P(InvestmentScreens, ASpedUpFloorFliesUpItsPace)
{
    SetContent("data/config/investment_speed_boost.json", R"({
        "defaultBoostDuration": 30, "maxBoostDuration": 60, "interactBoostDuration": 2, "cooldownDuration": 600,
        "speedBoostItems": ["deputy_chief"], "autoGrantItems": {"deputy_chief": 1}, "timeWarpPacks": []})");
    LaunchPastOpening();
    Tap("lobbiesNav");
    GrowCampaign(false);
    ResourceManager::instance().ModifyResource(ResourceType::PRESTIGE, BigInteger("1e24"));
    ScrollBuilding(0.2f);
    InvestmentSpeedBoostManager::instance().ActivateBoost();
    const InvestmentManager& investments = InvestmentManager::instance();
    const std::string floor = "investment_default_3";
    ASSERT_GT(investments.GetSpeedMultiplier(floor),
              investments.GetProductionInterval(*investments.GetInvestmentConfig(floor)));
    Play(1.2);
    const std::string row = TextOf(floor + "/productionProgressBarLabel");
    const std::size_t pace = row.find('(');
    ASSERT_NE(pace, std::string::npos) << row;
    const std::string shown = "+" + row.substr(pace + 1, row.find("/s") - pace - 1);
    ASSERT_TRUE(PlayUntil([&] { return std::ranges::count(FlyUps(), shown) > 0; }, 10))
        << row << testing::PrintToString(FlyUps());
}

// A text that flies up from a figure at the edge of its floor stays whole inside the window, even at its fullest.
TEST_P(InvestmentScreens, AnInfluencerAtTheEdgeFliesUpInsideTheWindow)
{
    LaunchPastOpening();
    Tap("lobbiesNav");
    GrowCampaign();
    ResourceManager::instance().ModifyResource(ResourceType::PRESTIGE, BigInteger("1e24"));
    ScrollBuilding(0.2f);
    const float room = Engine::StageSize().x / 2;
    std::string cut;
    for (int step = 0; step < 200 && cut.empty(); ++step)
    {
        Play(0.05);
        for (const UIFlyUp* flyUp : Scene::FindComponents<UIFlyUp>())
        {
            const float centre = flyUp->textLabel.stagePosition().x;
            const float half = flyUp->textLabel.size().x / 2 * flyUp->view().scale().x;
            if (!flyUp->textLabel.text().empty() && std::abs(centre) + half > room + 1)
                cut = fmt::format("{} from {} to {}", flyUp->textLabel.text(), centre - half, centre + half);
        }
    }
    EXPECT_EQ(cut, "") << "the window spans " << -room << " to " << room;
}

TEST_P(InvestmentScreens, Upgrades)
{
    LaunchPastOpening();
    GrowCampaign();
    ResourceManager::instance().SetResource(ResourceType::PREMIUM, 50);
    UpgradesDialog::instance->ActivateBuyAllAvailable();
    Tap("upgradesNav");
    Play(2.5);
    Screenshot("upgrades");
    const std::string title = TextOf("lucky_lapel_pin/titleLabel");
    Tap("lucky_lapel_pin/buyButton");
    Play(0.5);
    Screenshot("upgrades-confirm");
    Tap("FancyConfirmDialog/acceptButton");
    // What was bought rises from where its row stood.
    Frames(2);
    EXPECT_THAT(FlyUps(), testing::Contains(title));
    Screenshot("upgrades-bought");
    EXPECT_TRUE(UpgradeManager::instance().HasCompletedUpgrade("lucky_lapel_pin"));
    Screenshot("upgrades-permanent");
}
}
}
