#pragma once

#include "services/BoundedLog.h"
#include "services/FaultPlan.h"
#include "services/analytics/AnalyticsService.h"

namespace landslide
{
// Keeps the events in a file; nothing leaves the device. The fault plan knows "Start", and each event by its name.
class LocalAnalytics : public AnalyticsService
{
public:
    // The only event that is always answered.
    static constexpr std::string_view INITIALIZATION_EVENT = "brimInitialization";

    explicit LocalAnalytics(const std::filesystem::path& dataFolder) : events(dataFolder / "logs" / "analytics.jsonl")
    {
    }

    void Start(const Configuration& configuration) override;
    bool HasStarted() const override { return m_started; }
    // Nobody could push to this device.
    void RegisterForPushNotifications() override {}
    void RecordEvent(const std::string& name, const Dictionary& parameters, const Handlers& handlers) override;

    // The answers, by the name of the event that asks.
    StringMap<Dictionary> gameParameters{{std::string(INITIALIZATION_EVENT), Dictionary()}};
    FaultPlan<EmptyFault> faults;
    BoundedLog events;

private:
    void Answer(std::string_view call, std::function<void()> answer);

    Courier m_courier;
    bool m_started = false;
};
}
