#include "engine/storage/Files.h"

#include <QSaveFile>
#include <cerrno>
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
}
