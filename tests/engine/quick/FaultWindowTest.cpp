/*
 * Opens the startup fault window with a reason, reads its texts back and taps its button, after
 * which the window must report itself closed.
 */
#include "engine/quick/FaultWindow.h"
#include "support/EngineTest.h"
#include "support/quick/FaultWindowProbe.h"

namespace landslide
{
namespace
{
using FaultWindowTest = EngineTest;

TEST_F(FaultWindowTest, SaysWhyTheGameCannotStartUntilThePlayerClosesIt)
{
    StartEngine();
    FaultWindow window("cannot open /home/player/.local/share/landslide: Permission denied");
    EXPECT_TRUE(window.IsOpen());
    // The reason goes in with a small first letter and is shown with a capital one.
    EXPECT_EQ(FaultWindowProbe::Texts(),
              "Landslide cannot start\nCannot open /home/player/.local/share/landslide: Permission denied\nOK\n");
    if (const char* folder = std::getenv("LANDSLIDE_SCREENSHOTS"))
        EXPECT_TRUE(FaultWindowProbe::SaveScreenshot(std::filesystem::path(folder) / "startup-fault.png"));
    FaultWindowProbe::TapButton();
    EXPECT_FALSE(window.IsOpen());
    window.Wait();
}
}
}
