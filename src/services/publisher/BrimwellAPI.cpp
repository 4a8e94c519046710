/*
 * Owns the single SDK instance and connects it to the native publisher. Initialize starts the
 * native side first and then builds the instance around the resulting wrapper, which every part
 * copies. Events come back through a component on a scene object, which splits each bundle and
 * hands it to the registered callback. Item store calls check the shared instance's readiness
 * before they go out.
 */
#include "services/publisher/BrimwellAPI.h"

#include "engine/scene/Scene.h"
#include "services/publisher/BrimwellJson.h"
#include "services/publisher/MessageReceiver.h"

namespace landslide
{
namespace
{
constexpr const char* BUNDLE_FUNCTION = "OnBrimwellEventBundle";

std::optional<BrimwellAPI> brimwellAPI;

// Takes the native SDK's event bundles on the listener's object.
class BrimwellAPIBehaviour : public Component, public MessageReceiver
{
public:
    Brimwell::EventCallback callback;

    void OnMessage(std::string_view function, const std::string& text) override
    {
        // Messages for any other function name are ignored, since the object may receive those
        // too.
        if (const auto [name, json] = Brimwell::SplitEventBundle(text); function == BUNDLE_FUNCTION)
            callback(name, json);
    }
};

AndroidWrapper StartNativeSdk(std::int64_t gameId, const std::string& apiKey)
{
    const BrimwellSettings& settings = BrimwellAPI::Settings;
    Log::Info("Detecting Brimwell Platform...");
    Log::Info("Brimwell: Enabled={}, WebEnabled={}, StandaloneEnabled={}", settings.Enabled, settings.WebEnabled,
              settings.StandaloneEnabled);
    // When the SDK is disabled or no native publisher is provided, the caller still gets a
    // wrapper, just one with no publisher behind it. The API object therefore exists in either
    // case.
    if (!settings.Enabled || !NativePublisher::IsProvided())
    {
        Log::Info("Brimwell: unsupported runtime/target combination, API will not function");
        return AndroidWrapper();
    }
    // The native side must be initialised before the wrapper is returned, because the analytics
    // constructor may call through it straight away.
    NativePublisher::Current().initializeWrapper(gameId, apiKey, settings.ToOptionsText());
    return AndroidWrapper(&NativePublisher::Current());
}

bool IsReadyFor(const std::string& call)
{
    const bool ready = brimwellAPI && brimwellAPI->IsReady();
    if (!ready)
        Log::Warning("BrimwellAPI is not ready for call to {}", call);
    return ready;
}
}

void Brimwell::Mobile::ButtonSetNativeRendering(bool enabled)
{
    nativeRendering = enabled;
    native.Call("BrimwellAPIMobileButtonSetNativeRendering", enabled);
}

void Brimwell::Mobile::OpenBrimwellWindow(std::string_view target, std::string_view id) const
{
    native.Call("BrimwellAPIMobileOpenBrimwellWindow", target, id);
}

void Brimwell::Mtx::RequestUserItemList() const
{
    if (IsReadyFor("RequestUserItemList"))
        native.Call("BrimwellAPIMtxRequestUserItemList");
}

bool Brimwell::Mtx::HasItem(std::string_view identifier) const
{
    // When the API isn't ready the native side isn't asked and the answer is false, so false
    // doesn't prove that the item is missing.
    return IsReadyFor("HasItem") && native.Ask(false, "BrimwellAPIMtxHasItem", identifier);
}

BrimwellAPI& BrimwellAPI::Initialize(std::int64_t gameId, const std::string& apiKey)
{
    // One whose start failed is started again: the next session would otherwise wait for it in vain.
    if (brimwellAPI && brimwellAPI->IsReady())
    {
        Log::Warning("Brimwell already initialized, returning");
        return *brimwellAPI;
    }
    LogDebug(fmt::format("Starting version {}", VERSION));
    // Replaces an instance that wasn't ready. The new one begins without a claimed listener or a
    // common properties callback, so both have to be set again.
    brimwellAPI.emplace(StartNativeSdk(gameId, apiKey));
    LogDebug("Started");
    return *brimwellAPI;
}

BrimwellAPI* BrimwellAPI::GetAPI()
{
    return brimwellAPI ? &*brimwellAPI : nullptr;
}

void BrimwellAPI::Shutdown()
{
    // Destroys the instance, so references from Initialize and pointers from GetAPI end here. The
    // settings return to their defaults and must be filled in again before another start.
    brimwellAPI.reset();
    Settings = {};
}

void BrimwellAPI::LogDebug(std::string_view message)
{
    if (Settings.Debug)
        Log::Info("BrimwellAPI: DEBUG: {}", message);
}

void BrimwellAPI::LogWarn(std::string_view message)
{
    Log::Warning("BrimwellAPI: WARN: {}", message);
}

// Analytics may start during this constructor, while GetAPI doesn't yet return the new instance.
BrimwellAPI::BrimwellAPI(AndroidWrapper native)
    : Services{native}, Mobile{native}, Stats{native}, Mtx{native}, Analytics(native), m_native(native)
{
}

void BrimwellAPI::OnPause()
{
    // Sent before the pause call, so the native side pauses with current properties.
    Analytics.UpdateCommonProps();
    m_native.Call("BrimwellAPIOnPause");
}

void BrimwellAPI::OnResume()
{
    Analytics.UpdateCommonProps();
    m_native.Call("BrimwellAPIOnResume");
}

void BrimwellAPI::SetEventListener(const std::string& objectName, const std::string& functionName)
{
    // A missing object is only looked for when the wrapper is inert, and then the listener isn't
    // claimed, so a later call can still succeed.
    if (m_native.IsInert() && !Scene::FindByName(objectName))
        Log::Warning("There is no object {} to listen for events.", objectName);
    else if (ClaimListener())
        m_native.Call("BrimwellAPISetEventListener", objectName, functionName);
}

void BrimwellAPI::SetEventBundleListener(SceneObject& object, Brimwell::EventCallback callback)
{
    if (!ClaimListener())
        return;
    // An existing component is reused, so the object never gets a second one from here.
    auto* present = object.GetComponent<BrimwellAPIBehaviour>();
    (present ? *present : object.AddComponent<BrimwellAPIBehaviour>()).callback = std::move(callback);
    m_native.Call("BrimwellAPISetEventBundleListener", object.name(), std::string_view(BUNDLE_FUNCTION));
}

bool BrimwellAPI::ClaimListener()
{
    if (m_eventListenerSet)
        Log::Warning("Already set event listener, ignoring call to set again");
    // The exchange returns the old flag: the first call gives true, and later ones give false.
    return !std::exchange(m_eventListenerSet, true);
}
}
