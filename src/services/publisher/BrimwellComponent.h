#pragma once

#include "engine/json/Json.h"
#include "engine/scene/Component.h"

namespace landslide
{
namespace Brimwell
{
// The ids and keys of one deployment.
struct Deployment
{
    std::string analyticsId;
    std::string analyticsKey;
    std::string environmentKey;
    std::string collectUrl;
    std::string engageUrl;
};

// Starts the SDK from a scene and turns its events into signals, for a program that has no manager of its own.
class BrimwellManager : public Component
{
public:
    static inline Signal<> eventInitializing;
    static inline Signal<> eventReady;
    static inline Signal<> eventUserChanged;
    static inline Signal<> eventGameAuthChanged;
    static inline Signal<> eventLoginComplete;
    static inline Signal<> eventOpenPanel;
    static inline Signal<> eventClosePanel;
    static inline Signal<> eventUserInventory;
    static inline Signal<> eventServiceUnavailable;
    static inline Signal<> eventSwrveResourceUpdate;
    static inline Signal<> eventNotificationCountUpdate;
    // Every other event, with its JSON.
    static inline Signal<const std::string&, const std::string&> eventPanelMessage;

    // A release candidate talks to the live deployment.
    bool rcBuild = false;
    std::int64_t brimwellGameID = 0;
    std::string brimwellAPIKey;
    Deployment live;
    Deployment test;
    std::string adjustAppToken;
    // Under "install", "session" and "sale".
    Dictionary adjustEventTokens;
    bool debugLogging = false;
    bool webAPIEnabled = false;
    bool standaloneAPIEnabled = false;
    bool guildChatEnabled = false;

private:
    void OnEnable() override;

    void ApplySettings() const;
    void HandleBrimwellEvent(const std::string& name, const std::string& json) const;
};
}
}
