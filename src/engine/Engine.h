#pragma once

#include "engine/base/Math.h"
#include "engine/base/Signal.h"
#include "engine/tasks/Task.h"
#include "engine/time/Time.h"

#include <filesystem>
#include <optional>

namespace landslide
{
enum class ScreenLayout
{
    // Portrait, at least 1080 by 1920 stage units.
    Mobile,
    // Landscape, at least 1920 by 1080.
    Web,
};

struct EngineOptions
{
    ScreenLayout layout = ScreenLayout::Mobile;
    std::filesystem::path dataFolder = {};
    // Folders whose files hide the shipped content.
    std::vector<std::filesystem::path> contentOverlays = {};
    // With a start date the clock stands still, and frames come only from Step.
    std::optional<double> manualClockStart = {};
    // The machine's start that the manual clock runs in: none by default.
    Time::Boot manualBoot = {};
    std::optional<std::uint64_t> seed = {};
};

// The window, the scene and the main loop. There is one at a time.
class Engine
{
public:
    explicit Engine(EngineOptions options);
    ~Engine();

    static Engine& Current();
    static const EngineOptions& Options();

    // In stage units.
    static Vector2 StageSize();

    // Gives the labels of view templates the texts of their keys.
    static void SetTranslator(std::function<std::string(std::string_view key)> translate);

    // Draws the window now.
    static void Render();

    // Runs the action once the next frame drawn after this call is on the screen; at once where none is drawn: on the
    // manual clock or in a hidden window.
    static void AfterNextFrameShown(std::function<void()> action);

    // Tells the components, lets the tasks given to FinishBeforeQuit end, for a bounded time, and leaves the loop.
    static void Quit();
    static void FinishBeforeQuit(TaskHandle task);
    // A task that waits for the player, as an alert does, holds the quit for as long as it runs, past that time,
    // unless the quit came from a signal or is asked for again.
    static void HoldQuitFor(TaskHandle task);

    void LoadScene(std::function<void()> build);

    // Shows the window and runs frames until the game quits.
    void Run();

    // Runs one frame of that length on the manual clock.
    void Step(double seconds);
    void SetPaused(bool paused);
    bool HasQuit() const;

    // Raised before a frame's components run: the moment for services to deliver their replies.
    Signal<> betweenFrames;
    // Raised as the window is about to be drawn, after its layout and whatever the player's input moved since the
    // last frame.
    Signal<> beforeDrawn;

private:
    struct State;

    void RunFrame();

    std::unique_ptr<State> m_state;
};
}
