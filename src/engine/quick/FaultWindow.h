#pragma once

#include <filesystem>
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
    // Its texts, one a line.
    std::string Texts() const;
    // A press and a release where its button is drawn, as a player's pointer makes them.
    void TapButton();
    bool SaveScreenshot(const std::filesystem::path& file) const;

private:
    std::unique_ptr<QQmlEngine> m_qml;
    std::unique_ptr<QQuickWindow> m_window;
};
}
