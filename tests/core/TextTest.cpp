#include "app/CommandLine.h"
#include "core/localization/LocalizationManager.h"
#include "core/text/Csv.h"
#include "core/text/StringUtil.h"
#include "core/time/TimeUtil.h"
#include "engine/storage/TemporaryFolder.h"
#include "support/GameTest.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace landslide
{
namespace
{
TEST(CsvTest, QuotedCellsHoldAnything)
{
    const std::vector<CsvRow> expected = {{"a", "one, \"two\"\nthree"}, {"b", "line\nbreak"}, {"c", ""}};
    EXPECT_EQ(ReadCsv("a,\"one, \"\"two\"\"\nthree\"\r\n\nb,line\\nbreak\nc,"), expected);
}

TEST(CommandLineTest, ReadsBothFormsAndRefusesTheUnknown)
{
    const auto parse = [](std::vector<std::string> words)
    {
        std::vector<char*> arguments;
        for (std::string& word : words)
            arguments.push_back(word.data());
        return ParseOptions(arguments, {"--seed", "--days"}, {"--help"});
    };
    const auto options = parse({"--seed", "4", "--days=2", "--help"});
    EXPECT_EQ(options.at("--seed"), "4");
    EXPECT_EQ(options.at("--days"), "2");
    EXPECT_TRUE(options.contains("--help"));
    EXPECT_THROW(parse({"--sed", "4"}), StartupError);
    EXPECT_THROW(parse({"--seed"}), StartupError);
}

TEST(CommandLineTest, ADataFolderHasOneOwnerAtATime)
{
    const TemporaryFolder folder;
    {
        const DataFolderLock first(folder.path());
        EXPECT_THROW(DataFolderLock{folder.path()}, StartupError);
    }
    EXPECT_NO_THROW(DataFolderLock{folder.path()});
}

// A copy that crashed, on a full disk say, leaves its lock file behind, empty or not.
TEST(CommandLineTest, TheLockOfACopyThatDiedKeepsNobodyOut)
{
    const TemporaryFolder folder;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    if (holder == 0)
    {
        const DataFolderLock lock(folder.path());
        (void)!write(ready[1], "", 1);
        pause();
    }
    char byte;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    EXPECT_THROW(DataFolderLock{folder.path()}, StartupError);
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    EXPECT_NO_THROW(DataFolderLock{folder.path()});

    for (const char* leftover : {"", "4242\nlandslide\nhost\n"})
    {
        std::ofstream(folder.path() / "landslide.lock") << leftover;
        EXPECT_NO_THROW(DataFolderLock{folder.path()}) << leftover;
    }
}

// Marks the file unchangeable, which keeps out even the superuser, who may write to a file that may only be read.
bool MarkUnchangeable(const std::filesystem::path& file, bool unchangeable)
{
    const int handle = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    int flags = 0;
    bool marked = handle >= 0 && ioctl(handle, FS_IOC_GETFLAGS, &flags) == 0;
    flags = unchangeable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    marked = marked && ioctl(handle, FS_IOC_SETFLAGS, &flags) == 0;
    if (handle >= 0)
        close(handle);
    return marked;
}

// The folder can be written, so the refusal names the lock file and what is wrong with it.
TEST(CommandLineTest, ALockFileThatCannotBeWrittenIsNamed)
{
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "landslide.lock";
    const auto refusal = [&]() -> std::string
    {
        try
        {
            const DataFolderLock lock(folder.path());
        }
        catch (const StartupError& error)
        {
            return error.what();
        }
        return "";
    };
    std::filesystem::create_directory(file);
    EXPECT_EQ(refusal(), file.string() + " is a folder, but the game needs a file there; move it aside");
    std::filesystem::remove(file);

    // One that may only be read, and one that may not even be read, as a copy run by another user leaves it.
    std::ofstream(file).close();
    for (const std::filesystem::perms permissions : {std::filesystem::perms::owner_read, std::filesystem::perms::none})
    {
        std::filesystem::permissions(file, permissions);
        if (geteuid() == 0 && !MarkUnchangeable(file, true))
            GTEST_SKIP() << "The superuser may write to any file here.";
        EXPECT_EQ(refusal(), file.string() + " may not be written; let the game write to it, or delete it");
        if (geteuid() == 0)
            MarkUnchangeable(file, false);
    }
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
    EXPECT_EQ(refusal(), "");
}

using TextTest = GameTest;

TEST_F(TextTest, DurationsAndCountsAreShortened)
{
    Launch();
    EXPECT_EQ(TimeUtil::FormatTime(93605), "1d 2h 5s");
    EXPECT_EQ(TimeUtil::FormatTime(93665, 2), "1d 2h");
    EXPECT_EQ(TimeUtil::FormatTime(93600, 0, false), "26h");
    EXPECT_EQ(TimeUtil::FormatClockRemaining(125), "2:05");
    EXPECT_EQ(StringUtil::AbbreviateNumber(1239, 2, true), "1.23K");
    EXPECT_EQ(StringUtil::AddCommasAtThousands(-1234567), "-1,234,567");
}

TEST_F(TextTest, PlaceholdersAreFilledWhereverTheyStand)
{
    Launch();
    EXPECT_EQ(Localize("PrestigeFirstRetirement", {{"progress", "7"}}),
              "<b>7</b> followers are waiting. Win <b>{{required}}</b> more and you can retire.");
    AllowError("no_such_text");
    EXPECT_EQ(Localize("no_such_text"), "<no_such_text>");
}
}
}
