#pragma once

#include "core/lifecycle/ServiceSingleton.h"
#include "engine/json/Json.h"

#include <deque>

namespace landslide
{
// Posts errors to a remote log, with a trail of what happened last, and stops before a storm of them floods anything.
// It outlives hard restarts.
class LogManager : public ServiceSingleton<LogManager>
{
public:
    using Fields = StringMap<std::string>;

    static constexpr std::size_t MAX_BREADCRUMBS = 10;
    static constexpr std::size_t MAX_BREADCRUMB_SIZE = 60;
    static constexpr int MAX_CONNECTIONS = 5;
    static constexpr int MAX_ERROR_LOGS_WITHIN_INTERVAL = 5;
    static constexpr int MAX_ERROR_THROTTLES = 5;
    static constexpr double MAX_ERROR_LOGS_INTERVAL = 30;
    static constexpr const char* NOT_AVAILABLE = "N/A";

    bool initialized = false;
    Json config;
    // Empty while remote logging is off.
    std::string url;
    int numConnections = 0;

    void Initialize();
    Task Reset();
    Task SwitchMode() { return Reset(); }

    void AddBreadcrumb(std::string_view breadcrumb);
    // Newest first.
    std::string GetBreadcrumbs() const;
    void SetBrowserAgent(std::string agent);

    void SendLog(std::string message, std::string stackTrace, LogType type, Fields extraFields = {});
    // An error, reported from where it is called.
    void SendLog(std::string message, Fields extraFields = {});

    template<class T>
    void DumpObjectRemote(const T& record, Fields extraFields = {})
    {
        SendLog(Serialize(record), "", LogType::Log, std::move(extraFields));
    }

private:
    void Awake() override;
    void Update() override;

    void ResetPrivateVars();
    void OnLogMessageReceived(const LogEntry& entry);
    bool Admit();
    Task SendLogInternal(std::string message, std::string stackTrace, LogType type, Fields extraFields);
    Fields Context() const;

    std::deque<std::string> m_breadcrumbs;
    std::string m_browserAgent;
    double m_maxIntervalCheck = 0;
    bool m_throttled = false;
    int m_errorIntervalCount = 0;
    int m_errorThrottleCount = 0;
};
}
