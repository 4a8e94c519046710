#include "engine/audio/Audio.h"
#include "engine/resources/Assets.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace landslide
{
namespace
{
// The most memory that the process has held, in kB.
std::size_t PeakKilobytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stoul(line.substr(6));
    return 0;
}

// Every shipped sound plays, the music loops too.
TEST(Audio, EveryShippedSoundDecodes)
{
    int sounds = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Assets::ShippedRoot()))
        if (const Asset sound = Asset::FromFile(entry.path()); sound.kind == AssetKind::Sound && ++sounds)
            EXPECT_EQ(Mixer::WhyUndecodable(sound), "") << sound.file;
    EXPECT_GT(sounds, 4);
}

// A clip is decoded whole at its first play, which holds the frame: a small file of a long sound, as half an hour of
// silence takes 120 kB, is refused before it is decoded, or play would wait for 160 MB of samples.
TEST(Audio, ALongSoundIsRefusedBeforeItIsDecoded)
{
    const std::size_t before = PeakKilobytes();
    EXPECT_EQ(Mixer::WhyUndecodable(Asset::FromFile(LANDSLIDE_TEST_FIXTURES "/silence_30_minutes.ogg")),
              "it plays for more than five minutes");
    EXPECT_LT(PeakKilobytes() - before, 50'000u);
}
}
}
