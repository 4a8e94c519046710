#pragma once

#include <QCache>
#include <QColor>
#include <QObject>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTransformNode>
#include <QSvgRenderer>

#include <memory>

namespace landslide
{
// How one sprite is to look.
struct SpriteLook
{
    QString file;
    // In stage units.
    QSizeF size;
    QColor tint = Qt::white;
    bool greyed = false;
};

// Rasterises sprites at the size that they have on the screen, when they are first drawn.
class TextureCache : public QObject
{
    Q_OBJECT

public:
    explicit TextureCache(QQuickWindow& window);

    QSizeF NaturalSize(const QString& file);
    std::shared_ptr<QSGTexture> Get(const SpriteLook& look);
    QSGImageNode* CreateImageNode() const { return m_window.createImageNode(); }
    void SetPixelsPerUnit(qreal pixels);

Q_SIGNALS:
    void resolutionChanged();

private:
    QSvgRenderer& KeepDocument(const QString& file);
    std::unique_ptr<QSvgRenderer> TakeDocument(const QString& file);

    QQuickWindow& m_window;
    qreal m_pixelsPerUnit = 1;
    QHash<QString, QSizeF> m_naturalSizes;
    std::pair<QString, std::unique_ptr<QSvgRenderer>> m_lastDocument;
    QHash<QString, std::weak_ptr<QSGTexture>> m_inUse;
    // Keeps the latest ones a while longer, for the dialog that opens again and the eye that blinks again.
    QCache<QString, std::shared_ptr<QSGTexture>> m_recent;
};

// Draws one sprite, and keeps its texture alive.
class SpriteNode : public QSGTransformNode
{
public:
    // `visible` is the part of `area` that is drawn.
    void Show(const SpriteLook& look, const QRectF& area, const QRectF& visible);
    void Hide();

private:
    std::shared_ptr<QSGTexture> m_texture;
    QSGImageNode* m_image = nullptr;
};
}
