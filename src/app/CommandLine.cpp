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
// Gives the system's refusal, or 0.
int Lock(int descriptor)
{
    return flock(descriptor, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
}
}

// The lock is the kernel's, held on the folder itself: no file in it can be deleted or replaced to undo it, and it ends
// with its holder, however that dies, so nothing left by a crash keeps anybody out. A network file system keeps locks
// as parts of files open for writing, which a folder cannot be; there the lock is held on a file in the folder.
DataFolderLock::DataFolderLock(const std::filesystem::path& folder)
{
    std::error_code error;
    if (std::filesystem::create_directories(folder, error))
        chmod(folder.c_str(), S_IRWXU);
    if (error)
        throw StartupError(Log::Format("cannot write to {}", folder.string()));
    try
    {
        m_folder = std::make_unique<HeldFolder>(folder);
    }
    catch (const std::system_error& refusal)
    {
        throw StartupError(refusal.what());
    }
    int refusal = Lock(m_folder->descriptor());
    if (refusal != 0 && refusal != EWOULDBLOCK)
        refusal = LockFile();
    if (refusal == 0)
        return;
    // The folder's name may hold any byte, and a line break in it would forge a line of the log.
    throw StartupError(refusal == EWOULDBLOCK
                           ? Log::Format("another copy of the game is using {}", folder.string())
                           : Log::Format("cannot lock {}: {}", folder.string(), std::string_view(strerror(refusal))));
}

DataFolderLock::~DataFolderLock()
{
    if (m_file >= 0)
        close(m_file);
}

// Made in the folder that is held, and never through a link that leads out of it.
int DataFolderLock::LockFile()
{
    m_file = openat(m_folder->descriptor(), LOCK_FILE, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    return m_file < 0 ? errno : Lock(m_file);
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
