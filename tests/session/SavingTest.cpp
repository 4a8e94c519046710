#include "session/SessionManager.h"
#include "session/user/UserManager.h"
#include "support/GameTest.h"

namespace landslide
{
using SavingTest = GameTest;
TEST_F(SavingTest, AGuestFindsTheCampaignAsItWasLeft)
{
    Launch();
    UserManager::instance().SetCounter("pies", 7);
    Relaunch();
    EXPECT_EQ(UserManager::instance().GetCounter("pies"), 7);
}
}
