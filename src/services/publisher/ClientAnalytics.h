/*
 * Keeps the listeners that accompany each event and offers the entry points for plain events and
 * for purchases. Set the listeners before the events they should hear about, and call Start before
 * adding any.
 */
#pragma once

#include "services/analytics/AnalyticsService.h"

namespace landslide
{
// Records the SDK's events a second time, with the analytics service and in its vocabulary.
class ClientAnalytics
{
public:
    void Start();
    void SetDeltaParameterListener(Callback<const Dictionary&> listener)
    {
        m_handlers.onGameParameters = std::move(listener);
    }
    void SetDeltaButtonListener(AnalyticsService::ButtonListener listener)
    {
        m_handlers.onMessageButton = std::move(listener);
    }

    // Common properties replace the event's fields, and the publisher's replace both.
    void AddEvent(const std::string& collection, std::string_view jsonMap, std::string_view commonPropsJson,
                  std::string_view brimPropsJSON = "");
    // Takes the collection by value because the routing prefix is stripped from that copy.
    void AddDeltaEvent(std::string collection, const Dictionary& fields);

    // Where the two sets of fields share a key, the purchase fields win here, whereas in
    // iapTransaction and iapFails the game fields do.
    void addIAPEvent(const std::string& collection, const std::string& productId, const Dictionary& gameFields,
                     const Dictionary& iapFields = {}, const std::string& receipt = "");
    void iapTransaction(const std::string& productID, Dictionary iapFields, const Dictionary& gameFields,
                        const std::string& data, const std::string& dataSignature);
    void iapFails(const std::string& failReason, Dictionary iapFields, const Dictionary& gameFields);
    // The price is in dollars, and an empty receipt is left out of the record.
    void iapEvent(const std::string& productId, double price, const Dictionary& eventMap, const std::string& receipt);

    static std::string optStringWarn(const Dictionary& json, std::string_view key, std::string defaultValue,
                                     std::string_view warningMessage);

private:
    AnalyticsService::Handlers m_handlers;
};
}
