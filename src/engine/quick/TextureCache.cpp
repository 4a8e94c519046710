/*
 * Turns picture files into textures at the size they have on the screen and shows them in the
 * scene graph. SpriteNode::Show asks Get for a look; Get answers with a texture that is still
 * alive, or rasterises, recolours and uploads a new one. Shared pointers decide how long a texture
 * lives: nodes and m_recent hold strong references, while m_inUse only observes.
 */
#include "engine/quick/TextureCache.h"

#include "engine/quick/PictureReading.h"
#include "engine/quick/Stage.h"

#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include <span>

namespace landslide
{
namespace
{
// 12 MiB, measured in the image bytes that Get passes as the cost of an entry.
constexpr qsizetype RECENT_BYTES = 12 << 20;

// Rounded up to a step, so that a picture that grows is not rasterised anew in every frame.
int Pixels(qreal exact)
{
    const int side = std::clamp(qCeil(exact), 1, Pictures::LARGEST_SIDE);
    // The step is a sixteenth of the next power of two, and at least 2. A side of 97 to 104 has
    // 128 as that power, so the step is 8 and the result is 104 for all of them.
    const int step = std::max(2, static_cast<int>(qNextPowerOfTwo(side)) / 16);
    return (side + step - 1) / step * step;
}

// A drawing is rendered from its document, any other picture is read from its file.
QImage Rasterise(const QString& file, QSize size, QSvgRenderer* document)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (document)
        document->render(&painter);
    else
        painter.drawImage(image.rect(), Pictures::ReadImage(file));
    return image;
}

bool IsDrawing(const QString& file)
{
    return file.endsWith(".svg");
}

void Recolour(QImage& image, QColor tint, bool greyed)
{
    // The pixels are premultiplied, so the tint's alpha scales the colour channels as well. A
    // channel of 200 with a tint channel of 128 and an alpha of 128 becomes 50.
    const auto scaled = [alpha = tint.alpha()](int channel, int by) { return channel * by * alpha / (255 * 255); };
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    for (QRgb& pixel : std::span(pixels, image.sizeInBytes() / sizeof(QRgb)))
    {
        if (greyed)
            pixel = qRgba(qGray(pixel), qGray(pixel), qGray(pixel), qAlpha(pixel));
        pixel = qRgba(scaled(qRed(pixel), tint.red()), scaled(qGreen(pixel), tint.green()),
                      scaled(qBlue(pixel), tint.blue()), scaled(qAlpha(pixel), 255));
    }
}
}

TextureCache::TextureCache(QQuickWindow& window) : m_window(window), m_recent(RECENT_BYTES)
{
    connect(&window, &QQuickWindow::sceneGraphInvalidated, this, [this] { m_recent.clear(); });
}

QSizeF TextureCache::NaturalSize(const QString& file)
{
    // A new entry is an invalid size, which marks it as not measured yet. The lower bound of 1 by
    // 1 makes even an unreadable file's size valid, so it is not read again.
    QSizeF& size = m_naturalSizes[file];
    if (!size.isValid())
        size = (IsDrawing(file) ? KeepDocument(file).viewBoxF().size() : QImageReader(file).size()).expandedTo({1, 1});
    return size;
}

// A picture's size is asked for just before its first drawing, which reads the same document: it is parsed once.
QSvgRenderer& TextureCache::KeepDocument(const QString& file)
{
    m_lastDocument = {file, Pictures::OpenDrawing(file)};
    return *m_lastDocument.second;
}

std::unique_ptr<QSvgRenderer> TextureCache::TakeDocument(const QString& file)
{
    if (!IsDrawing(file))
        return nullptr;
    // Ownership leaves the cache here, so drawing the same file at another size parses it again.
    if (m_lastDocument.first == file)
        return std::exchange(m_lastDocument, {}).second;
    return Pictures::OpenDrawing(file);
}

std::shared_ptr<QSGTexture> TextureCache::Get(const SpriteLook& look)
{
    // The key holds the rounded size, so looks that differ by less than a step share one texture.
    const QSize size(Pixels(look.size.width() * m_pixelsPerUnit), Pixels(look.size.height() * m_pixelsPerUnit));
    const QString key =
        QString::asprintf("%dx%d %x %d ", size.width(), size.height(), look.tint.rgba(), look.greyed) + look.file;
    if (auto texture = m_inUse.value(key).lock())
        return texture;

    QImage image = Rasterise(look.file, size, TakeDocument(look.file).get());
    Pictures::NoteDrawn(look.file);
    if (look.greyed || look.tint != Qt::white)
        Recolour(image, look.tint, look.greyed);
    std::shared_ptr<QSGTexture> texture(m_window.createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
    m_inUse.removeIf([](const auto& entry) { return entry.value().expired(); });
    m_inUse.insert(key, texture);
    // QCache deletes an entry at once if it costs more than the whole limit; the local pointer
    // still keeps the texture for the caller.
    m_recent.insert(key, new std::shared_ptr(texture), image.sizeInBytes());
    return texture;
}

void TextureCache::SetPixelsPerUnit(qreal pixels)
{
    if (std::exchange(m_pixelsPerUnit, pixels) != pixels)
        Q_EMIT resolutionChanged();
}

void SpriteNode::Show(const SpriteLook& look, const QRectF& area, const QRectF& visible)
{
    if (look.file.isEmpty() || visible.isEmpty())
        return Hide();
    TextureCache& textures = Stage::Current().textures();
    // The old texture is held until the end of the method, because the image node refers to it
    // until setTexture replaces it.
    const auto previous = std::exchange(m_texture, textures.Get(look));
    QSGImageNode* image = m_image ? m_image : textures.CreateImageNode();
    if (m_texture != previous)
        image->setTexture(m_texture.get());

    // Texture pixels per unit of the area. With 104 pixels across 50 units this is 2.08, so a
    // visible part that starts 10 units in reads from pixel 20.8.
    const qreal across = m_texture->textureSize().width() / area.width();
    const qreal down = m_texture->textureSize().height() / area.height();
    image->setFiltering(QSGTexture::Linear);
    image->setRect(visible);
    image->setSourceRect(QTransform::fromScale(across, down).mapRect(visible.translated(-area.topLeft())));
    if (!std::exchange(m_image, image))
        appendChildNode(image);
}

void SpriteNode::Hide()
{
    // The node goes before the texture that it refers to. Both end up null, so the next Show
    // creates a node and gives it its texture.
    delete std::exchange(m_image, nullptr);
    m_texture.reset();
}
}
