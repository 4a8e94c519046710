/*
 * Runs the game: one engine owns the stage and the scene, and a Qt timer or Step drives frames
 * through them. The constructor sets up process-wide services before it builds the state, and
 * static methods such as Quit reach that state through the current pointer. After its frames, each
 * timer tick asks HasQuit whether to leave the loop. The first Quit only notifies the scene and
 * sets a deadline, so frames go on while tasks finish. Drawing is separate: two window signals
 * move waiting actions from awaitingFrame to awaitingSwap and then run them.
 */
#include "engine/Engine.h"

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/input/Keyboard.h"
#include "engine/quick/Stage.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "engine/tasks/Workers.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>

#include <csignal>

namespace landslide
{
namespace
{
constexpr double QUIT_PATIENCE_SECONDS = 5;
// Gives a frame every 1000 / 4 = 250 milliseconds while paused.
constexpr int HIDDEN_FRAME_RATE = 4;
// While loading, frames run back to back for this long before the window is drawn.
constexpr double LOADING_BURST_SECONDS = 0.03;

Engine* current = nullptr;
// Written by the signal handler, which may do little more than set a flag of this type; the timer
// tick acts on it.
volatile std::sig_atomic_t interrupted = 0;

void SetUpProcess(const EngineOptions& options)
{
    // Comes first, since the stage and its window, built later by the constructor, need Qt
    // running.
    Stage::StartQt(options.manualClockStart.has_value());
    options.manualClockStart ? Time::UseManualClock(*options.manualClockStart, options.manualBoot)
                             : Time::UseSystemClock();
    options.seed ? Random::Seed(*options.seed) : Random::SeedFromSystem();
    Input::Reset();
    Keyboard::Reset();
    Preferences::Open(options.dataFolder / "preferences.json");

    std::vector roots = options.contentOverlays;
    // The shipped content goes in front of the overlays, whose files are to hide it. The list is a
    // copy, so the options keep only the overlays.
    roots.insert(roots.begin(), Assets::ShippedRoot());
    Assets::SetRoots(std::move(roots));
    Assets::SetResolver(nullptr);
}
}

struct Engine::State
{
    // The stage reads the layout from the member, as the parameter has been moved from by then.
    // This relies on options being declared before stage.
    explicit State(EngineOptions given) : options(std::move(given)), stage(options.layout) {}

    int FrameMilliseconds() const
    {
        // A display that reports less than 30 Hz counts as 30, which also keeps the division below
        // away from zero. With a 60 Hz display and a target of 30 the interval is 1000 / 30 = 33
        // milliseconds.
        const int display = std::max(30, qRound(stage.window().screen()->refreshRate()));
        const int rate = Time::TargetFrameRate() > 0 ? std::min(Time::TargetFrameRate(), display) : display;
        // Loading, and a quit that nothing holds, run at 1 millisecond to be over soon. While a
        // task holds the quit, the player still sees the game, so the normal rate stays.
        return Time::IsLoading() || (quitDeadline && !HoldsQuit()) ? 1 : 1000 / (paused ? HIDDEN_FRAME_RATE : rate);
    }

    bool HoldsQuit() const { return std::ranges::any_of(quitHolds, &TaskHandle::IsRunning); }

    EngineOptions options;
    Stage stage;
    std::unique_ptr<Scene> scene = std::make_unique<Scene>();
    bool paused = false;
    std::optional<double> quitDeadline;
    std::vector<TaskHandle> quitTasks;
    std::vector<TaskHandle> quitHolds;
    // Those asked for before the frame being drawn began wait for its swap; the others for the next frame's.
    std::vector<std::function<void()>> awaitingFrame;
    std::vector<std::function<void()>> awaitingSwap;
};

Engine::Engine(EngineOptions options)
{
    current = this;
    SetUpProcess(options);
    m_state = std::make_unique<State>(std::move(options));
    m_state->stage.closeRequested.Add(&Engine::Quit);
    m_state->stage.hiddenChanged.Add([](bool hidden) { Current().SetPaused(hidden); });
    QQuickWindow& window = m_state->stage.window();
    QObject::connect(&window, &QQuickWindow::afterAnimating,
                     [this]
                     {
                         beforeDrawn();
                         // Moving the waiting actions here ties them to the frame now being drawn.
                         // One added later stays in awaitingFrame, so this frame's swap does not
                         // run it too early.
                         std::ranges::move(m_state->awaitingFrame, std::back_inserter(m_state->awaitingSwap));
                         m_state->awaitingFrame.clear();
                     });
    // The swap may be told from the render thread; the actions run on this one.
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [this]
        {
            // The list is emptied before the actions run, so each runs once and nothing they set
            // off can alter the list being walked.
            for (const auto& action : std::exchange(m_state->awaitingSwap, {}))
                action();
        },
        Qt::QueuedConnection);
}

Engine::~Engine()
{
    // The scene goes first, while the stage, the workers and Current() are still there for its
    // components. The stage goes with the state, after the workers have been shut down.
    m_state->scene.reset();
    Mixer::Shutdown();
    Workers::Shutdown();
    m_state.reset();
    current = nullptr;
}

Engine& Engine::Current()
{
    if (!current)
        throw std::logic_error("The engine is not running.");
    return *current;
}

const EngineOptions& Engine::Options()
{
    return Current().m_state->options;
}

Vector2 Engine::StageSize()
{
    const QQuickItem& root = Stage::Current().root();
    return {static_cast<float>(root.width()), static_cast<float>(root.height())};
}

void Engine::SetTranslator(std::function<std::string(std::string_view)> translate)
{
    Stage::Current().translate = std::move(translate);
}

void Engine::Render()
{
    if (QQuickWindow& window = Stage::Current().window(); window.isExposed())
        window.grabWindow();
}

void Engine::AfterNextFrameShown(std::function<void()> action)
{
    State& state = *Current().m_state;
    QQuickWindow& window = state.stage.window();
    // Without a frame to come, the action would never run, so it runs before this call returns.
    if (state.options.manualClockStart || !window.isExposed())
        return action();
    state.awaitingFrame.push_back(std::move(action));
    // A still scene draws no frame, and the action would wait for the next change on the screen.
    window.update();
}

void Engine::Quit()
{
    State& state = *Current().m_state;
    // Asked for again while a task holds it, the player has chosen to go without waiting.
    if (state.quitDeadline)
        return state.quitHolds.clear();
    state.quitDeadline = Time::RealTime() + QUIT_PATIENCE_SECONDS;
    state.scene->NotifyQuit();
}

void Engine::FinishBeforeQuit(TaskHandle task)
{
    Current().m_state->quitTasks.push_back(std::move(task));
}

void Engine::HoldQuitFor(TaskHandle task)
{
    Current().m_state->quitHolds.push_back(std::move(task));
}

void Engine::LoadScene(std::function<void()> build)
{
    m_state->scene->Load(std::move(build));
}

void Engine::Run()
{
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { interrupted = 1; });

    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.callOnTimeout(
        [&]
        {
            // The flag stays set, so Quit is called on every later tick too; those calls keep the
            // first deadline and only clear the holds.
            if (interrupted)
                Quit();
            const double burstEnd = Time::RealTime() + LOADING_BURST_SECONDS;
            // At least one frame runs per tick. While loading, more follow until the burst is
            // over, and then Qt gets its turn to draw and handle events.
            do
                RunFrame();
            while (Time::IsLoading() && Time::RealTime() < burstEnd);

            if (HasQuit())
                QCoreApplication::exit();
            else if (timer.interval() != m_state->FrameMilliseconds())
                timer.start(m_state->FrameMilliseconds());
        });
    timer.start(0);
    m_state->stage.Show();
    QGuiApplication::exec();
}

void Engine::Step(double seconds)
{
    Time::AdvanceManualClock(seconds);
    RunFrame();
    QCoreApplication::processEvents();
    // Outside a running event loop, processEvents leaves deleteLater requests pending, so they are
    // sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Engine::SetPaused(bool paused)
{
    // Returns when the state is unchanged, so the mixer and the scene hear of each change once.
    if (std::exchange(m_state->paused, paused) == paused)
        return;
    Mixer::SetPaused(paused);
    m_state->scene->NotifyPause(paused);
}

// With Quit called at 100 seconds and a save still running, this turns true when the save ends, or
// at 105 seconds if it has not. A running hold keeps it false even after that. A signal overrides
// the holds but not the wait for the quit tasks.
bool Engine::HasQuit() const
{
    // A signal asks the process to end, with nobody there to answer.
    return m_state->quitDeadline && (interrupted || !m_state->HoldsQuit()) &&
           (Time::RealTime() >= *m_state->quitDeadline ||
            std::ranges::none_of(m_state->quitTasks, &TaskHandle::IsRunning));
}

// A paused game is not updated, but its replies and tasks go on, so that the save that the pause began is written.
void Engine::RunFrame()
{
    Scene& scene = *m_state->scene;
    // Read once, so that a pause that begins during the frame does not skip LateUpdate after
    // Update has run.
    const bool paused = m_state->paused;
    Time::BeginFrame(paused);
    Workers::RunPosted();
    betweenFrames();
    Input::BeginFrame();
    if (!paused)
        scene.Update();
    Tasks::ResumeDue();
    if (!paused)
    {
        m_state->stage.AdvanceAnimations();
        scene.LateUpdate();
    }
    // Layout follows everything that may move widgets in the update steps, and tasks waiting for
    // the end of the frame resume with it done.
    m_state->stage.LayOut();
    Keyboard::Update();
    Tasks::ResumeAtEndOfFrame();
    scene.EndFrame();
    Input::EndFrame();
}
}
