// The yardstick for the game's launch and memory: an empty Qt Quick window, shown as the game shows its own.
// It says "Ready" on the standard error stream once its first frame is on the screen, and runs until it is ended.

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>

#include <cstdio>
#include <string_view>

int main(int argumentCount, char* arguments[])
{
    if (argumentCount > 1 && std::string_view(arguments[1]) == "--help")
    {
        std::puts(
            "Usage: landslide-empty-window\n\nShows an empty window, says \"Ready\" once it is drawn, and runs until "
            "it is ended.");
        return 0;
    }
    qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication application(argumentCount, arguments);
    QQuickWindow window;
    window.setColor(QColor(0x1b2140));
    window.resize(QSize(1080, 1920).scaled(window.screen()->availableSize() * 0.9, Qt::KeepAspectRatio));
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window, [] { std::fputs("Ready\n", stderr); }, Qt::SingleShotConnection);
    window.show();
    return QGuiApplication::exec();
}
