/*
 * Lets a bot play the game from the command line and prints its report as JSON. The options are
 * parsed and checked first, then the data folder is locked, and only then are the engine and the
 * game built on it. While the bot plays, a signal drives the progress lines. Failures travel as
 * exceptions to main, which turns them into a message and a failing exit code.
 */
#include "app/CommandLine.h"
#include "app/Game.h"
#include "bignum/BigIntegerUtil.h"
#include "bot/BotActions.h"
#include "bot/BotRun.h"
#include "economy/idle/IdleManager.h"
#include "economy/stats/StatConstants.h"
#include "engine/Engine.h"
#include "engine/storage/TemporaryFolder.h"
#include "politics/candidate/CandidateManager.h"
#include "services/backend/BackendStore.h"
#include "services/backend/LocalBackend.h"
#include "session/user/UserManager.h"

#include <iostream>

namespace landslide
{
namespace
{
constexpr std::string_view USAGE =
    R"(Usage: landslide-bot --profile NAME --days N --seed N [--retire] [--ascend] [--alignment city|country]
                     [--data-dir DIR] [--verbose]

Plays the game with no display, in simulated time. Progress goes to the standard error stream; the output is one
line of JSON, the same for the same seed. Without --data-dir it plays a new game in a temporary folder.
)";

// Monday 5 January 2026.
constexpr double START_DATE = 1767571200;

// A folder played before goes on from the time its campaign reached: on a calendar behind that, no day would begin and
// no time would be paid until the calendar had caught up.
double StartDate(const std::filesystem::path& folder)
{
    const std::filesystem::path file = folder / LocalBackend::FILE_NAME;
    // With an error code, a path that cannot be examined counts as absent instead of throwing.
    std::error_code absent;
    if (!std::filesystem::exists(file, absent))
        return START_DATE;
    try
    {
        // A kept time a day past START_DATE, 1767657600, is used as it is; an earlier one, such as
        // 0, gives START_DATE.
        return std::max(START_DATE, static_cast<double>(BackendStore(file).KeptTime()));
    }
    // The game says what is wrong with the file.
    catch (const DatabaseError&)
    {
        return START_DATE;
    }
}

using Options = StringMap<std::string>;

// An option left out fails to parse just as a word would, so both end in the same message. The
// bound itself is allowed: with a least of 0, "0" passes and "-1" does not.
int RequiredNumber(const Options& options, std::string_view name, int least)
{
    const auto number = Strings::Parse<int>(options.ValueOr(name));
    if (!number || *number < least)
        throw StartupError(fmt::format("{} needs a whole number of {} or more", name, least));
    return *number;
}

MrBotSettings SettingsFrom(const Options& options)
{
    using enum MrBotSettings::CandidateAlignment;
    // ParseOptions refuses an empty value, so an empty side means that the option was not given,
    // and the alignment becomes Random.
    const std::string side = options.ValueOr("--alignment");
    if (!side.empty() && side != "city" && side != "country")
        throw StartupError("--alignment is city or country, not " + side);
    if (!options.contains("--profile"))
        throw StartupError("--profile is needed; try --help");
    return {.profileName = options.at("--profile"),
            .daysToRun = RequiredNumber(options, "--days", 1),
            .autoRetire = options.contains("--retire"),
            .autoAscend = options.contains("--ascend"),
            .candidateAlignment = side.empty()     ? Random
                                  : side == "city" ? City
                                                   : Country};
}

// Averaged over an hour: a second holds the whole cycles of the quick floors only.
double Income()
{
    constexpr int HOUR = 3600;
    // Converted before dividing, so that fractions survive: 1800 points in the hour give 0.5 a
    // second.
    return BigIntegerUtil::SlowConvertToDouble(IdleManager::instance().CalculateTimeWarpPoints(HOUR)) / HOUR;
}

// Runs from the progressed signal while the bot plays, when the managers that it asks belong to a
// running game.
void ShowProgress(const BotReport& report)
{
    std::cerr << fmt::format(
        "hour {:4}  level {:3}  income {:9.3e}  followers {:9.3e}  retirements {}  ascensions {}  upgrades {}\n",
        BotTimeTracker::time / 3600, CandidateManager::instance().GetCandidateLevel(), Income(),
        BigIntegerUtil::SlowConvertToDouble(report.prestige), report.retirements, report.ascensions,
        UserManager::instance().GetSavedStatAllValue(StatConstants::STAT_UPGRADES_PURCHASED).ToString());
}

void Play(const Options& options)
{
    // Both calls that check options come before any folder is made or locked, so a mistyped option
    // leaves nothing behind.
    const MrBotSettings settings = SettingsFrom(options);
    const int seed = RequiredNumber(options, "--seed", 0);
    // Made even when --data-dir is given. Declared before the lock, the engine and the game, it is
    // destroyed after them.
    const TemporaryFolder scratch;
    const std::filesystem::path folder = options.ValueOr("--data-dir", scratch.path());
    // Taken before StartDate opens the stored game, so that no other copy holding this lock is
    // writing it meanwhile.
    const DataFolderLock lock(folder);
    if (options.contains("--verbose"))
        Log::SetEcho(Log::Echo::Everything);

    BotRun run;
    // Added before Play, so that no progress is missed.
    run.progressed.Add(ShowProgress);
    Engine engine({.dataFolder = lock.path(), .manualClockStart = StartDate(lock.path()), .seed = seed});
    Game game;
    game.Start();
    std::cout << Serialize(run.Play(settings)) << '\n';
    // Quit only asks; the engine ends while it is stepped. Steps of a tenth of a frame let little
    // simulated time pass meanwhile.
    Engine::Quit();
    while (!engine.HasQuit())
        engine.Step(BotRun::FRAME_SECONDS / 10);
}
}
}

// The try covers the whole body. By the time the handler prints, the locals of Play are destroyed,
// and the folder's lock is released with them.
int main(int argumentCount, char* arguments[])
try
{
    using namespace landslide;
    // The first list takes values and the second does not; any other name throws, even beside
    // --help.
    const auto options = ParseOptions({arguments + 1, arguments + argumentCount},
                                      {"--profile", "--days", "--seed", "--alignment", "--data-dir"},
                                      {"--help", "--retire", "--ascend", "--verbose"});
    if (options.contains("--help"))
        std::cout << USAGE;
    else
        Play(options);
    return EXIT_SUCCESS;
}
catch (const std::exception& error)
{
    std::cerr << "landslide-bot: " << error.what() << '\n';
    return EXIT_FAILURE;
}
