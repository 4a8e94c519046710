#include "app/CommandLine.h"
#include "core/localization/LocalizationManager.h"
#include "core/text/Csv.h"
#include "core/text/StringUtil.h"
#include "core/time/TimeUtil.h"
#include "engine/resources/Assets.h"
#include "engine/storage/TemporaryFolder.h"
#include "support/GameTest.h"
#include "support/NetworkLocks.h"
#include "support/Nobody.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <regex>
#include <sstream>
#include <sys/stat.h>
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

// A reason told inside a refusal reads as part of its sentence, whether it was written as a sentence or a clause.
TEST(ClauseTest, AReasonStandsInsideASentence)
{
    const std::pair<const char*, const char*> cases[] = {
        {"A big integer must be written as a JSON string.", "a big integer must be written as a JSON string"},
        {"JSON is incomplete.", "JSON is incomplete"},
        {"it holds nothing", "it holds nothing"},
        {"It waits...", "it waits..."},
        {"A", "a"},
        {"ActiveContracts: expected a list, found 5.", "ActiveContracts: expected a list, found 5"},
        {"Localization.csv lacks a key.", "Localization.csv lacks a key"},
        {"\"Points\" is \"-5\".", "\"Points\" is \"-5\""},
        {"", ""},
    };
    for (const auto& [sentence, clause] : cases)
        EXPECT_EQ(Strings::AsClause(sentence), clause);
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

struct ProgramRun
{
    int status = 0;
    std::string output;
};

// The game built beside the tests, with its standard error stream in the output.
ProgramRun RunGame(const std::string& arguments)
{
    const std::filesystem::path game = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "landslide";
    FILE* pipe = popen(fmt::format("'{}' {} 2>&1", game.native(), arguments).c_str(), "r");
    ProgramRun run;
    std::array<char, 4096> chunk;
    while (const std::size_t read = fread(chunk.data(), 1, chunk.size(), pipe))
        run.output.append(chunk.data(), read);
    run.status = WEXITSTATUS(pclose(pipe));
    return run;
}

TEST(CommandLineTest, TheUsageNamesEveryOptionAndTheCheckAndThePackingRefuseThoseOfPlay)
{
    const ProgramRun help = RunGame("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.output,
                testing::StartsWith("Usage: landslide [--layout mobile|web] [--data-dir DIR] [--verbose]\n"));

    const TemporaryFolder content;
    for (const char* option : {"--data-dir /tmp", "--layout web", "--verbose"})
    {
        const ProgramRun check = RunGame(fmt::format("--check-content '{}' {}", content.path().native(), option));
        EXPECT_EQ(check.status, 1) << option;
        EXPECT_THAT(check.output,
                    testing::HasSubstr(std::string_view(option).substr(0, std::string_view(option).find(' '))));
    }
    const std::pair<const char*, const char*> PACKINGS[] = {
        {"--pack-content '{0}' --into '{0}' --verbose", "--verbose"},
        {"--pack-content '{0}'", "needs --into"},
        {"--into '{0}'", "goes with --pack-content"}};
    for (const auto& [options, refusal] : PACKINGS)
    {
        const ProgramRun pack = RunGame(fmt::format(fmt::runtime(options), content.path().native()));
        EXPECT_EQ(pack.status, 1) << options;
        EXPECT_THAT(pack.output, testing::HasSubstr(refusal)) << options;
    }
}

// Nothing in the folder can undo the lock: deleting whatever it holds lets no second copy in.
TEST(CommandLineTest, ADataFolderHasOneOwnerAtATime)
{
    const TemporaryFolder folder;
    {
        const DataFolderLock first(folder.path());
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            std::filesystem::remove_all(entry.path());
        EXPECT_THROW(DataFolderLock{folder.path()}, StartupError);
    }
    EXPECT_NO_THROW(DataFolderLock{folder.path()});
}

// The folder's name goes into the refusal with its control characters escaped, so that it cannot forge a line.
TEST(CommandLineTest, ARefusalQuotesTheFolderItNames)
{
    const TemporaryFolder scratch;
    const std::filesystem::path held = scratch.path() / "in\nlandslide: forged";
    std::filesystem::path blocked = scratch.path() / "file";
    {
        std::ofstream(blocked) << "";
    }
    blocked /= "in\nlandslide: forged";
    const auto refusal = [](const std::filesystem::path& folder)
    {
        try
        {
            const DataFolderLock lock(folder);
        }
        catch (const StartupError& error)
        {
            return std::string(error.what());
        }
        return std::string();
    };
    const DataFolderLock first(held);
    for (const auto& [folder, said] :
         {std::pair{held, "another copy of the game is using "}, {blocked, "cannot write to "}})
    {
        const std::string message = refusal(folder);
        EXPECT_THAT(message, testing::StartsWith(said));
        EXPECT_THAT(message, testing::HasSubstr("in\\nlandslide: forged"));
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
}

// Where the folder cannot be locked itself, a file in it is.
TEST(CommandLineTest, TheLockHoldsOnANetworkFileSystem)
{
    const TemporaryFolder folder;
    const NetworkLocks network;
    {
        const DataFolderLock first(folder.path());
        EXPECT_THROW(DataFolderLock{folder.path()}, StartupError);
    }
    EXPECT_NO_THROW(DataFolderLock{folder.path()});
}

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
}

// What an older copy kept in the folder as its lock file, whatever it became, keeps nobody out, and nothing is written
// where it points: a link may lead out of the folder, to a folder that is missing too.
TEST(CommandLineTest, AnOldLockFileIsLeftAsItIs)
{
    const TemporaryFolder folder;
    const TemporaryFolder outside;
    const std::filesystem::path file = folder.path() / "landslide.lock";
    const auto expectLeftAlone = [&](const std::string& leftover)
    {
        SCOPED_TRACE(leftover);
        EXPECT_NO_THROW(DataFolderLock{folder.path()});
        EXPECT_TRUE(std::filesystem::is_empty(outside.path()));
        std::filesystem::remove_all(file);
    };
    std::ofstream(file) << "4242\nlandslide\nhost\n";
    expectLeftAlone("a file of an older copy");
    std::filesystem::create_directory(file);
    expectLeftAlone("a folder");
    std::ofstream(file).close();
    std::filesystem::permissions(file, std::filesystem::perms::none);
    expectLeftAlone("a file that may not be read");
    for (const char* target : {"landslide.lock", "missing/landslide.lock"})
    {
        std::filesystem::create_symlink(outside.path() / target, file);
        expectLeftAlone(target);
    }
}

// A player who starts the game from a menu sees no standard error stream: the game that cannot hold its folder says
// why, and waits with the cause in a window until the player closes it. As nobody, so that the permissions bind.
TEST(CommandLineTest, AFolderThatMayBeWrittenButNotReadIsNamedInAWindow)
{
    const TemporaryFolder scratch;
    const std::filesystem::path folder = scratch.path() / "data";
    std::filesystem::create_directory(folder);
    const std::string game = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "landslide";
    for (const mode_t mode : {S_IWUSR | S_IXUSR, S_IXUSR})
    {
        SCOPED_TRACE(fmt::format("mode {:o}", mode));
        int errors[2];
        ASSERT_EQ(pipe(errors), 0);
        const pid_t run = fork();
        ASSERT_GE(run, 0);
        if (run == 0)
        {
            if (!BecomeNobody(folder) || chmod(folder.c_str(), mode) != 0)
                _exit(3);
            dup2(errors[1], STDERR_FILENO);
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
            execl(game.c_str(), "landslide", "--data-dir", folder.c_str(), nullptr);
            _exit(4);
        }
        close(errors[1]);
        std::string said;
        // Qt may have something to say first.
        for (char byte = 0;
             (said.find("landslide: ") == said.npos || !said.ends_with('\n')) && read(errors[0], &byte, 1) == 1;)
            said += byte;
        close(errors[0]);
        EXPECT_THAT(said, testing::EndsWith(fmt::format("cannot open {}: Permission denied\n", folder.native())));
        usleep(500'000);
        int status = 0;
        EXPECT_EQ(waitpid(run, &status, WNOHANG), 0) << "ended with " << WEXITSTATUS(status);
        kill(run, SIGTERM);
        waitpid(run, nullptr, 0);
    }
}

// What the game and the bot write as they quit, such as their preferences, goes into the folder that they hold,
// wherever that has been moved: a second copy may already play in a new folder under the old name. The game quits when
// told to; the bot, once it has played its day.
TEST(CommandLineTest, AProgramWhoseFolderIsMovedQuitsIntoItAndNotIntoANewOneUnderItsOldName)
{
    struct Program
    {
        const char* name;
        std::vector<std::string> options;
        bool toldToQuit;
    };
    const Program programs[] = {{"landslide", {}, true},
                                {"landslide-bot", {"--profile", "casual", "--days", "1", "--seed", "1"}, false}};
    for (const Program& program : programs)
    {
        SCOPED_TRACE(program.name);
        const TemporaryFolder scratch;
        const std::filesystem::path folder = scratch.path() / "data";
        const std::filesystem::path moved = scratch.path() / "moved";
        const std::filesystem::path said = scratch.path() / "said.log";
        std::filesystem::create_directory(folder);
        std::ofstream(said).close();
        const std::string binary = std::filesystem::read_symlink("/proc/self/exe").parent_path() / program.name;
        std::vector<std::string> words = {binary, "--data-dir", folder, "--verbose"};
        words.insert(words.end(), program.options.begin(), program.options.end());
        std::vector<char*> arguments;
        for (std::string& word : words)
            arguments.push_back(word.data());
        arguments.push_back(nullptr);
        const pid_t run = fork();
        ASSERT_GE(run, 0);
        if (run == 0)
        {
            const int log = open(said.c_str(), O_WRONLY);
            dup2(log, STDOUT_FILENO);
            dup2(log, STDERR_FILENO);
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
            execv(binary.c_str(), arguments.data());
            _exit(4);
        }
        // Until the campaign has been saved once, so that the program has all its files open.
        const auto saved = [&] { return Asset::FromFile(said).Read().find("Saved to cloud.") != std::string::npos; };
        for (int tenths = 0; tenths < 600 && !saved(); ++tenths)
            usleep(100'000);
        if (!saved())
        {
            kill(run, SIGKILL);
            waitpid(run, nullptr, 0);
        }
        ASSERT_TRUE(saved()) << Asset::FromFile(said).Read();
        std::filesystem::rename(folder, moved);
        std::filesystem::create_directory(folder);
        if (program.toldToQuit)
            kill(run, SIGTERM);
        int status = 0;
        waitpid(run, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) << Asset::FromFile(said).Read();
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            found.push_back(entry.path().filename());
        EXPECT_THAT(found, testing::IsEmpty());
        EXPECT_THAT(Asset::FromFile(moved / "preferences.json").Read(), testing::HasSubstr("commonProps"));
    }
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
              "<b>7</b> followers are waiting. With <b>{{required}}</b> more you can retire.");
    AllowError("no_such_text");
    EXPECT_EQ(Localize("no_such_text"), "<no_such_text>");
}

// The floors of neither side are called as their supervisor calls them, in every bonus that names them.
TEST_F(TextTest, TheFloorsOfNeitherSideHaveOneName)
{
    Launch();
    const std::string side = Localize("alignment_name_neutral");
    EXPECT_THAT(Localize("SpellName_SpellDefaultFloorsSpeed"), testing::StartsWith(side + "-Floor"));
    for (const char* card : {"connie_dough", "patty_pan"})
        EXPECT_THAT(LocalizationManager::instance().GetItemDescription(card), testing::HasSubstr(side + " floors"))
            << card;
}

// The player reads the game's words, never a note that its makers left for themselves.
using ShippedTextTest = EngineTest;

TEST_F(ShippedTextTest, NoTextReadsLikeADevelopersNote)
{
    StartEngine();
    const std::regex note(R"((^|,|")(TODO|TO DO|To do|FIXME|XXX)\b)");
    std::istringstream table(Assets::Find("data/tables/Localization", AssetKind::Text).Read());
    for (std::string row; std::getline(table, row);)
        EXPECT_FALSE(std::regex_search(row, note)) << row;
}

// An upgrade never takes the name of something the player owns or buys elsewhere, or one name would stand for two.
TEST_F(ShippedTextTest, NoUpgradeIsNamedAsAnAccountAnItemOrAnOffer)
{
    StartEngine();
    const auto rows = ReadCsv(Assets::Find("data/tables/Localization", AssetKind::Text).Read());
    std::map<std::string, std::string> owned;
    for (const CsvRow& row : rows)
        for (const char* prefix : {"BankAccountName_", "ItemName_", "ShopItemName_", "SpellName_"})
            if (row.size() > 1 && row[0].starts_with(prefix))
                owned.emplace(Strings::ToLower(row[1]), row[0]);
    for (const CsvRow& row : rows)
        if (row.size() > 1 && row[0].starts_with("upgrade_title_"))
            EXPECT_FALSE(owned.contains(Strings::ToLower(row[1])))
                << row[0] << " is named as " << owned[Strings::ToLower(row[1])];
}

// A count of 1 takes the singular, whichever placeholder holds it. The whole text is compared, as "1 follower" is
// also the start of "1 followers".
TEST_F(TextTest, ACountOfOneTakesTheSingular)
{
    Launch();
    const std::tuple<const char*, Replacements, const char*> cases[] = {
        {"PrestigeFirstRetirement",
         {{"progress", "1"}, {"required", "4"}},
         "<b>1</b> follower is waiting. With <b>4</b> more you can retire."},
        {"PrestigeFirstRetirement",
         {{"progress", "2"}, {"required", "3"}},
         "<b>2</b> followers are waiting. With <b>3</b> more you can retire."},
        {"RetireBonus_influencer",
         {{"prestige", "1"}, {"bonus", "3"}, {"points", "1"}},
         "Retire now for <b>1</b> new follower, <b>+3%</b> income and <b>1</b> endorsement point."},
        {"RetireBonus_influencer",
         {{"prestige", "1.5K"}, {"bonus", "3"}, {"points", "0"}},
         "Retire now for <b>1.5K</b> new followers, <b>+3%</b> income and <b>0</b> endorsement points."},
        {"RetirementDialog_NewFollowers", {{"count", "1"}}, "+1 follower"},
        {"RetirementDialog_EndorsementPoints_influencer", {{"points", "1"}}, "+1 endorsement point"},
        {"PrestigeCount", {{"prestige", "1"}}, "1 follower"},
        {"endorsements_available_and_total", {{"available", "0"}, {"total", "1"}}, "<b>0</b> of 1 point to spend"},
        {"effect_desc_add_staffers", {{"amount", "1"}}, "+1 staffer who taps for you"},
        {"prereq_stafferAmount", {{"amount", "1"}}, "Hire 1 staffer"},
        {"prereq_trophyAmount", {{"amount", "1"}}, "Win 1 trophy"},
        {"ConfirmMessage_CraftMax",
         {{"recipe", "Tea"}, {"amount", "1"}},
         "Make Tea 1 time? That is as many as we can manage."},
    };
    for (const auto& [key, replacements, expected] : cases)
        EXPECT_EQ(Localize(key, replacements), expected) << key;
}
}
}
