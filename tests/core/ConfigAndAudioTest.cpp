/*
 * Tests how configs fail to load, how JSON trees are converted, and whether sound really comes out
 * of the mixer. For the last, SDL's disk driver writes the output to a file, and the test listens
 * by looking for non-zero bytes among those added since it began. The driver is chosen through the
 * environment, so the fixture sets it before the game is launched.
 */
#include "core/audio/AudioManager.h"
#include "core/config/ConfigManager.h"
#include "core/config/JsonUtil.h"
#include "engine/storage/TemporaryFolder.h"
#include "support/GameTest.h"

#include <fstream>
#include <thread>

namespace landslide
{
namespace
{
using ConfigTest = GameTest;

TEST_F(ConfigTest, ABrokenOrAbsentFileIsAnErrorAndNoRecord)
{
    // One file ends in the middle, the other is well-formed with a number where a list belongs.
    // Both give the deserialize error, while the absent file gives the load error.
    SetContent("data/config/cut_short.json", R"({"clips": [{"name": )");
    SetContent("data/config/wrong_shape.json", R"({"clips": 7})");
    Launch();
    // The errors are announced before GetConfig below brings them about.
    ExpectError("Failed to load config absent");
    for (const char* key : {"cut_short", "wrong_shape"})
        ExpectError(fmt::format("Failed to deserialize config {}", key));
    for (const char* key : {"absent", "cut_short", "wrong_shape"})
        EXPECT_FALSE(ConfigManager::GetConfig<AudioConfig>("config", key)) << key;
}

TEST(JsonTreeTest, ObjectsAndArraysAtEveryDepthAreDictionariesAndArrays)
{
    Dictionary data = JsonUtil::DeserializeDictionary(R"({"a": {"b": [1, {"c": null}]}, "d": 2.5})");
    // The conversion returns its own argument and not a copy, hence the comparison of addresses.
    EXPECT_EQ(&JsonUtil::ConvertJObjectsAndJArrays(data), &data);
    const JsonArray b = JsonUtil::ConvertJArray(JsonUtil::ConvertJObject(data.at("a")).at("b"));
    ASSERT_EQ(b.size(), 2u);
    // Numbers keep their kind: 1 stays an integer and 2.5 a double.
    EXPECT_TRUE(b[0].is_int64());
    EXPECT_EQ(b[0].as_int64(), 1);
    EXPECT_TRUE(JsonUtil::ConvertJObject(b[1]).at("c").is_null());
    EXPECT_TRUE(data.at("d").is_double());
    // The extra parentheses keep the macro from splitting its arguments at the comma between the
    // template's types.
    EXPECT_EQ((JsonUtil::ConvertJObject<std::string, int>(ParseJson(R"({"x": 3, "y": 4})"))).ValueOr("y"), 4);
}

// The sound goes to a file, which the mixer fills in real time.
class AudioTest : public GameTest
{
public:
    AudioTest()
    {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", m_recording.c_str(), 1);
    }

    ~AudioTest() override
    {
        // The game is stopped while the folder of the recording still exists: members are
        // destroyed only after this body.
        Kill();
        unsetenv("SDL_AUDIODRIVER");
    }

    bool HearsSoundWithin(int seconds)
    {
        // Only what is written from here on counts. file_size throws if there is no recording yet,
        // so the game must already be playing.
        const auto start = static_cast<std::streamoff>(std::filesystem::file_size(m_recording));
        // Ten waits of 100 ms to the second: 2 seconds make 20 rounds, and the frames run in
        // between add to that.
        for (int wait = 0; wait < seconds * 10; ++wait)
        {
            Frames();
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            std::ifstream file(m_recording, std::ios::binary);
            file.seekg(start);
            // Silence is taken to be zero bytes, so a single other byte counts as sound.
            if (std::any_of(std::istreambuf_iterator<char>(file), {}, [](char sample) { return sample != 0; }))
                return true;
        }
        return false;
    }

    bool FallsSilent()
    {
        // Silent means one whole second without sound. The repeated attempts give sound that is
        // still on its way time to run out.
        for (int attempt = 0; attempt < 20; ++attempt)
            if (!HearsSoundWithin(1))
                return true;
        return false;
    }

private:
    // Must stay above m_recording, whose initializer uses it: members are initialized in the order
    // of declaration.
    TemporaryFolder m_tape;
    std::filesystem::path m_recording = m_tape.path() / "sound.raw";
};

TEST_F(AudioTest, MusicAndEffectsAreHeardAndMutedApart)
{
    LaunchPastOpening();
    Play(2);
    EXPECT_TRUE(HearsSoundWithin(20));

    AudioManager::instance().MuteBGM(true);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    EXPECT_TRUE(FallsSilent());

    // Played only after the silence is confirmed, so that what is heard next is the effect and not
    // leftover music.
    AudioManager::instance().Play("elected", true);
    EXPECT_TRUE(HearsSoundWithin(20));
}
}
}
