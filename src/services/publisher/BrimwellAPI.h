/*
 * Declares the SDK's entry point and its parts: player services, the mobile window, statistics,
 * the item store and analytics. Settings are filled in first, then Initialize creates the one
 * shared instance, and GetAPI finds it afterwards. Each part holds its own copy of the native
 * wrapper and can be used on its own through the public members.
 */
#pragma once

#include "services/publisher/AndroidAnalytics.h"
#include "services/publisher/BrimwellSettings.h"

namespace landslide
{
class SceneObject;

namespace Brimwell
{
using EventCallback = Callback<const std::string& /*name*/, const std::string& /*json*/>;

// Who the player is to the publisher.
struct Services
{
    // The fallbacks in this struct together describe a guest: no user id, no messages and no
    // membership.
    bool IsGuest() const { return native.Ask(true, "BrimwellAPIServicesIsGuest"); }
    std::string GetUsername() const { return native.Ask<std::string>("Guest", "BrimwellAPIServicesGetUsername"); }
    std::string GetGameAuthToken() const
    {
        return native.Ask<std::string>("guest", "BrimwellAPIServicesGetGameAuthToken");
    }
    std::int64_t GetUserId() const { return native.Ask<std::int64_t>(0, "BrimwellAPIServicesGetUserId"); }
    bool HasBrimPlus() const { return native.Ask(false, "BrimwellAPIServicesHasBrimPlus"); }
    int GetNotificationCount() const { return native.Ask(0, "BrimwellAPIServicesGetNotificationCount"); }
    bool HasUnreadGuildMessages() const { return native.Ask(false, "BrimwellAPIServicesHasUnreadGuildMessages"); }

    AndroidWrapper native;
};

struct Mobile
{
    void ButtonSetNativeRendering(bool enabled);
    void OpenBrimwellWindow(std::string_view target = "", std::string_view id = "") const;

    // The constructor fills these structs by position from the wrapper alone, so it has to stay
    // the first member.
    AndroidWrapper native;
    bool nativeRendering = false;
};

struct Stats
{
    void Submit(std::string_view name, std::int64_t value) const { native.Call("BrimwellAPIStatsSubmit", name, value); }

    AndroidWrapper native;
};

// The publisher's item store.
struct Mtx
{
    void RequestUserItemList() const;
    bool HasItem(std::string_view identifier) const;

    AndroidWrapper native;
};
}

// The publisher's SDK. It is started once, and outlives every restart of the game.
class BrimwellAPI
{
public:
    static constexpr const char* VERSION = "3.0.5";
    // The native side gets these as one text during Initialize, so later changes don't reach it
    // that way. Debug is different, as LogDebug reads it on each call.
    static inline BrimwellSettings Settings;

    static BrimwellAPI& Initialize(std::int64_t gameId, const std::string& apiKey);
    // Null before the start.
    static BrimwellAPI* GetAPI();
    // For the application, before the native SDK goes.
    static void Shutdown();

    static void LogDebug(std::string_view message);
    static void LogWarn(std::string_view message);

    explicit BrimwellAPI(AndroidWrapper native);

    // The fallback is true, so a call that gets no native answer counts as ready.
    bool IsReady() const { return m_native.Ask(true, "BrimwellAPIIsReady"); }
    void OnPause();
    void OnResume();

    // Only the first listener, of either kind, counts.
    void SetEventListener(const std::string& objectName, const std::string& functionName);
    void SetEventBundleListener(SceneObject& object, Brimwell::EventCallback callback);

    Brimwell::Services Services;
    Brimwell::Mobile Mobile;
    Brimwell::Stats Stats;
    Brimwell::Mtx Mtx;
    AndroidAnalytics Analytics;

private:
    bool ClaimListener();

    AndroidWrapper m_native;
    // Belongs to the instance, so a newly created one can take a listener again.
    bool m_eventListenerSet = false;
};
}
