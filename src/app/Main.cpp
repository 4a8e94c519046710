/*
 * Turns the command line into one of five runs: help, version, a check of content, packing of
 * content, or play. The two content runs print the errors they are given and fail if there are
 * any, while play goes on until the engine's Run returns. Bad options are thrown as StartupError
 * and end in main's handler, which prints one line and returns failure. A refused data folder
 * takes another way out: Hold shows it and ends the process itself.
 */
#include "app/CommandLine.h"
#include "app/ContentCheck.h"
#include "app/Game.h"
#include "engine/Engine.h"
#include "engine/quick/FaultWindow.h"

#include <iostream>

namespace landslide
{
namespace
{
constexpr std::string_view USAGE = R"(Usage: landslide [--layout mobile|web] [--data-dir DIR] [--verbose]
       landslide --check-content DIR
       landslide --pack-content DIR --into DIR

From dog catcher to president, on bake sales and yard signs.

  --layout mobile|web  portrait (the default) or landscape
  --data-dir DIR       where the campaign is saved; by default $XDG_DATA_HOME/landslide
  --verbose            print the whole log, and not only its errors
  --check-content DIR  start a new game with no display on the content in DIR, each folder of it a bundle of a
                       downloaded version, and fail on each error that it logs
  --pack-content DIR   write the bundle of each folder in DIR into the folder given by --into, under its name
  --help               show this text
  --version            show the version
)";

ScreenLayout ParseLayout(const std::string& name)
{
    if (name != "mobile" && name != "web")
        throw StartupError("--layout is mobile or web, not " + name);
    return name == "web" ? ScreenLayout::Web : ScreenLayout::Mobile;
}

void Report(const std::exception& error)
{
    std::cerr << "landslide: " << error.what() << '\n';
}

// Standard error has the refusal already, so a window that cannot be built has nothing to add.
void ShowInWindow(const StartupError& refusal)
try
{
    FaultWindow(refusal.what()).Wait();
}
catch (const std::exception&)
{
}

// A player who started the game from a menu sees no standard error stream, so what keeps the game out of its folder,
// such as a folder that it may not read or another copy that holds it, is shown in a window too.
DataFolderLock Hold(const std::filesystem::path& folder)
try
{
    return DataFolderLock(folder);
}
catch (const StartupError& refusal)
{
    Report(refusal);
    ShowInWindow(refusal);
    // Leaving here instead of throwing on keeps main's handler from printing the refusal a second
    // time. std::exit does not unwind the stack, so the destructors of the locals in Play and main
    // do not run.
    std::exit(EXIT_FAILURE);
}

void Play(const StringMap<std::string>& options)
{
    if (options.contains("--into"))
        throw StartupError("--into goes with --pack-content");
    // The options are judged before the display is opened, so a mistyped layout costs no more than
    // a line of text.
    const ScreenLayout layout = ParseLayout(options.ValueOr("--layout", "mobile"));
    // Made absolute at once, so a relative DIR means the folder the player started from, even if
    // the working directory changes later.
    const auto folder = std::filesystem::absolute(options.ValueOr("--data-dir", DefaultDataFolder()));
    if (options.contains("--verbose"))
        Log::SetEcho(Log::Echo::Everything);
    // Comes before Hold, which may have to put up a window.
    OpenDisplay();

    // The order of these three locals matters, as they are destroyed in reverse: the game goes
    // first, then the engine it needs, and the folder stays locked until both are gone.
    const DataFolderLock lock = Hold(folder);
    Engine engine({.layout = layout, .dataFolder = lock.path()});
    Game game;
    game.Start();
    engine.Run();
}

// The check starts a new game in a folder of its own, and reports only the errors: the options of play would be ignored.
int Check(const StringMap<std::string>& options)
{
    if (options.contains("--into"))
        throw StartupError("--check-content takes no --into");
    for (const char* option : {"--layout", "--data-dir", "--verbose"})
        if (options.contains(option))
            throw StartupError(fmt::format("--check-content takes no {}", option));
    const std::filesystem::path folder = options.at("--check-content");
    if (!std::filesystem::is_directory(folder))
        throw StartupError(fmt::format("{} is not a folder", folder.string()));
    // With the echo off, the errors are printed by the loop below and not by the log as well.
    Log::SetEcho(Log::Echo::Nothing);
    const std::vector<std::string> errors = CheckContent(folder);
    for (const std::string& error : errors)
        std::cerr << "landslide: " << error << '\n';
    return errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int Pack(const StringMap<std::string>& options)
{
    for (const char* option : {"--layout", "--data-dir", "--verbose", "--check-content"})
        if (options.contains(option))
            throw StartupError(fmt::format("--pack-content takes no {}", option));
    // ParseOptions accepts --pack-content alone, so the pair is enforced here, before options.at
    // reads --into.
    if (!options.contains("--into"))
        throw StartupError("--pack-content needs --into DIR");
    const std::filesystem::path folder = options.at("--pack-content");
    if (!std::filesystem::is_directory(folder))
        throw StartupError(fmt::format("{} is not a folder", folder.string()));
    Log::SetEcho(Log::Echo::Nothing);
    const std::vector<std::string> errors = PackContent(folder, options.at("--into"));
    for (const std::string& error : errors)
        std::cerr << "landslide: " << error << '\n';
    return errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
}
}

int main(int argumentCount, char* arguments[])
try
{
    using namespace landslide;
    // The first list holds the options that are followed by a value, the second those that stand
    // alone.
    const auto options = ParseOptions({arguments + 1, arguments + argumentCount},
                                      {"--layout", "--data-dir", "--check-content", "--pack-content", "--into"},
                                      {"--help", "--version", "--verbose"});
    // The order of the tests is the precedence: --help together with --check-content prints the
    // usage and checks nothing.
    if (options.contains("--help"))
        std::cout << USAGE;
    else if (options.contains("--version"))
        std::cout << "Landslide " LANDSLIDE_VERSION "\n";
    else if (options.contains("--check-content"))
        return Check(options);
    else if (options.contains("--pack-content"))
        return Pack(options);
    else
        Play(options);
    return EXIT_SUCCESS;
}
catch (const std::exception& error)
{
    // The using directive ended with the try block, so the name is qualified here.
    landslide::Report(error);
    return EXIT_FAILURE;
}
