#include "app/CommandLine.h"

#include "engine/base/Log.h"
#include "engine/quick/Stage.h"

#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The lock is the kernel's, held on the open file: it ends with its holder, however that dies, so a file left by a
// crash, whatever it holds, keeps nobody out.
DataFolderLock::DataFolderLock(const std::filesystem::path& folder)
{
    std::error_code error;
    if (std::filesystem::create_directories(folder, error))
        chmod(folder.c_str(), S_IRWXU);
    const std::filesystem::path file = folder / "landslide.lock";
    m_file = error ? -1 : open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (m_file >= 0 && flock(m_file, LOCK_EX | LOCK_NB) == 0)
        return;
    const bool taken = m_file >= 0 && errno == EWOULDBLOCK;
    if (m_file >= 0)
        close(m_file);
    throw StartupError(taken ? fmt::format("another copy of the game is using {}", folder.string())
                             : fmt::format("cannot write to {}", folder.string()));
}

DataFolderLock::~DataFolderLock()
{
    close(m_file);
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
