#pragma once

#include <memory>
#include <string>

class QQmlEngine;
class QQuickWindow;

namespace landslide
{
// A window of its own that says what keeps the game from starting, for a player who started it from a menu and sees no
// standard error stream. It needs Qt started, and no stage.
class FaultWindow
{
public:
    explicit FaultWindow(const std::string& message);
    ~FaultWindow();
    FaultWindow(const FaultWindow&) = delete;
    FaultWindow& operator=(const FaultWindow&) = delete;

    // Returns once the player has closed it.
    void Wait();
    bool IsOpen() const;

private:
    std::unique_ptr<QQmlEngine> m_qml;
    std::unique_ptr<QQuickWindow> m_window;
};
}
