#include "core/audio/AudioManager.h"
#include "core/config/ConfigManager.h"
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
    SetContent("data/config/cut_short.json", R"({"clips": [{"name": )");
    SetContent("data/config/wrong_shape.json", R"({"clips": 7})");
    Launch();
    ExpectError("Failed to load config absent");
    for (const char* key : {"cut_short", "wrong_shape"})
        ExpectError(fmt::format("Failed to deserialize config {}", key));
    for (const char* key : {"absent", "cut_short", "wrong_shape"})
        EXPECT_FALSE(ConfigManager::GetConfig<AudioConfig>("config", key)) << key;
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
        Kill();
        unsetenv("SDL_AUDIODRIVER");
    }

    bool HearsSoundWithin(int seconds)
    {
        const auto start = static_cast<std::streamoff>(std::filesystem::file_size(m_recording));
        for (int wait = 0; wait < seconds * 10; ++wait)
        {
            Frames();
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            std::ifstream file(m_recording, std::ios::binary);
            file.seekg(start);
            if (std::any_of(std::istreambuf_iterator<char>(file), {}, [](char sample) { return sample != 0; }))
                return true;
        }
        return false;
    }

    bool FallsSilent()
    {
        for (int attempt = 0; attempt < 20; ++attempt)
            if (!HearsSoundWithin(1))
                return true;
        return false;
    }

private:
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

    AudioManager::instance().Play("elected", true);
    EXPECT_TRUE(HearsSoundWithin(20));
}
}
}
