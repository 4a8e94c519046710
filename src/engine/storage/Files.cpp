#include "engine/storage/Files.h"

#include <QSaveFile>

namespace landslide
{
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view content)
{
    QSaveFile draft(QString::fromStdString(file));
    return draft.open(QIODevice::WriteOnly) && draft.setPermissions(QSaveFile::ReadOwner | QSaveFile::WriteOwner) &&
           draft.write(content.data(), static_cast<qint64>(content.size())) == std::ssize(content) && draft.commit();
}
}
