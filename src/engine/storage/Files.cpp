#include "engine/storage/Files.h"

#include <QSaveFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace landslide
{
namespace
{
// A write only fills a buffer, and the commit renames whatever reached the disk even when its flush failed: each step
// is asked in turn, and a draft that is not committed is discarded with the old file left as it was.
bool Reached(QSaveFile& draft, std::string_view content)
{
    return draft.write(content.data(), static_cast<qint64>(content.size())) == std::ssize(content) && draft.flush() &&
           fsync(draft.handle()) == 0;
}

constexpr int FOLDER_FLAGS = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// The folder `below` inside `folder`, each of its parts opened through no link, so that a folder that became a link
// since it was judged leads nowhere; absent parts are made when asked. -1 with errno set when one cannot be had.
// Whatever leads to `folder` itself was the user's choice.
int OpenFolder(const std::filesystem::path& folder, const std::filesystem::path& below, bool make)
{
    if (make)
        mkdir(folder.c_str(), 0777);
    int at = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (const std::filesystem::path& part : below)
    {
        if (at < 0)
            break;
        if (make)
            mkdirat(at, part.c_str(), 0777);
        const int next = openat(at, part.c_str(), FOLDER_FLAGS);
        const int error = errno;
        close(at);
        errno = error;
        at = next;
    }
    return at;
}
}

std::error_code WriteFileAtomically(const std::filesystem::path& file, std::string_view content)
{
    QSaveFile draft(QString::fromStdString(file));
    errno = 0;
    if (draft.open(QIODevice::WriteOnly) && draft.setPermissions(QSaveFile::ReadOwner | QSaveFile::WriteOwner) &&
        Reached(draft, content) && draft.commit())
        return {};
    return {errno != 0 ? errno : EIO, std::system_category()};
}

std::optional<std::string> ReadOwnFile(const std::filesystem::path& folder, const std::filesystem::path& below)
{
    const int parent = OpenFolder(folder, below.parent_path(), false);
    if (parent < 0)
        return std::nullopt;
    const int descriptor = openat(parent, below.filename().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    close(parent);
    if (descriptor < 0)
        return std::nullopt;
    struct stat status{};
    std::optional<std::string> bytes;
    if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode))
    {
        bytes.emplace(static_cast<std::size_t>(status.st_size), '\0');
        std::size_t done = 0;
        while (done < bytes->size())
        {
            const ssize_t got = read(descriptor, bytes->data() + done, bytes->size() - done);
            if (got <= 0)
                break;
            done += static_cast<std::size_t>(got);
        }
        if (done != bytes->size())
            bytes.reset();
    }
    close(descriptor);
    return bytes;
}

std::error_code WriteNewFile(const std::filesystem::path& folder, const std::filesystem::path& below,
                             std::string_view content)
{
    const int parent = OpenFolder(folder, below.parent_path(), true);
    if (parent < 0)
        return {errno, std::system_category()};
    unlinkat(parent, below.filename().c_str(), 0);
    const int descriptor = openat(parent, below.filename().c_str(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    close(parent);
    if (descriptor < 0)
        return {errno, std::system_category()};
    errno = 0;
    std::size_t done = 0;
    while (done < content.size())
    {
        const ssize_t written = write(descriptor, content.data() + done, content.size() - done);
        if (written <= 0)
            break;
        done += static_cast<std::size_t>(written);
    }
    const int error = done == content.size() ? 0 : (errno != 0 ? errno : EIO);
    close(descriptor);
    return error == 0 ? std::error_code() : std::error_code(error, std::system_category());
}
}
