#include "app/CommandLine.h"

#include "engine/base/Log.h"
#include "engine/quick/Stage.h"

#include <QLockFile>
#include <QStandardPaths>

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

DataFolderLock::DataFolderLock(const std::filesystem::path& folder)
    : m_lock(std::make_unique<QLockFile>(QString::fromStdString(folder / "landslide.lock")))
{
    std::error_code error;
    if (std::filesystem::create_directories(folder, error))
        chmod(folder.c_str(), S_IRWXU);
    // Only the death of its holder makes the lock stale, however long the game has run.
    m_lock->setStaleLockTime(0);
    if (!error && m_lock->tryLock())
        return;
    const bool taken = m_lock->error() == QLockFile::LockFailedError;
    throw StartupError(taken ? fmt::format("another copy of the game is using {}", folder.string())
                             : fmt::format("cannot write to {}", folder.string()));
}

DataFolderLock::~DataFolderLock() = default;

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
