#pragma once

#include "services/FaultPlan.h"
#include "services/publisher/NativePublisher.h"

namespace landslide
{
// The publisher, with its accounts kept on this device. The fault plan knows "Start".
class LocalPublisher : public NativePublisher, public Trackable
{
public:
    static constexpr std::size_t MAX_NAME_LENGTH = 20;

    LocalPublisher();

    void initializeWrapper(std::int64_t gameId, const std::string& apiKey, const std::string& options) override;
    Json Call(std::string_view method, const JsonArray& arguments) override;

    // Letters, digits, spaces and a little punctuation, three characters at least.
    static bool IsValidName(std::string_view name);
    std::vector<std::string> AccountNames() const;
    // Empty for a guest.
    std::string SignedInName() const;
    // A name that is new becomes an account.
    void SignIn(std::string_view name);
    void SignOut() { ChangeUser(0); }
    // For the backend: the name of that account, if this is its token.
    std::optional<std::string> VerifyToken(std::string_view userId, std::string_view token) const;

    // Sends the event to the listener, between frames.
    void Raise(std::string event);

    FaultPlan<EmptyFault> faults;
    // By resource, then by attribute. Raise SWRVE_RESOURCES_UPDATED after a change.
    StringMap<Dictionary> resources;
    StringMap<std::int64_t> statistics;
    Dictionary userProperties;
    std::vector<std::string> filterTypes;

private:
    void LoadResources();
    void OfferIdentity();
    void OfferAnalytics();
    void OfferResources();
    void OpenWindow();
    void ChangeUser(int userId);
    Dictionary AutoProperties() const;

    StringMap<std::function<Json(const JsonArray&)>> m_questions;
    StringMap<std::function<void(const JsonArray&)>> m_orders;
    Courier m_courier;
    std::string m_listenerObject;
    std::string m_listenerFunction;
    std::string m_sessionId;
    // Lives only as long as the sign-in and the process.
    std::string m_token;
    bool m_ready = false;
};
}
