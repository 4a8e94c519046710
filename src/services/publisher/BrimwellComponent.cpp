/*
 * Starts the SDK when the component is enabled and translates its named events into static
 * signals. The inspector-style fields are copied into the shared settings first, since Initialize
 * reads them. If an instance already exists, nothing is changed and no listener is set.
 */
#include "services/publisher/BrimwellComponent.h"

#include "services/publisher/BrimwellAPI.h"

namespace landslide
{
void Brimwell::BrimwellManager::OnEnable()
{
    Log::Info("BrimwellManager.InitializeBrimwell");
    if (BrimwellAPI::GetAPI())
        return Log::Info("BrimwellAPI already initialized");
    ApplySettings();
    BrimwellAPI& api = BrimwellAPI::Initialize(brimwellGameID, brimwellAPIKey);
    // Raised before the listener is registered, so it comes ahead of any event delivered through
    // that listener.
    eventInitializing();
    api.SetEventBundleListener(object(), {this, &BrimwellManager::HandleBrimwellEvent});
}

void Brimwell::BrimwellManager::ApplySettings() const
{
    // The one flag picks the ids and the Adjust environment below, which keeps the two in step.
    const Deployment& deployment = rcBuild ? live : test;
    BrimwellSettings& settings = BrimwellAPI::Settings;
    settings.WebEnabled = webAPIEnabled;
    settings.StandaloneEnabled = standaloneAPIEnabled;
    settings.Debug = debugLogging;
    settings.GuildChat = guildChatEnabled;
    settings.AdjustEnvironment = rcBuild ? "production" : "sandbox";
    settings.AdjustAppToken = adjustAppToken;
    settings.AdjustEventTokenMap = adjustEventTokens;
    settings.BrimAnalyticsId = deployment.analyticsId;
    settings.BrimAnalyticsKey = deployment.analyticsKey;
    settings.DeltaEnvironmentKey = deployment.environmentKey;
    settings.DeltaCollectUrl = deployment.collectUrl;
    settings.DeltaEngageUrl = deployment.engageUrl;
}

void Brimwell::BrimwellManager::HandleBrimwellEvent(const std::string& name, const std::string& json) const
{
    using namespace BrimwellEvent;
    // Built once; the signals are static, so the stored pointers stay valid.
    static const StringMap<const Signal<>*> SIGNALS{
        {READY, &eventReady},
        {USER_CHANGED, &eventUserChanged},
        {GAME_AUTH_TOKEN_CHANGED, &eventGameAuthChanged},
        {LOGIN_COMPLETE, &eventLoginComplete},
        {OPENING_BRIMWELL, &eventOpenPanel},
        {CLOSED_BRIMWELL, &eventClosePanel},
        {USER_INVENTORY, &eventUserInventory},
        {SERVICE_UNAVAILABLE, &eventServiceUnavailable},
        {SWRVE_RESOURCES_UPDATED, &eventSwrveResourceUpdate},
        {NOTIFICATION_COUNT_UPDATED, &eventNotificationCountUpdate},
    };
    Log::Info("HandleBrimwellEvent: {} : {}", name, json);
    const Signal<>* signal = SIGNALS.ValueOr(name);
    // Known events are raised without their JSON. Only names not in the table carry it, through
    // eventPanelMessage.
    signal ? (*signal)() : eventPanelMessage(name, json);
}
}
