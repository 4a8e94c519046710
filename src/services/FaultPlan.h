#pragma once

#include "engine/base/OrderedMap.h"
#include "services/Courier.h"

#include <limits>
#include <optional>

namespace landslide
{
// For a service whose failures are all alike.
struct EmptyFault
{
};

// Lets a test make a local service's calls, by name, fail, stall, answer late or lose their replies.
template<class Error>
class FaultPlan
{
public:
    static constexpr int ALWAYS = std::numeric_limits<int>::max();
    // How long a caller waits for a reply that is lost.
    static constexpr double TIMEOUT_SECONDS = 30;

    // What befalls one call.
    struct Fault
    {
        std::optional<Error> error;
        double delay = 0;
        bool losesReply = false;
    };

    void Fail(std::string_view call, Error error, int times = 1) { Plan(call, {.error = error}, times); }
    void Delay(std::string_view call, double seconds, int times = 1) { Plan(call, {.delay = seconds}, times); }
    // The call takes effect, but its caller only sees the connection time out.
    void LoseReply(std::string_view call, int times = 1)
    {
        Plan(call, {.delay = TIMEOUT_SECONDS, .losesReply = true}, times);
    }
    void Recover(std::string_view call) { m_calls[call].faults.clear(); }

    // Such calls neither take effect nor answer until they are released.
    void Stall(std::string_view call) { m_calls[call].stalled = true; }

    void Release(std::string_view call)
    {
        m_calls[call].stalled = false;
        for (const auto& held : std::exchange(m_calls[call].held, {}))
            held();
    }

    int CountCalls(std::string_view call) const { return m_calls.contains(call) ? m_calls.at(call).count : 0; }

    // For the service: runs the call, now or on its release, with the fault that is due.
    void Admit(std::string_view call, std::function<void(const Fault&)> run)
    {
        Calls& calls = m_calls[call];
        ++calls.count;
        const auto go = [run = std::move(run), fault = TakeFault(calls)] { run(fault); };
        calls.stalled ? calls.held.push_back(go) : go();
    }

private:
    struct Calls
    {
        std::deque<std::pair<Fault, int>> faults;
        std::vector<std::function<void()>> held;
        bool stalled = false;
        int count = 0;
    };

    void Plan(std::string_view call, Fault fault, int times) { m_calls[call].faults.emplace_back(fault, times); }

    static Fault TakeFault(Calls& calls)
    {
        if (calls.faults.empty())
            return {};
        const Fault fault = calls.faults.front().first;
        if (--calls.faults.front().second <= 0)
            calls.faults.pop_front();
        return fault;
    }

    StringMap<Calls> m_calls;
};
}
