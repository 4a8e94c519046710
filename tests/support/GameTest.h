#pragma once

#include "app/Game.h"
#include "support/EngineTest.h"

namespace landslide
{
// The real game, with its local services.
class GameTest : public EngineTest
{
public:
    ~GameTest() override;

    // The engine and the services with an empty scene, so that a test can prepare them. Launch does it when needed.
    void Prepare();
    // Starts the boot and returns at once.
    void BeginLaunch();
    // Boots until the game is ready.
    void Launch();
    // Boots into a game whose guided opening is behind it and whose tutorials keep quiet.
    void LaunchPastOpening();
    void WaitUntilReady();
    // Sells "purse" in the store: 70 Gold for 4.99. Call it before the launch.
    void AddPurse();

    // As closing the window does, with the quit save.
    void Quit();
    // As a crash does.
    void Kill();
    void Relaunch(double secondsAway = 0);

    Game& game() { return *m_game; }
    // The texts that are rising on screen.
    static std::vector<std::string> FlyUps();

    // Unless this is set, a launch drops the tutorials that start with the game, unfinished, before they lock anything.
    bool keepStartingTutorials = false;

private:
    std::unique_ptr<Game> m_game;
};

// A test that runs once in each layout. Suites whose names end in "Screens" make up scripts/screenshots.
//     IN_BOTH_LAYOUTS(ShopScreens);
//     TEST_P(ShopScreens, Catalogue) { ... }
class LayoutTest : public GameTest, public testing::WithParamInterface<ScreenLayout>
{
public:
    LayoutTest() { layout = GetParam(); }

    // Windows of every shape, in pixels: the layout takes any of them.
    static constexpr std::array<std::pair<int, int>, 4> WINDOW_SHAPES{
        {{540, 960}, {960, 540}, {640, 360}, {900, 1600}}};
    // Landscape windows nearer a square than the design, which grow the stage downwards.
    static constexpr std::array<std::pair<int, int>, 2> TALL_LANDSCAPE_WINDOWS{{{1111, 833}, {1000, 1000}}};
};

#define IN_BOTH_LAYOUTS(Suite)                                                                                         \
    using Suite = LayoutTest;                                                                                          \
    INSTANTIATE_IN_BOTH_LAYOUTS(Suite)

// For a fixture of its own that derives from LayoutTest.
#define INSTANTIATE_IN_BOTH_LAYOUTS(Suite)                                                                             \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(ScreenLayout::Mobile, ScreenLayout::Web),                        \
                             [](const auto& info) { return info.param == ScreenLayout::Web ? "Web" : "Mobile"; })
}
