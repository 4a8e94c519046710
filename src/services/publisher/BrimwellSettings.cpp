/*
 * Turns the settings into the one JSON text that the native SDK receives when it starts. Fixed
 * options are written first under the SDK's names, then the two free-form maps are added with
 * their prefixes. The text is a snapshot, so a later change to a setting needs a new call.
 */
#include "services/publisher/BrimwellSettings.h"

namespace landslide
{
std::string BrimwellSettings::ToOptionsText() const
{
    Dictionary options{
        {"enabled", Enabled},
        {"domain", ApiDomain},
        {"debug", Debug},
        {"auto_reposition", ButtonCalcScreenCoordinates},
        {"gamehost_panel_pause_app", WindowPausesGamehost},
        {"gamehost_panel_pause_sound", WindowPausesSound},
        {"gamehost_web_enabled", WebEnabled},
        {"show_system_ui", ShowSystemUi},
        {"allow_immersive_mode", AllowImmersiveMode},
        {"keen_product_id", KeenProjectId},
        {"keen_write_key", KeenWriteKey},
        {"auto_analytics_mode", AutoAnalyticsMode},
        {"auto_analytics_filter", AutoAnalyticsFilter},
        {"manage_shared_cache", ManageSharedCache},
        {"swrve_app_id", SwrveAppId},
        {"swrve_api_key", SwrveApiKey},
        {"brim_analytics_id", BrimAnalyticsId},
        {"brim_analytics_key", BrimAnalyticsKey},
        {"defer_analytics", DeferAnalytics},
        {"manage_lifecycle", ManageLifecycle},
        {"adjust.app_token", AdjustAppToken},
        {"adjust.environment", AdjustEnvironment},
        {"persistent_webview", PersistentWebView},
        {"guild_chat", GuildChat},
        {"panel_orientation_override", PanelOrientationOverride},
        {"crashlytics_logging", CrashlyticsLogging},
        {"crashlytics_user_keys", CrashlyticsUserKeys},
        {"supported_panel_events", WriteJson(SupportedPanelEvents)},
        {"default_panel_transition", WriteJson(DefaultPanelTransition)},
        {"gamehost_standalone_enabled", StandaloneEnabled},
        {"custom_player_id", CustomPlayerId},
        {"defer_gdpr_check", DeferGDPRAlert},
        {"test.gdpr_alert", TestGDPRAlert},
        {"delta_env_key", DeltaEnvironmentKey},
        {"delta_collect_url", DeltaCollectUrl},
        {"delta_engage_url", DeltaEngageUrl},
        {"auto_collect_token", AutoCollectDeviceToken},
    };
    // The prefix is added only where it is missing, so "a" and "swrve.a" both end up as "swrve.a",
    // and the later entry wins.
    for (const auto& entry : SwrveConfig)
        options[(entry.key().starts_with("swrve.") ? "" : "swrve.") + std::string(entry.key())] = entry.value();
    // Here the prefix is always added: "install" becomes "adjust.install". An entry called
    // "environment" or "app_token" would replace the fixed option of that name, since this loop
    // runs after it.
    for (const auto& entry : AdjustEventTokenMap)
        options["adjust." + std::string(entry.key())] = entry.value();
    return FormatJson(options);
}
}
