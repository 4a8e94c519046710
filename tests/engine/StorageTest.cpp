#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "support/EngineTest.h"
#include "support/FailingDisk.h"

namespace landslide
{
namespace
{
namespace fs = std::filesystem;

std::string Read(const fs::path& file)
{
    return Asset::FromFile(file).Read();
}

std::vector<fs::path> FilesIn(const fs::path& folder)
{
    return {fs::directory_iterator(folder), fs::directory_iterator()};
}

class FileStorageTest : public EngineTest
{
public:
    FileStorageTest() { fs::create_directories(DataFolder()); }

    fs::path PreferencesFile() const { return DataFolder() / "preferences.json"; }
};

// What does not fit leaves the old file as it was, and nothing beside it, and says why; once there is room the same
// changes are written.
TEST_F(FileStorageTest, AWholeFileThatDoesNotFitLeavesTheOldOneByteForByte)
{
    Preferences::Open(PreferencesFile());
    Preferences::SetString("guid", "kept");
    ASSERT_TRUE(Preferences::Save());
    const std::string before = Read(PreferencesFile());
    const std::string large(10'000, 'x');
    for (const std::size_t room : {std::size_t{0}, before.size() + 100, large.size() - 1})
    {
        SCOPED_TRACE(room);
        FullDisk disk(room);
        Preferences::SetString("commonProps", large + std::to_string(room));
        EXPECT_FALSE(Preferences::Save());
        EXPECT_EQ(WriteFileAtomically(DataFolder() / "manifest", large), std::errc::file_too_large);
        EXPECT_EQ(Read(PreferencesFile()), before);
        EXPECT_EQ(FilesIn(DataFolder()), std::vector{PreferencesFile()});
    }
    EXPECT_EQ(CountLogged("The preferences cannot be written: File too large."), 3);
    EXPECT_TRUE(Preferences::Save());
    Preferences::Open(PreferencesFile());
    EXPECT_EQ(Preferences::GetString("guid"), "kept");
    EXPECT_EQ(Preferences::GetString("commonProps"), large + std::to_string(large.size() - 1));
}
}
}
