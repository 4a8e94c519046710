// The yardstick for the game's launch and memory: an empty Qt Quick window, shown as the game shows its own.
// It says "Ready" on the standard error stream once its first frame is on the screen, and runs until it is ended.
// With --drawing it also draws a text, a rounded rectangle and a picture, since Qt Quick sets up its text, shape and
// texture machinery only for the first of each that it draws, and every window with anything on it pays for that.

#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>

namespace
{
class Picture : public QQuickImageProvider
{
public:
    Picture() : QQuickImageProvider(QQuickImageProvider::Image) {}

    QImage requestImage(const QString&, QSize* size, const QSize&) override
    {
        QImage picture(256, 256, QImage::Format_ARGB32_Premultiplied);
        picture.fill(QColor(0xe8b84a));
        *size = picture.size();
        return picture;
    }
};

constexpr char ONE_OF_EACH[] = R"(import QtQuick
    Item {
        Rectangle { x: 40; y: 40; width: 400; height: 160; radius: 32; color: "#f4f1e8" }
        Text { x: 40; y: 240; text: "Landslide"; font.pixelSize: 64; color: "white" }
        Image { x: 40; y: 360; source: "image://yardstick/picture" }
    })";

std::unique_ptr<QQuickItem> DrawOneOfEach(QQmlEngine& engine, QQuickWindow& window)
{
    engine.addImageProvider("yardstick", new Picture);
    QQmlComponent component(&engine);
    component.setData(ONE_OF_EACH, {});
    auto* content = qobject_cast<QQuickItem*>(component.create());
    if (!content)
    {
        std::fputs(qPrintable(component.errorString()), stderr);
        return nullptr;
    }
    content->setParentItem(window.contentItem());
    return std::unique_ptr<QQuickItem>(content);
}
}

int main(int argumentCount, char* arguments[])
{
    const std::string_view option = argumentCount > 1 ? arguments[1] : "";
    if (option == "--help")
    {
        std::puts(
            "Usage: landslide-empty-window [--drawing]\n\nShows an empty window, says \"Ready\" once it is drawn, and "
            "runs until it is ended.\n\n  --drawing  draws a text, a rounded rectangle and a picture in it");
        return 0;
    }
    qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication application(argumentCount, arguments);
    QQuickWindow window;
    window.setColor(QColor(0x1b2140));
    window.resize(QSize(1080, 1920).scaled(window.screen()->availableSize() * 0.9, Qt::KeepAspectRatio));
    // Only when asked, since the engine alone weighs on the empty window.
    std::optional<QQmlEngine> engine;
    std::unique_ptr<QQuickItem> content;
    // A window that failed to draw would pass for the empty one.
    if (option == "--drawing" && !(content = DrawOneOfEach(engine.emplace(), window)))
        return 1;
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window, [] { std::fputs("Ready\n", stderr); }, Qt::SingleShotConnection);
    window.show();
    return QGuiApplication::exec();
}
