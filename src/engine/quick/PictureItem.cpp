/*
 * Draws one sprite, fitted by mode, tinted, greyed and cut to a fill share. Changes only ask for
 * an update; before the next frame Qt calls updatePaintNode, which works out the rectangles in
 * Area and Filled and hands them to a SpriteNode. The stage's texture cache is used from the
 * constructor on, so a Stage has to exist first.
 */
#include "engine/quick/PictureItem.h"

#include "engine/quick/Stage.h"
#include "engine/quick/TextureCache.h"
#include "engine/resources/Assets.h"

namespace landslide
{
PictureItem::PictureItem()
{
    // Without this flag Qt never calls updatePaintNode, and Stage would let the pointer through
    // the picture.
    setFlag(ItemHasContents);
    setImplicitSize(96, 96);
    connect(this, &PictureItem::lookChanged, this, &QQuickItem::update);
    // What was hidden has not been rasterised.
    connect(this, &QQuickItem::visibleChanged, this, &QQuickItem::update);
    connect(&Stage::Current().textures(), &TextureCache::resolutionChanged, this, &QQuickItem::update);
}

void PictureItem::SetSprite(const QString& sprite)
{
    if (std::exchange(m_sprite, sprite) == sprite)
        return;
    // A leading slash marks a file path; other text is looked up by name. An empty one clears the
    // picture without an error.
    const bool isFile = sprite.isEmpty() || sprite.startsWith('/');
    m_file = isFile ? sprite : QString::fromStdString(Assets::Resolve(sprite.toStdString(), AssetKind::Sprite).file);
    if (m_file.isEmpty() && !isFile)
        Log::Error("There is no sprite named {}.", sprite.toStdString());
    update();
    Q_EMIT spriteChanged();
}

QSGNode* PictureItem::updatePaintNode(QSGNode* previous, UpdatePaintNodeData*)
{
    auto* node = previous ? static_cast<SpriteNode*>(previous) : new SpriteNode;
    if (m_file.isEmpty() || !isVisible())
        node->Hide();
    else
    {
        const QRectF area = Area();
        // The look has the whole picture's size; only the last argument is cut to the item and the
        // fill.
        node->Show({m_file, area.size(), m_tint, m_greyed}, area, Filled(area & boundingRect()));
    }
    return node;
}

void PictureItem::geometryChange(const QRectF& geometry, const QRectF& previous)
{
    QQuickItem::geometryChange(geometry, previous);
    if (geometry.size() != previous.size())
        update();
}

QRectF PictureItem::Area() const
{
    if (m_mode == "stretch")
        return boundingRect();
    const auto mode = m_mode == "crop" ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio;
    // A picture of 200 by 100 in an item of 100 by 100 becomes 100 by 50, or 200 by 100 with
    // "crop".
    QRectF area({}, Stage::Current().textures().NaturalSize(m_file).scaled(size(), mode));
    area.moveCenter(boundingRect().center());
    return area;
}

QRectF PictureItem::Filled(QRectF area) const
{
    // A fill of 0.25 on a width of 200 keeps the left 50.
    const qreal missing = 1 - std::clamp(m_fill, 0.0, 1.0);
    return m_fillsUpward ? area.adjusted(0, area.height() * missing, 0, 0)
                         : area.adjusted(0, 0, -area.width() * missing, 0);
}
}
