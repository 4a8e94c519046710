#pragma once

#include "session/analytics/AnalyticsEvent.h"

namespace landslide
{
// What the purchase reports say of a real-money bundle.
struct TrackedBundle
{
    std::string productId;
    std::string analyticsType;
    float discount = 0;
    StringMap<BigInteger> resourceRewards;
};

struct TrackedPurchase
{
    std::string purchaseData;
    std::string validationCode;
    std::string context;
};

namespace AnalyticsHelper
{
constexpr const char* NAV_ACTION_DISMISSED = "dismissed";
constexpr const char* NAV_ACTION_CLICKED = "clicked";
constexpr const char* NAV_ACTION_IMPRESSION = "impression";

// Held back until the session has started, and dropped for a player whose metrics are skipped. A record of play waits
// for the save that keeps its play, and a save that fails drops it.
void TrackEvent(AnalyticsEvent& analyticsEvent);
inline void TrackEvent(AnalyticsEvent&& analyticsEvent)
{
    TrackEvent(analyticsEvent);
}
void TrackEvent(std::string tableName, Dictionary data);
void DropQueuedEvents();

void TrackAppInitialized();
void TrackFPSEvent(std::string_view eventType, std::string_view minFPS, std::string_view avgFPS);
void TrackErrorEvent(std::string_view category, std::string_view message);
void TrackNavActionEvent(std::string_view origin, std::string_view navElementName, std::string_view subNavElementName,
                         std::string_view result, std::string_view content = "");
void TrackTutorialEvent(std::string_view type, std::string_view description, int step, bool isFinal);
// An attribution milestone. The sender sees to it that it is sent once.
void TrackCPEEvent(std::string_view eventName);

void TrackStartPurchase(const TrackedBundle& bundle, std::string_view context, int quantity = 1);
void TrackSuccessfulPurchase(const TrackedBundle& bundle, const TrackedPurchase& purchase);
void TrackFailedPurchase(std::string_view reason);
// Paid for, but not provisioned.
void TrackReceiptFailedPurchase(std::string_view reason);

// The stem of a resource's field names; empty for one that is not reported.
std::string GetStatKeyForResourceType(std::string_view resourceType);
}
}
