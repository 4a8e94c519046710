#include "bot/BotRun.h"
#include "core/time/TimeManager.h"
#include "support/GameTest.h"

namespace landslide
{
namespace
{
class BotTest : public GameTest
{
public:
    BotReport PlayADay()
    {
        BotRun run;
        BeginLaunch();
        return run.Play({.profileName = "casual",
                         .daysToRun = 1,
                         .autoRetire = true,
                         .candidateAlignment = MrBotSettings::CandidateAlignment::City});
    }
};

TEST_F(BotTest, ItsFirstDayBringsElectionsAndARetirement)
{
    const BotReport report = PlayADay();
    EXPECT_GE(report.level, 10);
    EXPECT_GE(report.retirements, 1);
    ASSERT_EQ(report.runLevels.size(), 1);
    EXPECT_EQ(report.runLevels[0].size(), report.retirements);
    EXPECT_EQ(report.daysWithoutUpgrades, 0);
    EXPECT_EQ(report.errors, 0);
    // The day went by on the game's calendar too, up to the last warp.
    EXPECT_NEAR(ServerTime(), TimeUtil::GetDeviceTime(), 5);
    EXPECT_GE(ServerTime(), static_cast<std::int64_t>(START_DATE) + 86400);
}
}
}
