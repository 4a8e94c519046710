/*
 * Declares a QML item that plays named clips and keeps its playing state in a few members that
 * move together: Begin sets them, Advance and EndPass carry them on, and painting reads only the
 * clip and the phase.
 */
#pragma once

#include "engine/animation/PuppetRig.h"

#include <QQuickItem>

#include <deque>

namespace landslide
{
// The kit's Puppet: a figure of sprites on the shared rig.
class PuppetItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString widget READ widget CONSTANT)
    Q_PROPERTY(QString skin MEMBER m_skinName WRITE SetSkin NOTIFY skinChanged)
    Q_PROPERTY(QString animation READ animation WRITE Loop NOTIFY animationChanged)
    Q_PROPERTY(bool flipped MEMBER m_flipped NOTIFY flippedChanged)
    Q_PROPERTY(qreal timeScale MEMBER m_timeScale)

public:
    PuppetItem();

    QString widget() const { return QStringLiteral("Puppet"); }
    QString animation() const { return m_current.name; }
    void SetSkin(const QString& name);
    // Writing the animation property lands here, so it repeats the clip and drops whatever was
    // queued.
    void Loop(const QString& name) { play(name, true); }

    Q_INVOKABLE void play(const QString& name, bool loop);
    Q_INVOKABLE void queue(const QString& name, bool loop);

Q_SIGNALS:
    void skinChanged();
    void animationChanged();
    void flippedChanged();

private:
    struct Clip
    {
        QString name;
        // Not owned; null when the name is empty or unknown.
        const PuppetAnimation* animation = nullptr;
        bool loop = false;
    };

    static Clip FindClip(const QString& name, bool loop);

    QSGNode* updatePaintNode(QSGNode* previous, UpdatePaintNodeData*) override;
    void Begin(Clip clip);
    void Advance();
    void EndPass();
    bool IsOnScreen() const;
    StringMap<QTransform> PoseBones(const PuppetAnimation& animation, qreal scale) const;
    QString FileOf(const PuppetSlot& slot, const std::string& variant) const;

    QString m_skinName;
    // Keyed by slot, or by slot, dot and variant.
    StringMap<QString> m_files;
    Clip m_current;
    std::deque<Clip> m_queue;
    float m_phase = 0;
    // True only while the current clip has an animation, which Advance relies on when it divides
    // by the duration.
    bool m_playing = false;
    int m_clipsBegun = 0;
    bool m_flipped = false;
    qreal m_timeScale = 1;
};
}
