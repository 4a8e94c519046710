/*
 * Plays vertex animations from point cache files built in memory and checks the mesh they produce.
 * The fixture registers two files of two samples each, and Place() puts a player on a chosen
 * frame. Since a sample has the same x for all its points, a single vertex or the bounds show
 * which frame, or which mixture of frames, is on display.
 */
#include "core/scene/PC2Parser.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace landslide
{
namespace
{
// Twelve points, so that files that differ only in their last sample have a long beginning in common.
constexpr std::int32_t POINTS = 12;

// Builds a header of 16 filler bytes and four 32-bit fields, 32 bytes in all, followed by the
// samples. The points argument goes only into the header, while the data always holds POINTS
// points per sample, so a caller can make the two disagree.
std::string PointCache(const std::vector<float>& xBySample, std::int32_t points = POINTS)
{
    std::string file(16, ' ');
    const auto append = [&](auto value) { file.append(reinterpret_cast<const char*>(&value), sizeof value); };
    for (const std::int32_t field : {points, 0, 0, static_cast<std::int32_t>(xBySample.size())})
        append(field);
    for (const float x : xBySample)
        for (int point = 0; point < POINTS; ++point)
            append(Vector3{x, float(point % 2), float(point / 2)});
    return file;
}

class PC2ParserTest : public EngineTest
{
public:
    PC2ParserTest()
    {
        // Both files begin with the same sample, so parsed data looked up by a file's beginning
        // alone would mix them up and spoil the cross-fade values.
        SetContent("wave.pc2", PointCache({0, 10}));
        SetContent("bow.pc2", PointCache({0, 50}));
        StartEngine();
    }

    // At a frame rate of 0 it stays on the frame that it is given.
    PC2Parser& Place(int frameOffset, int framerate = 0)
    {
        auto& player = Scene::Create("Flag").AddComponent<PC2Parser>();
        player.mesh = {std::vector<Vector3>(POINTS), {{0, 1, 2}}};
        player.rawDataItems = {Assets::Find("wave"), Assets::Find("bow")};
        player.frameOffset = frameOffset;
        player.framerate = framerate;
        player.rotationAdjustment = {90, 90, 0};
        Frames();
        return player;
    }
};

TEST_F(PC2ParserTest, PlaysInALoopAndCatchesUpAfterBeingHidden)
{
    // Offset -1 counts from the end and starts on the last sample, where x is 10.
    PC2Parser& player = Place(-1, 1);
    EXPECT_EQ(player.pc2Animations, Place(0).pc2Animations) << "each file is parsed once";
    EXPECT_EQ(player.mesh.normals[0], (Vector3{1, 0, 0}));
    EXPECT_NEAR(player.mesh.axes[2].y, -1, 1e-5);

    Play(0.5);
    EXPECT_NEAR(player.mesh.boundsMax.x, 5, 1) << "the last sample moves toward the first";
    player.object().SetActive(false);
    // Time goes on while hidden: 0.5 + 1.5 seconds at one frame per second is a full loop of two
    // samples, back to x = 10.
    Play(1.5);
    EXPECT_NEAR(player.mesh.boundsMax.x, 5, 1);
    player.object().SetActive(true);
    Frames();
    EXPECT_NEAR(player.mesh.boundsMax.x, 10, 1.5);
}

TEST_F(PC2ParserTest, CrossFadesOneAtATime)
{
    PC2Parser& player = Place(1);
    // Only indices 0 and 1 exist, so 2 is refused.
    EXPECT_FALSE(player.Blend(2, 1));
    ASSERT_TRUE(player.Blend(1, 2));
    Play(1);
    // Halfway through the two seconds, x lies midway between 10 and 50. A second blend is refused
    // until this one has ended.
    EXPECT_NEAR(player.mesh.vertices[0].x, 30, 1.5);
    EXPECT_FALSE(player.Blend(0, 0));
    Play(1.1);
    EXPECT_EQ(player.mesh.vertices[0].x, 50);

    // With a duration of zero the change is complete by the next frame.
    ASSERT_TRUE(player.Blend(0, 0));
    Frames();
    EXPECT_EQ(player.mesh.vertices[0].x, 10);
}

TEST_F(PC2ParserTest, CountsThatTheFileDoesNotBearOutAreRefused)
{
    // In turn: no samples, more points claimed than stored, a negative count, a count whose byte
    // size overflows 32 bits, and a header one byte short of its 32.
    for (const std::string& file : {PointCache({}), PointCache({1}, 13), PointCache({1}, -1),
                                    PointCache({1, 2}, 0x7fffffff), PointCache({1}).substr(0, 31)})
        EXPECT_FALSE(PC2Parser::ParsePC2(file));
}
}
}
