#include "app/CommandLine.h"

#include "engine/base/Log.h"
#include "engine/quick/Stage.h"

#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <sys/file.h>
#include <sys/stat.h>

namespace landslide
{
StringMap<std::string> ParseOptions(std::span<char*> arguments, const std::vector<std::string_view>& valued,
                                    const std::vector<std::string_view>& flags)
{
    StringMap<std::string> options;
    for (std::size_t i = 0; i < arguments.size(); ++i)
    {
        const std::string_view argument = arguments[i];
        const std::string_view name = argument.substr(0, argument.find('='));
        std::string& value = options[name];
        if (std::ranges::count(flags, argument) > 0)
            continue;
        if (std::ranges::count(valued, name) == 0)
            throw StartupError(fmt::format("unknown option {}; try --help", argument));

        value = name != argument ? argument.substr(name.size() + 1) : ++i < arguments.size() ? arguments[i] : "";
        if (value.empty())
            throw StartupError(fmt::format("{} needs a value", name));
    }
    return options;
}

// The lock is the kernel's, held on the folder itself: no file in it can be deleted or replaced to undo it, and it ends
// with its holder, however that dies, so nothing left by a crash keeps anybody out.
DataFolderLock::DataFolderLock(const std::filesystem::path& folder)
{
    std::error_code error;
    if (std::filesystem::create_directories(folder, error))
        chmod(folder.c_str(), S_IRWXU);
    if (error)
        throw StartupError(fmt::format("cannot write to {}", folder.string()));
    try
    {
        m_folder = std::make_unique<HeldFolder>(folder);
    }
    catch (const std::system_error& refusal)
    {
        throw StartupError(refusal.what());
    }
    if (flock(m_folder->descriptor(), LOCK_EX | LOCK_NB) == 0)
        return;
    const int refusal = errno;
    throw StartupError(refusal == EWOULDBLOCK ? fmt::format("another copy of the game is using {}", folder.string())
                                              : fmt::format("cannot lock {}: {}", folder.string(), strerror(refusal)));
}

std::filesystem::path DefaultDataFolder()
{
    return (QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/landslide").toStdString();
}

// Left alone, Qt explains at length and aborts.
void OpenDisplay()
{
    const auto previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext&, const QString&)
        {
            if (type != QtFatalMsg)
                return;
            std::fputs("landslide: there is no display to open a window on\n", stderr);
            std::_Exit(EXIT_FAILURE);
        });
    Stage::StartQt(false);
    qInstallMessageHandler(previous);
}
}
