#pragma once

#include "engine/json/Json.h"
#include "services/Service.h"

namespace landslide
{
// The names of the events that the native SDK sends to its listener.
namespace BrimwellEvent
{
constexpr const char* READY = "BRIM_API_EVENT_READY";
constexpr const char* USER_CHANGED = "BRIM_API_EVENT_USER_CHANGED";
constexpr const char* GAME_AUTH_TOKEN_CHANGED = "BRIM_API_EVENT_GAME_AUTH_TOKEN_CHANGED";
constexpr const char* LOGIN_COMPLETE = "BRIM_API_EVENT_LOGIN_COMPLETE";
constexpr const char* OPENING_BRIMWELL = "BRIM_API_EVENT_OPENING_BRIMWELL";
constexpr const char* CLOSED_BRIMWELL = "BRIM_API_EVENT_CLOSED_BRIMWELL";
constexpr const char* USER_INVENTORY = "BRIM_API_EVENT_USER_INVENTORY";
constexpr const char* SERVICE_UNAVAILABLE = "BRIM_API_EVENT_SERVICE_UNAVAILABLE";
constexpr const char* SWRVE_RESOURCES_UPDATED = "BRIM_API_EVENT_SWRVE_RESOURCES_UPDATED";
constexpr const char* NOTIFICATION_COUNT_UPDATED = "BRIM_API_EVENT_NOTIFICATION_COUNT_UPDATED";
}

// The publisher's native SDK, whose methods are called by name.
class NativePublisher : public Service<NativePublisher>
{
public:
    virtual void initializeWrapper(std::int64_t gameId, const std::string& apiKey, const std::string& options) = 0;
    // Null when the method has no answer.
    virtual Json Call(std::string_view method, const JsonArray& arguments) = 0;
};

// The typed side of those calls. Without a native SDK nothing is sent, and every answer is the caller's fallback.
class AndroidWrapper
{
public:
    explicit AndroidWrapper(NativePublisher* native = nullptr) : m_native(native) {}

    bool IsInert() const { return !m_native; }

    template<class... Args>
    void Call(std::string_view method, const Args&... arguments) const
    {
        Ask(Json(), method, arguments...);
    }

    template<class Result, class... Args>
    Result Ask(Result fallback, std::string_view method, const Args&... arguments) const
    {
        JsonArray list;
        (list.push_back(WriteJson(arguments)), ...);
        const Json answer = m_native ? m_native->Call(method, list) : Json();
        return answer.is_null() ? fallback : FromJson<Result>(answer);
    }

private:
    NativePublisher* m_native;
};
}
