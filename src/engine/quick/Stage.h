#pragma once

#include "engine/Engine.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <map>

namespace landslide
{
class AnimationClock;
class TextureCache;

// The window, scaled so that templates are written in stage units. Templates know it as `Stage`.
class Stage : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool landscape READ IsLandscape CONSTANT)
    Q_PROPERTY(bool shown MEMBER m_shown NOTIFY shownChanged)

public:
    explicit Stage(ScreenLayout layout);
    ~Stage() override;

    // Connects to the display, once for the process; a headless one draws only into memory.
    static void StartQt(bool headless);
    static Stage& Current();

    QQuickWindow& window() const { return *m_window; }
    QQuickItem& root() const { return *m_root; }
    TextureCache& textures() const { return *m_textures; }
    bool IsLandscape() const { return m_layout == ScreenLayout::Web; }

    QQmlComponent& Compile(const std::string& file);
    void Show();
    void Resize(QSize size);
    void SetSpriteDetail(qreal detail);
    void AdvanceAnimations();
    void LayOut();

    Vector2 FromWindow(QPointF point) const;
    QPointF ToWindow(Vector2 point) const;

    // The topmost item at a point of the window that passes the test.
    QQuickItem* ItemAt(QPointF point, bool (*test)(const QQuickItem&)) const;

    Q_INVOKABLE QString text(const QString& key) const;
    Q_INVOKABLE QString styled(const QString& markup, int fontSize, const QString& displayFont) const;
    Q_INVOKABLE void raise(QQuickItem* item, const QString& event) const;

    std::function<std::string(std::string_view)> translate;
    Signal<> closeRequested;
    Signal<bool> hiddenChanged;

Q_SIGNALS:
    // Once a frame, for the items that animate themselves.
    void advanced();
    void shownChanged();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void ForwardPointer(const QPointerEvent& event) const;
    void Fit();
    void SetShown(bool shown);

    ScreenLayout m_layout;
    // Somebody can see the window: what is only decoration need not exist otherwise.
    bool m_shown = false;
    qreal m_spriteDetail = 1;
    std::unique_ptr<AnimationClock> m_animationClock;
    std::unique_ptr<QQmlEngine> m_qml;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<TextureCache> m_textures;
    QQuickItem* m_root;
    std::map<std::string, QQmlComponent> m_components;
};
}
