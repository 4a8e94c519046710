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

std::optional<std::string> ReadOwnFile(const std::filesystem::path& file)
{
    const int descriptor = open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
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

std::error_code WriteNewFile(const std::filesystem::path& file, std::string_view content)
{
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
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
