/*
 * Holds the window, the QML engine and the root item, and joins them to the game's input and
 * clock. StartQt comes first, as it creates the application and registers the QML types; a Stage
 * then makes itself known through Current. Window events enter by eventFilter and leave as key
 * names, or as pointer positions in design units. Time enters by AdvanceAnimations, and Fit keeps
 * scale, root size and texture resolution in step with the window.
 */
#include "engine/quick/Stage.h"

#include "engine/input/Input.h"
#include "engine/input/Keyboard.h"
#include "engine/quick/Driver.h"
#include "engine/quick/LayoutItem.h"
#include "engine/quick/Markup.h"
#include "engine/quick/PictureItem.h"
#include "engine/quick/PuppetItem.h"
#include "engine/quick/QuickInternals.h"
#include "engine/quick/TextureCache.h"
#include "engine/quick/Visual.h"
#include "engine/resources/Assets.h"
#include "engine/time/Time.h"

#include <QAnimationDriver>
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>

namespace landslide
{
// Makes the templates' animations follow the engine's clock.
class AnimationClock : public QAnimationDriver
{
public:
    // Installing it makes Qt's animations advance only when the stage says so, not by a timer of
    // Qt's.
    AnimationClock() { install(); }

    // Milliseconds since the start: begun at 2.5 seconds, it gives 250 at 2.75.
    qint64 elapsed() const override { return std::llround((Time::UnscaledTime() - m_startedAt) * 1000); }

private:
    void start() override
    {
        m_startedAt = Time::UnscaledTime();
        QAnimationDriver::start();
    }

    double m_startedAt = 0;
};

namespace
{
constexpr const char* MODULE = "Landslide";
constexpr QSize PORTRAIT(1080, 1920);

// Set while a Stage lives. Current dereferences it unchecked, so neither it nor the QML singleton
// may be used before or after.
Stage* current = nullptr;

QSize DesignSize(ScreenLayout layout)
{
    return layout == ScreenLayout::Web ? PORTRAIT.transposed() : PORTRAIT;
}

void RegisterKit()
{
    qmlRegisterType<Driver>(MODULE, 1, 0, "Driver");
    qmlRegisterType<PictureItem>(MODULE, 1, 0, "Picture");
    qmlRegisterType<PuppetItem>(MODULE, 1, 0, "Puppet");
    qmlRegisterType<LayoutItem>(MODULE, 1, 0, "Arrangement");
    // The theme is part of the module, so it needs another way to the stage.
    for (const char* module : {MODULE, "Landslide.Stage"})
        qmlRegisterSingletonType<Stage>(module, 1, 0, "Stage", [](QQmlEngine*, QJSEngine*) { return current; });

    // Every QML file of the folder becomes a type named after the file, so a new part needs no
    // code here. Only "Theme" is a singleton.
    for (const QFileInfo& file : QDir(Assets::ShippedRoot() / "views/kit").entryInfoList({"*.qml"}))
    {
        const QUrl url = QUrl::fromLocalFile(file.filePath());
        const QByteArray name = file.baseName().toUtf8();
        if (name == "Theme")
            qmlRegisterSingletonType(url, MODULE, 1, 0, name.constData());
        else
            qmlRegisterType(url, MODULE, 1, 0, name.constData());
    }
}

void LogWarnings(const QList<QQmlError>& warnings)
{
    for (const QQmlError& warning : warnings)
        Log::Error("{}", warning.toString().toStdString());
}

QQuickItem* TopmostAt(QQuickItem& item, QPointF point, bool (*test)(const QQuickItem&))
{
    // Tested in the item's own coordinates, so scaling and moving are allowed for. A child may
    // reach beyond its parent and still be hit, unless the parent clips.
    const bool inside = item.contains(item.mapFromScene(point));
    if (!item.isVisible() || !item.isEnabled() || (item.clip() && !inside))
        return nullptr;
    QList<QQuickItem*> children = item.childItems();
    // Stable, because of siblings with equal z the later one is drawn on top; walking backwards
    // then meets the topmost first.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (QQuickItem* hit = TopmostAt(**child, point, test))
            return hit;
    return inside && test(item) ? &item : nullptr;
}

bool IsSolid(const QQuickItem& item)
{
    // Plain containers neither draw nor take buttons, so the search looks past them.
    return item.flags().testFlag(QQuickItem::ItemHasContents) || item.acceptedMouseButtons() != Qt::NoButton;
}

std::string KeyName(const QKeyEvent& event)
{
    switch (event.key())
    {
    case Qt::Key_Escape:
    case Qt::Key_Back:
        return "Escape";
    case Qt::Key_Shift:
        return "Shift";
    case Qt::Key_Control:
        return "Control";
    case Qt::Key_Alt:
        return "Alt";
    default:
        // Other keys go by Qt's text for them, such as "A" or "F5".
        return QKeySequence(event.key()).toString().toStdString();
    }
}
}

Stage::Stage(ScreenLayout layout)
    : m_layout(layout), m_animationClock(std::make_unique<AnimationClock>()), m_qml(std::make_unique<QQmlEngine>()),
      m_window(std::make_unique<QQuickWindow>()), m_textures(std::make_unique<TextureCache>(*m_window)),
      m_root(new QQuickItem(m_window->contentItem()))
{
    current = this;
    // The engine would otherwise own the object behind a singleton and delete it.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    QQmlEngine::setContextForObject(m_root, m_qml->rootContext());
    m_qml->setOutputWarningsToStandardError(false);
    connect(m_qml.get(), &QQmlEngine::warnings, LogWarnings);

    // Scaling from the corner keeps the root's origin on the window's, which FromWindow and
    // ToWindow count on.
    m_root->setTransformOrigin(QQuickItem::TopLeft);
    m_window->setColor(QColor(0x1b2140));
    m_window->installEventFilter(this);
    connect(m_window.get(), &QWindow::widthChanged, this, &Stage::Fit);
    connect(m_window.get(), &QWindow::heightChanged, this, &Stage::Fit);
    Resize(DesignSize(layout) / 2);
}

Stage::~Stage()
{
    // The window goes silent first, since closing it could still call back into a half-destroyed
    // stage. Textures go before the window they were made for, and the engine after the components
    // and items that it runs. Current works until the end, for items that ask for it while they
    // are destroyed.
    m_window->disconnect(this);
    m_window->removeEventFilter(this);
    m_components.clear();
    m_textures.reset();
    m_window.reset();
    m_qml.reset();
    current = nullptr;
}

void Stage::StartQt(bool headless)
{
    if (QCoreApplication::instance())
        return;
    if (headless)
    {
        // Qt reads these variables when the application is created, so they have to be set before
        // it.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    }
    // Items read the game's clock and files while they are drawn, so drawing stays on the main thread.
    qputenv("QSG_RENDER_LOOP", "basic");

    // The application keeps referring to the count and the arguments, so they are static.
    static int argumentCount = 1;
    static char name[] = "landslide";
    static char* arguments[] = {name, nullptr};
    // Never deleted: Qt cannot be shut down from a static destructor.
    new QGuiApplication(argumentCount, arguments);
    RegisterKit();
}

Stage& Stage::Current()
{
    return *current;
}

QQmlComponent& Stage::Compile(const std::string& file)
{
    // Constructs the component only when the file is not in the map yet, so showing a view again
    // costs no second compile.
    return m_components.try_emplace(file, m_qml.get(), QUrl::fromLocalFile(QString::fromStdString(file))).first->second;
}

void Stage::Show()
{
    const QSize design = DesignSize(m_layout);
    m_window->setTitle("Landslide");
    m_window->setIcon(QIcon(QString::fromStdString(Assets::Find("application_icon", AssetKind::Sprite).file)));
    // The smallest captions, some 22 units high, stay about 9 pixels tall, unless the screen itself is smaller.
    const QSize readable = design * 5 / 12;
    m_window->setMinimumSize(
        readable.scaled((m_window->screen()->availableSize() * 0.9).boundedTo(readable), Qt::KeepAspectRatio));
    // At most the design's size and nine tenths of the screen. Portrait on a free area of 1920 by
    // 1080 is bounded to 1080 by 972, and keeping the shape makes it 546 by 972.
    Resize(design.scaled((m_window->screen()->availableSize() * 0.9).boundedTo(design), Qt::KeepAspectRatio));
    m_window->show();
    // Called by hand, as the connection below is made only after the window is shown.
    SetShown(true);
    connect(m_window.get(), &QWindow::visibilityChanged, this, [this](QWindow::Visibility visibility)
            { SetShown(visibility != QWindow::Hidden && visibility != QWindow::Minimized); });
}

void Stage::SetShown(bool shown)
{
    m_shown = shown;
    Q_EMIT shownChanged();
    hiddenChanged(!shown);
}

void Stage::Resize(QSize size)
{
    m_window->resize(size);
    // The content item otherwise waits for the window's resize event, and a layout may be wanted
    // before that.
    m_window->contentItem()->setSize(size);
    Fit();
}

void Stage::SetSpriteDetail(qreal detail)
{
    // Changes only the resolution of the textures, not the size of anything on the stage.
    m_spriteDetail = detail;
    Fit();
}

void Stage::AdvanceAnimations()
{
    // The clock runs only while some QML animation does; the signal below goes out on every call,
    // and puppets live by it.
    if (m_animationClock->isRunning())
        m_animationClock->advance();
    Q_EMIT advanced();
}

void Stage::LayOut()
{
    QuickInternals::LayOut(*m_window);
}

Vector2 Stage::FromWindow(QPointF point) const
{
    // Window points count from the top left with y down, the result from the centre with y up. At
    // scale 0.5 and a root of 1080 by 1920, (270, 240) becomes (540, 480) and then (0, 480).
    // ToWindow is the inverse.
    const QPointF units = point / m_root->scale();
    return {static_cast<float>(units.x() - m_root->width() / 2), static_cast<float>(m_root->height() / 2 - units.y())};
}

QPointF Stage::ToWindow(Vector2 point) const
{
    return QPointF(m_root->width() / 2 + point.x, m_root->height() / 2 - point.y) * m_root->scale();
}

QQuickItem* Stage::ItemAt(QPointF point, bool (*test)(const QQuickItem&)) const
{
    return m_root->contains(m_root->mapFromScene(point)) ? TopmostAt(*m_root, point, test) : nullptr;
}

QString Stage::text(const QString& key) const
{
    // Stands as the answer when no translator is set.
    QString translated = key;
    if (translate)
        Guarded([&] { translated = QString::fromStdString(translate(key.toStdString())); });
    return translated;
}

QString Stage::styled(const QString& markup, int fontSize, const QString& displayFont) const
{
    return MarkupToHtml(markup, fontSize, displayFont);
}

void Stage::raise(QQuickItem* item, const QString& event) const
{
    // An item that belongs to no scene object raises nothing.
    if (SceneObject* object = Visual::ObjectOf(item))
        object->Event(event.toStdString())();
}

bool Stage::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Close)
    {
        // The window never closes by itself: the request is passed on, and the game decides.
        event->ignore();
        closeRequested();
        return true;
    }
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
    {
        const auto& key = static_cast<QKeyEvent&>(*event);
        // Keyboard also gets the repeats of a held key, while Input sees one press and one
        // release.
        if (event->type() == QEvent::KeyPress)
            Keyboard::PressKey(KeyName(key), key.isAutoRepeat());
        if (!key.isAutoRepeat())
            (event->type() == QEvent::KeyPress ? Input::PressKey : Input::ReleaseKey)(KeyName(key));
    }
    else if (event->type() == QEvent::TouchCancel)
        Input::ReleasePointer(Input::PointerPosition());
    else if (event->type() == QEvent::Leave)
        Input::MoveMouse(std::nullopt);
    else if (event->isPointerEvent() && event->type() != QEvent::Wheel)
        ForwardPointer(static_cast<QPointerEvent&>(*event));
    // Keys and pointer events still go on to the items in the window.
    return false;
}

// Only the first finger makes gestures.
void Stage::ForwardPointer(const QPointerEvent& event) const
{
    if (event.points().empty())
        return;
    const QEventPoint& point = event.points().first();
    const Vector2 position = FromWindow(point.scenePosition());
    // A mouse made up from a finger comes from the touch screen.
    const bool mouse = event.pointingDevice()->type() == QInputDevice::DeviceType::Mouse;
    // A touch clears the mouse position, so nothing stays hovered under a finger.
    Input::MoveMouse(mouse ? std::optional(position) : std::nullopt);
    if (event.type() == QEvent::MouseButtonPress || event.type() == QEvent::TouchBegin)
    {
        Keyboard::PointerPressed();
        // The object is looked up at the press only; moves and the release pass just a position.
        Input::PressPointer(position, Visual::ObjectAround(ItemAt(point.scenePosition(), IsSolid)));
    }
    else if (event.type() == QEvent::MouseButtonRelease || event.type() == QEvent::TouchEnd)
        Input::ReleasePointer(position);
    else if (event.type() == QEvent::MouseMove || event.type() == QEvent::TouchUpdate)
        Input::MovePointer(position);
}

// The design's area always fits; the stage grows along the axis that has room to spare.
void Stage::Fit()
{
    const QSizeF design = DesignSize(m_layout);
    // At least 1 by 1, since a scale of 0 would be divided by here and in FromWindow.
    const QSizeF window = m_window->size().expandedTo({1, 1});
    // The tighter axis decides. A portrait design in a window of 1080 by 960 gets min(1, 0.5), and
    // the root becomes 2160 by 1920: full height, with width to spare.
    const qreal scale = std::min(window.width() / design.width(), window.height() / design.height());
    m_root->setScale(scale);
    m_root->setSize(window / scale);
    // Counted in the screen's physical pixels, so pictures stay sharp on dense displays.
    m_textures->SetPixelsPerUnit(scale * m_window->effectiveDevicePixelRatio() * m_spriteDetail);
}
}
