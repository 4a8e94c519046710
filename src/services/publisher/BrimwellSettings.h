/*
 * Holds the game's choices as plain values with defaults, which ToOptionsText turns into the one
 * text that the native SDK takes.
 */
#pragma once

#include "engine/json/Json.h"

namespace landslide
{
// What the game tells the SDK before it starts it.
struct BrimwellSettings
{
    bool Enabled = true;
    // A game that sets nothing starts with this local domain and with Debug on, so a release build
    // has to set both.
    std::string ApiDomain = "localhost";
    bool Debug = true;
    bool ButtonCalcScreenCoordinates = true;
    bool WindowPausesGamehost = true;
    bool WindowPausesSound = false;
    bool WebEnabled = false;
    bool ShowSystemUi = false;
    bool AllowImmersiveMode = true;
    std::string KeenProjectId;
    std::string KeenWriteKey;
    std::string AutoAnalyticsMode = "ENABLE_ALL";
    std::string AutoAnalyticsFilter;
    bool ManageSharedCache = true;
    int SwrveAppId = 0;
    std::string SwrveApiKey;
    std::string BrimAnalyticsId;
    std::string BrimAnalyticsKey;
    bool DeferAnalytics = false;
    bool ManageLifecycle = true;
    std::string AdjustAppToken;
    std::string AdjustEnvironment;
    bool PersistentWebView = true;
    bool GuildChat = false;
    std::string PanelOrientationOverride;
    bool CrashlyticsLogging = false;
    bool CrashlyticsUserKeys = false;
    // Left unset, the list differs from one that is set but empty, and the same holds for the
    // transition below.
    std::optional<std::vector<std::string>> SupportedPanelEvents;
    std::optional<std::string> DefaultPanelTransition;
    bool StandaloneEnabled = false;
    std::string CustomPlayerId;
    bool DeferGDPRAlert = false;
    bool TestGDPRAlert = false;
    // ClientAnalytics::Start hands this key and the two URLs below to the analytics service, so
    // they must be filled in before it runs.
    std::string DeltaEnvironmentKey;
    std::string DeltaCollectUrl;
    std::string DeltaEngageUrl;
    bool AutoCollectDeviceToken = true;
    Dictionary SwrveConfig;
    Dictionary AdjustEventTokenMap;

    // As the native SDK takes them. The text holds keys: never log it.
    std::string ToOptionsText() const;
};
}
