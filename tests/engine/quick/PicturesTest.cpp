#include "engine/quick/Pictures.h"
#include "engine/input/Automation.h"
#include "engine/resources/Assets.h"
#include "engine/storage/TemporaryFolder.h"
#include "support/GameTest.h"

namespace landslide
{
namespace
{
using PicturesTest = GameTest;

// A drawing's size is asked for just before its first drawing, which reads the same document: a second parse of each
// would double what a start spends on drawings. One drawn at another size is parsed again.
TEST_F(PicturesTest, AStartParsesADrawingOnlyToDrawIt)
{
    LaunchPastOpening();
    const TemporaryFolder folder;
    ASSERT_TRUE(Automation::SaveScreenshot(folder.path() / "start.png"));
    int drawings = 0;
    for (const Asset& sprite : Assets::All(AssetKind::Sprite))
        if (const int times = Pictures::TimesOpened(sprite.file); times > 0)
        {
            ++drawings;
            EXPECT_LE(times, Pictures::TimesDrawn(sprite.file)) << sprite.file;
        }
    EXPECT_GT(drawings, 10);
}

// A drawing could otherwise show any file of the device that its author named.
TEST_F(PicturesTest, ADrawingThatNamesAFileOutsideItIsNotDrawn)
{
    const std::string outside = (Assets::ShippedRoot() / "sprites/interface/icon_account.svg").string();
    SetContent("sprites/interface/icon_star.svg",
               R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="64" )"
               R"(height="64"><image xlink:href=")" +
                   outside + R"(" width="64" height="64"/></svg>)");
    LaunchPastOpening();
    const TemporaryFolder folder;
    ASSERT_TRUE(Automation::SaveScreenshot(folder.path() / "start.png"));
    EXPECT_GT(CountLogged("icon_star.svg cannot be drawn: it draws " + outside + ", a file outside it"), 0);
}

// A drawing held within one is read by the drawing's reader with none of these checks, and drew a file of the
// player's: it is not drawn, at any depth.
TEST_F(PicturesTest, ADrawingHeldWithinADrawingIsNotDrawn)
{
    // A drawing that draws /etc/hostname.
    const std::string held =
        "PHN2ZyB4bWxucz0iaHR0cDovL3d3dy53My5vcmcvMjAwMC9zdmciIHhtbG5zOnhsaW5rPSJodHRwOi8vd3d3LnczLm9yZy8xOTk5L3hsaW5rIi"
        "B3aWR0aD0iMTAiIGhlaWdodD0iMTAiPjxpbWFnZSB4bGluazpocmVmPSIvZXRjL2hvc3RuYW1lIiB3aWR0aD0iMTAiIGhlaWdodD0iMTAiLz48"
        "L3N2Zz4=";
    SetContent("sprites/interface/icon_star.svg",
               R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="64" )"
               R"(height="64"><image xlink:href="data:image/png;base64,)" +
                   held + R"(" width="64" height="64"/></svg>)");
    LaunchPastOpening();
    const TemporaryFolder folder;
    ASSERT_TRUE(Automation::SaveScreenshot(folder.path() / "start.png"));
    EXPECT_GT(CountLogged("icon_star.svg cannot be drawn: it holds a drawing within it"), 0);
}
}
}
