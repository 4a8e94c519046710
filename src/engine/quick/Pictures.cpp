#include "engine/quick/PictureReading.h"

#include "engine/base/Log.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QXmlStreamReader>

#include <optional>

namespace landslide
{
namespace
{
// The largest shipped picture takes 150 kB; every byte of a drawing is parsed before its first frame.
constexpr qint64 MOST_BYTES = 4 << 20;

QHash<QString, int> opened;
QHash<QString, int> drawn;

// The text of the file, or why it is not read.
std::optional<QByteArray> ReadBounded(const QString& file, std::string& why)
{
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly))
        return why = source.errorString().toStdString(), std::nullopt;
    if (source.size() > MOST_BYTES)
        return why = fmt::format("it takes {} bytes, and a picture at most {}", source.size(), MOST_BYTES),
               std::nullopt;
    return source.read(MOST_BYTES + 1);
}

bool IsDrawn(const QByteArray& format)
{
    return format == "svg" || format == "svgz";
}

// A picture held within a drawing, as the drawing's reader takes it: the text after the last "base64,", whatever it
// is by its bytes. Without one, nothing is drawn.
std::string WhyNotHeld(QStringView link)
{
    const qsizetype start = link.lastIndexOf(QLatin1String("base64,"));
    if (start < 0)
        return "";
    QByteArray bytes = QByteArray::fromBase64(link.mid(start + 7).toLatin1());
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    // The drawing within would be read with none of these checks, and may draw any file of the player's.
    if (IsDrawn(reader.format()))
        return "it holds a drawing within it, which is never drawn";
    if (const QSize size = reader.size();
        size.width() > Pictures::LARGEST_SIDE || size.height() > Pictures::LARGEST_SIDE)
        return fmt::format("it holds a picture of {} by {} pixels, and a picture is at most {} on a side", size.width(),
                           size.height(), Pictures::LARGEST_SIDE);
    return "";
}

// A drawing may name only its own parts, and hold its pictures within it: any other name is a file, which may lie
// anywhere.
std::string WhyNotContained(const QByteArray& text)
{
    QXmlStreamReader reader(text);
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement)
            for (const QXmlStreamAttribute& attribute : reader.attributes())
            {
                if (attribute.name() != QLatin1String("href") || attribute.value().startsWith('#'))
                    continue;
                if (!attribute.value().startsWith(QLatin1String("data:")))
                    return fmt::format("it draws {}, a file outside it",
                                       Log::Cut(attribute.value().toString().toStdString()));
                if (std::string why = WhyNotHeld(attribute.value()); !why.empty())
                    return why;
            }
    return "";
}

std::unique_ptr<QSvgRenderer> Parse(const QString& file, std::string& why)
{
    const std::optional<QByteArray> text = ReadBounded(file, why);
    if (!text)
        return std::make_unique<QSvgRenderer>();
    if (why = WhyNotContained(*text); !why.empty())
        return std::make_unique<QSvgRenderer>();
    auto document = std::make_unique<QSvgRenderer>(*text);
    if (!document->isValid())
        why = "it is no drawing that can be read";
    return document;
}

QImage Read(const QString& file, std::string& why)
{
    std::optional<QByteArray> bytes = ReadBounded(file, why);
    if (!bytes)
        return {};
    QBuffer buffer(&*bytes);
    QImageReader reader(&buffer);
    // The reader takes a file by its bytes, and would read a drawing with none of a drawing's checks.
    if (IsDrawn(reader.format()))
        return why = "its bytes are a drawing, which is read only from a file named .svg", QImage();
    if (const QSize size = reader.size();
        size.width() > Pictures::LARGEST_SIDE || size.height() > Pictures::LARGEST_SIDE)
        return why = fmt::format("it is {} by {} pixels, and a picture at most {} on a side", size.width(),
                                 size.height(), Pictures::LARGEST_SIDE),
               QImage();
    QImage image = reader.read();
    if (image.isNull())
        why = reader.errorString().toStdString();
    return image;
}

bool IsDrawing(const QString& file)
{
    return file.endsWith(".svg", Qt::CaseInsensitive);
}
}

std::string Pictures::WhyUnreadable(const std::string& file)
{
    const QString path = QString::fromStdString(file);
    std::string why;
    IsDrawing(path) ? static_cast<void>(Parse(path, why)) : static_cast<void>(Read(path, why));
    return why;
}

std::unique_ptr<QSvgRenderer> Pictures::OpenDrawing(const QString& file)
{
    ++opened[file];
    std::string why;
    std::unique_ptr<QSvgRenderer> document = Parse(file, why);
    if (!why.empty())
        Log::Warning("The picture {} cannot be drawn: {}", file.toStdString(), why);
    return document;
}

QImage Pictures::ReadImage(const QString& file)
{
    std::string why;
    QImage image = Read(file, why);
    if (!why.empty())
        Log::Warning("The picture {} cannot be drawn: {}", file.toStdString(), why);
    return image;
}

void Pictures::NoteDrawn(const QString& file)
{
    ++drawn[file];
}

int Pictures::TimesOpened(const std::string& file)
{
    return opened.value(QString::fromStdString(file));
}

int Pictures::TimesDrawn(const std::string& file)
{
    return drawn.value(QString::fromStdString(file));
}
}
