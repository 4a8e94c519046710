#pragma once

#include "core/config/ContentRanges.h"

#include "core/config/EnvironmentManager.h"
#include "core/lifecycle/FeatureManager.h"
#include "services/publisher/MessageReceiver.h"

namespace landslide
{
class BrimwellAPI;

struct BrimwellConfig
{
    // Granted once to a player who signs in.
    std::string loginBonusItemName;
    // How old a campaign must be, in seconds, before the bonus asks for attention; 0 or less is never.
    int loginBonusRedDotPostCreatedAtPeriod = 0;
};
BOOST_DESCRIBE_STRUCT(BrimwellConfig, (), (loginBonusItemName, loginBonusRedDotPostCreatedAtPeriod))
// A period below zero would never pass.
inline auto RangesOf(const BrimwellConfig*)
{
    return std::tuple{ContentRanges::FromZero(&BrimwellConfig::loginBonusRedDotPostCreatedAtPeriod)};
}

struct BrimSessionGlobals
{
    static inline bool analyticsSessionConfigured = false;
};

// The game's one point of contact with the publisher's SDK. The session drives its phases.
class BrimwellManager : public FeatureManager<BrimwellManager>, public MessageReceiver
{
public:
    static constexpr float DEFAULT_TIMEOUT_PERIOD = 10;

    Signal<> GameAuthChangedListeners;
    Signal<> PanelClosedListeners;
    Signal<> PanelOpeningListeners;
    static inline Signal<> ResourcesUpdatedEvent;

    Task PreInitialize();
    Task Initialize();
    Task SendBrimInitializationEvent();
    void Reset();
    void Pause();
    void Resume();
    bool IsReady() const;

    // These drop what they are given until the SDK has started.
    void AddAnalyticsEvent(const std::string& collection, const Dictionary& data);
    void AddAnalyticsEvent(const std::string& collection, const std::string& jsonMap = "");
    void SubmitStat(const std::string& name, std::int64_t value);
    void GameUserUpdate(const Dictionary& props);
    void SetUserProp(const std::string& name, const Json& value);
    void AddFilterType(const std::string& filterType);

    void ShowRegistrationBox();
    bool IsBButtonVisible() const;
    std::string GetSessionId() const;
    // In its JSON form, quotes and all.
    std::string GetCPETokenForEvent(std::string_view eventName) const;

    // A game parameter of the same id overrides a resource.
    std::string GetResourceAsString(const std::string& resourceId, const std::string& attributeId,
                                    std::string defaultValue = "") const;
    int GetResourceAsInt(const std::string& resourceId, const std::string& attributeId, int defaultValue = 0) const;
    std::string GetResourcePathVariant(const std::string& resource, const std::string& attribute,
                                       const std::string& defaultValue) const;

    std::string GetLoginBonusItemName() const;
    bool HasLoginBonusItem() const;
    bool TryGrantLoginBonusItem();
    bool ShouldShowLoginBonusRedDot() const;

    void OnEvent(std::string_view name);

    std::shared_ptr<BrimwellConfig> config;
    EnvironmentNode environment;
    bool initializing = false;
    float timeoutPeriod = DEFAULT_TIMEOUT_PERIOD;
    bool timedOut = false;

    std::int64_t gameId = 0;
    std::string apiKey;
    std::string deltaEnvKey;
    std::string adjustOfferwall;
    std::string adjustRewardVideo;
    EnvironmentNode cpe;

    bool isGuest = false;
    std::int64_t userId = 0;
    // A secret: it goes to the backend and nowhere else.
    std::string authToken;
    std::string username;

private:
    void OnMessage(std::string_view function, const std::string& text) override;

    void ReadEnvironment();
    void ReadEngagementSettings();
    void ReadAttributionSettings(EnvironmentNode adjust);
    void ReadTelemetrySettings(EnvironmentNode telemetry);
    void StartSdk();
    Task WaitAtMostTimeout(std::function<bool()> condition);
    Task ConnectIdentity();
    void UseTestUser();
    void ReadIdentity();
    void OnGameAuthChanged();
    Dictionary InitializationParameters() const;
    void ReportTimeout(std::string_view subject, std::string_view sentence) const;

    BrimwellAPI* m_api = nullptr;
    Dictionary m_deltaParams;
};
}
