#pragma once

#include "engine/base/Signal.h"
#include "engine/json/Json.h"
#include "services/Service.h"

namespace landslide
{
struct StoreProduct
{
    std::string productId;
    std::string title;
    std::string price;
    std::string description;
    std::string currencyCode;
};
BOOST_DESCRIBE_STRUCT(StoreProduct, (), (productId, title, price, description, currencyCode))

struct StorePurchase
{
    std::string productId;
    // No two purchases have the same.
    std::string signature;
    std::string originalJson;
};

// The platform's billing. Every request is answered by one of its two notices, later and between frames.
class Store : public Service<Store>
{
public:
    // Why a purchase fails when the player calls it off; any other reason is the store's.
    static constexpr std::string_view USER_CANCELED = "User canceled";

    virtual void StartBilling() = 0;
    virtual void QueryInventory(std::vector<std::string> productIds) = 0;
    virtual void PurchaseProduct(std::string productId, std::string developerPayload) = 0;
    // Consumes that one purchase, which its signature names: the store may hold several of one product.
    virtual void ConsumeProduct(std::string productId, std::string signature) = 0;

    Signal<> billingSupported;
    Signal<const std::string&> billingNotSupported;
    // All that is paid for and not consumed, and those of the products asked for that the store knows.
    Signal<const std::vector<StorePurchase>&, const std::vector<StoreProduct>&> queryInventorySucceeded;
    Signal<const std::string&> queryInventoryFailed;
    Signal<const StorePurchase&> purchaseSucceeded;
    Signal<const std::string&> purchaseFailed;
    Signal<const StorePurchase&> consumePurchaseSucceeded;
    Signal<const std::string&> consumePurchaseFailed;
};
}
