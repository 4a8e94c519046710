/*
 * Sends log messages to a loopback server and inspects the requests that arrive. The fixture
 * points the logging environment at that server, and Delivered() waits for open connections to
 * finish before reading them, so counts don't depend on timing.
 */
#include "core/diagnostics/LogManager.h"
#include "support/NetworkTest.h"

namespace landslide
{
namespace
{
using testing::AllOf;
using testing::HasSubstr;

class RemoteLogTest : public NetworkTest
{
public:
    // The token and tag become parts of the request path that Delivered() filters by.
    RemoteLogTest() { SetEnvironment("loggly", {{"baseUrl", server.url()}, {"token", "key"}, {"tag", "game"}}); }

    std::vector<LoopbackServer::Request> Delivered()
    {
        AwaitNetwork([] { return LogManager::instance().numConnections == 0; });
        return server.Requests("/inputs/key/tag/game/");
    }
};

TEST_F(RemoteLogTest, AnErrorIsSentWithItsContextAndAWarningIsNot)
{
    Launch();
    ExpectError("Ballots");
    LogManager::instance().AddBreadcrumb("Recount");
    Log::Warning("Drizzle");
    Log::Error("Ballots & pencils=gone");

    const auto sent = Delivered();
    ASSERT_EQ(sent.size(), 1);
    // The body is a form, so an unescaped & or = in the message would split it into false fields.
    EXPECT_THAT(sent[0].body, AllOf(HasSubstr("Message=Ballots%20%26%20pencils%3Dgone&"), HasSubstr("Type=Error"),
                                    HasSubstr("Breadcrumbs=Recount"), HasSubstr("PlayFabId=" + client().playFabId)));
}

TEST_F(RemoteLogTest, AFloodIsThrottledAndThenOwnedUpTo)
{
    Launch();
    for (int i = 0; i < 20; ++i)
        LogManager::instance().SendLog("Again");
    EXPECT_EQ(Delivered().size(), LogManager::MAX_ERROR_LOGS_WITHIN_INTERVAL);

    ExpectError("Error logs are throttled.");
    // Playing past the interval lets the throttle report itself, as the last request.
    Play(LogManager::MAX_ERROR_LOGS_INTERVAL + 1, 0.5);
    EXPECT_THAT(Delivered().back().body, HasSubstr("throttled"));
}
}
}
