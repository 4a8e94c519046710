#include "engine/Engine.h"
#include "engine/storage/TemporaryFolder.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace landslide
{
namespace
{
// On the game's own loop, drawn for real: the action waits until the frame being drawn when it was asked for is on the
// screen, and so runs between frames, never within the one that asked.
TEST(EngineFrameShown, AnActionRunsOnceTheNextFrameIsOnTheScreen)
{
    // As in a window that nobody looks at, but shown, so that its frames are drawn and swapped.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QT_QUICK_BACKEND", "software", 0);
    const TemporaryFolder folder;
    Engine engine({.dataFolder = folder.path()});
    struct Watch : Trackable
    {
        int frames = 0;
        bool inFrame = false;
        int ranAt = -1;
        bool ranInFrame = false;
    } watch;
    constexpr int ASKED_AT = 3;
    engine.betweenFrames.Add(&watch,
                             [&watch]
                             {
                                 if (++watch.frames != ASKED_AT)
                                     return;
                                 watch.inFrame = true;
                                 Engine::AfterNextFrameShown(
                                     [&watch]
                                     {
                                         watch.ranAt = watch.frames;
                                         watch.ranInFrame = watch.inFrame;
                                         Engine::Quit();
                                     });
                                 watch.inFrame = false;
                             });
    engine.LoadScene([] {});
    engine.Run();
    EXPECT_FALSE(watch.ranInFrame);
    EXPECT_GE(watch.ranAt, ASKED_AT);
}
}
}
