#pragma once

#include "core/lifecycle/ServiceSingleton.h"

namespace landslide
{
// Inside a live event, lets the shop's offer of the day pop up by itself now and then.
class OfferPopupManager : public ServiceSingleton<OfferPopupManager>
{
public:
    bool TryShowOfferPopup(const std::string& trackingOrigin) const;
    static std::int64_t GetOfferInterstitialSeenTimer();
    static void SetOfferInterstitialSeenTimer(std::int64_t value);
};
}
