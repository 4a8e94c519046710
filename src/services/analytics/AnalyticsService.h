#pragma once

#include "engine/base/Signal.h"
#include "engine/json/Json.h"
#include "services/Service.h"

namespace landslide
{
// The analytics and engagement service: it takes events, and may answer one with game parameters or a message.
class AnalyticsService : public Service<AnalyticsService>
{
public:
    struct Configuration
    {
        std::string environmentKey;
        std::string collectUrl;
        std::string engageUrl;
    };

    // The id, the type and the value of the button that the player pressed in a message.
    using ButtonListener = Callback<const std::string&, const std::string&, const std::string&>;

    struct Handlers
    {
        Callback<const Dictionary&> onGameParameters;
        ButtonListener onMessageButton;
    };

    virtual void Start(const Configuration& configuration) = 0;
    virtual bool HasStarted() const = 0;
    virtual void RegisterForPushNotifications() = 0;
    virtual void RecordEvent(const std::string& name, const Dictionary& parameters, const Handlers& handlers) = 0;

    Signal<> sessionConfigured;
};
}
