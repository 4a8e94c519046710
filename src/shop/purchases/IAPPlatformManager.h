/*
 * Declares the layer that lets the purchase logic ask the store for products, purchases and
 * consumption and get each answer by callback. The three Request members hold whoever is waiting,
 * and the store's notices, received by the private handlers, settle them. Since a notice does not
 * say which call it answers, a kind of request can have only one caller at a time; a second one
 * fails at once.
 */
#pragma once

#include "core/lifecycle/ServiceSingleton.h"
#include "services/store/Store.h"
#include "shop/purchases/IAPPurchase.h"

#include <deque>

namespace landslide
{
// A declaration is enough here, as the bundle is only passed by reference.
struct IAPBundleConfig;

// Turns the store's notices into requests with callbacks, one of each kind at a time.
class IAPPlatformManager : public ServiceSingleton<IAPPlatformManager>
{
public:
    using FailureCallback = Callback<const std::string&>;

    static constexpr const char* CONSUMABLE_PAYLOAD = "consume";

    bool initialized = false;

    Task Initialize();
    void RequestProductData(std::vector<std::string> productIds, Callback<const std::vector<StoreProduct>&> onSuccess,
                            FailureCallback onFailure);
    // Success gives the signature and the purchase data.
    void PurchaseProduct(const IAPBundleConfig& bundle, Callback<const std::string&, const std::string&> onSuccess,
                         FailureCallback onFailure);
    void ConsumeProduct(const IAPPurchase& purchase, Callback<> onSuccess, FailureCallback onFailure);
    // Also false before the store has answered, so it means a known refusal and not merely the
    // lack of an answer.
    bool IsBillingUnsupported() const { return m_billingNotSupported; }
    // As of the last inventory.
    std::deque<IAPPurchase> GetUnprovisionedPurchases() const;

    // Forgets the waiting caller, so a new request of this kind can begin even though the store
    // has not answered the old one.
    void ResetProductListRequestCallbacks() { m_productListRequest = {}; }
    void ResetPurchaseCallbacks() { m_purchase = {}; }
    void ResetConsumeCallbacks() { m_consume = {}; }

private:
    // It is free again before its callback runs, which may therefore make the next one.
    template<class... Result>
    struct Request
    {
        bool Begin(Request next, const std::string& busyText)
        {
            // An empty success callback is what marks a request as free, so each caller has to
            // pass a real one. On refusal the newcomer's own failure callback is used, and the
            // stored one stays untouched.
            const bool idle = !onSuccess;
            if (idle)
                *this = std::move(next);
            else
                next.Fail(busyText);
            return idle;
        }

        // The exchange empties this object first and then calls the callback on the old value, so
        // a new request made inside the callback is not wiped out afterwards.
        void Succeed(Result... result) { std::exchange(*this, {}).onSuccess(result...); }

        void Fail(const std::string& error)
        {
            Log::Warning("{}", error);
            std::exchange(*this, {}).onFailure(error);
        }

        Callback<Result...> onSuccess;
        FailureCallback onFailure;
    };

    void Awake() override;
    void OnBillingInformation(bool supported);
    void OnBillingNotSupported(const std::string& error);
    void OnInventory(const std::vector<StorePurchase>& owned, const std::vector<StoreProduct>& products);

    // Replaced as a whole by each inventory; purchases and consumptions in between do not change
    // it.
    std::vector<StorePurchase> m_androidPurchasedItems;
    bool m_billingNotSupported = false;
    // Set by either answer about billing, while the flag above tells which one it was.
    bool m_billingInformationReceived = false;
    Request<const std::vector<StoreProduct>&> m_productListRequest;
    Request<const std::string&, const std::string&> m_purchase;
    Request<> m_consume;
};
}
