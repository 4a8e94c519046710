#pragma once

#include "support/LoopbackServer.h"
#include "support/SessionTest.h"

namespace landslide
{
// The game beside a real server.
class NetworkTest : public SessionTest
{
public:
    void SetEnvironment(std::string_view key, const Json& value)
    {
        EditContent("data/config/environment.json", [&](Json& settings) { settings.as_object()[key] = value; });
    }

    // The network keeps real time, which frames on the manual clock would outrun.
    bool AwaitNetwork(const std::function<bool()>& condition)
    {
        const auto paced = [&]
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return condition();
        };
        return PlayUntil(paced, 600);
    }

    TemporaryFolder workshop;
    std::filesystem::path site = workshop.path() / "site";
    LoopbackServer server{site};
};
}
