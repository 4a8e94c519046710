#include "app/CommandLine.h"

#include "engine/base/Log.h"
#include "engine/quick/Stage.h"

#include <QStandardPaths>

#include <cerrno>
#include <cstring>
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

namespace
{
// A folder that can be written may still hold a lock file that cannot, and only its owner can mend that.
std::string LockRefusal(const std::filesystem::path& folder, const std::filesystem::path& file, int error)
{
    std::error_code ignored;
    if (error == EISDIR || std::filesystem::is_directory(file, ignored))
        return fmt::format("{} is a folder, but the game needs a file there; move it aside", file.string());
    if ((error == EACCES || error == EPERM) && std::filesystem::exists(file, ignored))
        return fmt::format("{} may not be written; let the game write to it, or delete it", file.string());
    return fmt::format("cannot write to {}", folder.string());
}
}

// The lock is the kernel's, held on the open file: it ends with its holder, however that dies, so a file left by a
// crash, whatever it holds, keeps nobody out.
DataFolderLock::DataFolderLock(const std::filesystem::path& folder)
{
    std::error_code error;
    if (std::filesystem::create_directories(folder, error))
        chmod(folder.c_str(), S_IRWXU);
    if (error)
        throw StartupError(fmt::format("cannot write to {}", folder.string()));
    const std::filesystem::path file = folder / "landslide.lock";
    m_file = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (m_file < 0)
        throw StartupError(LockRefusal(folder, file, errno));
    if (flock(m_file, LOCK_EX | LOCK_NB) == 0)
        return;
    const int refusal = errno;
    close(m_file);
    throw StartupError(refusal == EWOULDBLOCK ? fmt::format("another copy of the game is using {}", folder.string())
                                              : fmt::format("cannot lock {}: {}", file.string(), strerror(refusal)));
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
