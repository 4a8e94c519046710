#include "engine/quick/Pictures.h"

#include <QImageReader>
#include <QSvgRenderer>

namespace landslide
{
std::string Pictures::WhyUnreadable(const std::string& file)
{
    const QString path = QString::fromStdString(file);
    if (path.endsWith(".svg", Qt::CaseInsensitive))
        return QSvgRenderer(path).isValid() ? "" : "it is no drawing that can be read";
    QImageReader reader(path);
    return reader.read().isNull() ? reader.errorString().toStdString() : "";
}
}
