/*
 * Declares a QML item whose look properties are plain members sharing one signal that repaints it,
 * while the sprite goes through SetSprite, which has to find its file.
 */
#pragma once

#include <QColor>
#include <QQuickItem>

namespace landslide
{
// The kit's Picture: a sprite, by name or by file.
class PictureItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString widget READ widget CONSTANT)
    Q_PROPERTY(QString sprite MEMBER m_sprite WRITE SetSprite NOTIFY spriteChanged)
    Q_PROPERTY(QString file READ file NOTIFY spriteChanged)
    Q_PROPERTY(QColor color MEMBER m_tint NOTIFY lookChanged)
    Q_PROPERTY(qreal fill MEMBER m_fill NOTIFY lookChanged)
    Q_PROPERTY(bool fillsUpward MEMBER m_fillsUpward NOTIFY lookChanged)
    Q_PROPERTY(QString mode MEMBER m_mode NOTIFY lookChanged)
    Q_PROPERTY(bool greyed MEMBER m_greyed NOTIFY lookChanged)

public:
    PictureItem();

    QString widget() const { return QStringLiteral("Picture"); }
    QString file() const { return m_file; }
    void SetSprite(const QString& sprite);

Q_SIGNALS:
    void spriteChanged();
    void lookChanged();

private:
    QSGNode* updatePaintNode(QSGNode* previous, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& geometry, const QRectF& previous) override;
    QRectF Area() const;
    QRectF Filled(QRectF area) const;

    QString m_sprite;
    // Follows from m_sprite and is set only in SetSprite. While it is empty, nothing is drawn.
    QString m_file;
    QColor m_tint = Qt::white;
    // Held to the range 0 to 1 only when drawn, so a value outside it reads back unchanged.
    qreal m_fill = 1;
    bool m_fillsUpward = false;
    // "stretch" and "crop" are told apart; any other text acts as "fit".
    QString m_mode = QStringLiteral("fit");
    bool m_greyed = false;
};
}
