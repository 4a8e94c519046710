#pragma once

#include "engine/base/Signal.h"

#include <string>

namespace landslide
{
// One real-money transaction.
struct IAPPurchase
{
    std::string productId;
    // Empty for a purchase that is owed from an earlier run.
    Callback<const IAPPurchase&> purchaseCallback = {};
    bool success = false;
    std::string context = {};
    // The store's signature, which also tells this purchase from every other.
    std::string validationCode = {};
    std::string purchaseData = {};
};
}
