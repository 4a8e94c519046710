/*
 * Tests the figures that walk about a floor and the pictures that decorate it, in a small scene of
 * their own instead of the building's dialog. SetUp launches the game, builds the scene with both
 * managers in it and prepares the config of a floor with two figures. The walking tests spawn
 * figures from that config, let time pass and compare positions with the stopping points. The
 * decoration tests populate the images and look at the wall's children or the room's sprite.
 */
#include "economy/BuildingTest.h"
#include "economy/investments/views/InvestmentBackgroundImagesManager.h"
#include "economy/investments/views/InvestmentCharactersManager.h"
#include "economy/investments/views/InvestmentGridItem.h"
#include "economy/investments/views/InvestmentsDialog.h"
#include "economy/investments/views/WalkingCharacter.h"

namespace landslide
{
namespace
{
struct InvestmentSceneryTest : BuildingTest
{
    void SetUp() override
    {
        LaunchPastOpening();
        // Three stopping points for two figures leave one free to walk to.
        scene = MakeView(R"(
            Item {
                Driver { type: "InvestmentCharactersManager"; property Item container: people
                         property var stoppingPoints: [-100, 0, 100] }
                Driver { type: "InvestmentBackgroundImagesManager"; property Item imagesHolder: layers
                         property Item backgroundImage: room }
                Picture { id: room }
                Item { id: layers; Item { objectName: "wall" } }
                Item { id: people }
            })");
        // The fan has no prerequisites, so it is there from the start, and it is the first walker
        // in the tests that never buy mad_matt.
        floor.investment_characters = Deserialize<std::vector<InvestmentCharacterItemConfig>>(R"([
            {"template_name": "mad_matt_template", "prereqs": [{"type": "hasUpgrade", "string": "mad_matt"}]},
            {"template_name": "walker_fan_template"}])");
    }

    InvestmentCharactersManager& people() const { return *scene.GetComponent<InvestmentCharactersManager>(); }

    // The scene is kept between calls, so each count also depends on the lists populated before
    // it.
    int DecorationsAfter(std::string_view images)
    {
        scene.GetComponent<InvestmentBackgroundImagesManager>()->Populate(
            Deserialize<std::vector<InvestmentBackgroundImagesConfig>>(images), true);
        Frames();
        return scene->FindDescendant("wall")->ChildCount();
    }

    Widget scene;
    InvestmentItemConfig floor;
};

TEST_F(InvestmentSceneryTest, FiguresComeAndGoWithTheirPrerequisites)
{
    people().SpawnCharacters(floor);
    EXPECT_EQ(people().walkingCharacters.size(), 1u);
    upgrades().PurchaseUpgrade("mad_matt");
    people().IncreasedLevelOfFloor();
    EXPECT_EQ(people().walkingCharacters.size(), 2u);

    Play(4);
    // A creation time of 0 takes the upgrade away again, so the figure that needs it has to leave.
    upgrades().SetUpgradeCreatedAt("mad_matt", 0);
    people().UpdateWalkers();
    Play(8);
    ASSERT_EQ(people().walkingCharacters.size(), 1u);
    EXPECT_FALSE(people().walkingCharacters[0]->isInfluencer);
    // The figure that left has given its stopping point back; only the fan still holds one.
    EXPECT_EQ(std::ranges::count(people().takenStoppingPoints, true), 1);
}

TEST_F(InvestmentSceneryTest, AWalkerStopsToCheerAndThenWalksOn)
{
    people().SpawnCharacters(floor);
    const WalkingCharacter& walker = *people().walkingCharacters[0];
    PlayUntil([&] { return walker.walkerSkeletons[0].animation() == "walking"; });
    // Once the walk has begun, currentPosition is the index of the point it leads to, not of the
    // one it left.
    const float goal = people().stoppingPoints[walker.currentPosition];
    const Vector2 start = walker.view().position();
    people().RankUp();
    Play(1.5);
    EXPECT_EQ(walker.view().position(), start);
    PlayUntil([&] { return walker.view().position().x == goal; }, 4);
}

// Out of sight a figure walks on without being moved, and is placed where it would be once it is seen or stops.
TEST_F(InvestmentSceneryTest, AWalkerOutOfSightIsPlacedOnlyWhenSeenOrStopped)
{
    people().SpawnCharacters(floor);
    const WalkingCharacter& walker = *people().walkingCharacters[0];
    PlayUntil([&] { return walker.walkerSkeletons[0].animation() == "walking"; });
    const float goal = people().stoppingPoints[walker.currentPosition];
    const float start = walker.view().position().x;
    people().SetSeen(false);
    Frames(3);
    EXPECT_EQ(walker.view().position().x, start);

    people().SetSeen(true);
    Frames(1);
    const float seen = walker.view().position().x;
    // One frame after it is seen, the walker is on its way, neither still at the start nor already
    // at the goal. The goal may lie on either side, hence the smaller and the larger of the two as
    // bounds.
    EXPECT_GT(seen, std::min(start, goal));
    EXPECT_LT(seen, std::max(start, goal));

    people().SetSeen(false);
    PlayUntil([&] { return walker.walkerSkeletons[0].animation() == "idle"; }, 4);
    // The walk ended out of sight, yet stopping alone was enough to place the figure.
    EXPECT_EQ(walker.view().position().x, goal);
}

TEST_F(InvestmentSceneryTest, AWalkerWithNowhereToGoStandsStill)
{
    people().stoppingPoints = {40};
    // There is one flag for each stopping point, so both lists are replaced together, and before
    // anyone is spawned. With a single point, neither the fan nor the supervisor has another to
    // walk to.
    people().takenStoppingPoints = {false};
    people().SpawnCharacters(floor);
    people().SpawnSupervisor();
    Play(8);
    EXPECT_EQ(people().supervisor.position().x, 40);
}

TEST_F(InvestmentSceneryTest, ADecorationIsPlacedOnceUntilItIsExcluded)
{
    const char* pair = R"([{"template_name": "FloorSparkles", "image_copy_in_XY": [5, 5]}])";
    EXPECT_EQ(DecorationsAfter(pair), 2);
    // The same list again leaves 2 and not 4, as decorations already placed are not added twice.
    EXPECT_EQ(DecorationsAfter(pair), 2);
    EXPECT_EQ(DecorationsAfter(R"([{"exclude_other": "FloorSparkles"}])"), 1);
    EXPECT_EQ(DecorationsAfter(pair), 2);
}

TEST_F(InvestmentSceneryTest, ABackgroundThatIsMissingLeavesTheRoomAsItWas)
{
    InvestmentBackgroundImagesManager& images = *scene.GetComponent<InvestmentBackgroundImagesManager>();
    const Image room = images.backgroundImage;
    // A picture that exists goes in first, so that the missing one has something to leave in
    // place.
    images.Populate({}, false, "room_investment_city_1_1");
    EXPECT_EQ(room.sprite().name, "room_investment_city_1_1");
    images.Populate({}, true, "room_that_was_never_drawn");
    EXPECT_EQ(room.sprite().name, "room_investment_city_1_1");
}
}
}
