/*
 * Stands between the purchase logic and the platform's store. Awake subscribes to the store's
 * notices once, and each notice settles the request of its kind: product list, purchase or
 * consumption. A method that asks for something first claims its request with Begin and calls the
 * store only if it was free. Initialize must come first, as it starts billing and waits to hear
 * whether it is supported.
 */
#include "shop/purchases/IAPPlatformManager.h"

#include "session/platform/PlatformUtil.h"
#include "shop/purchases/IAPConfig.h"

namespace landslide
{
void IAPPlatformManager::Awake()
{
    Store& store = Store::Current();
    store.billingSupported.Add(this, [this] { OnBillingInformation(true); });
    store.billingNotSupported.Add(this, &IAPPlatformManager::OnBillingNotSupported);
    store.queryInventorySucceeded.Add(this, &IAPPlatformManager::OnInventory);
    store.queryInventoryFailed.Add(this, [this](const std::string& error) { m_productListRequest.Fail(error); });
    store.purchaseSucceeded.Add(this, [this](const StorePurchase& made)
                                { m_purchase.Succeed(made.signature, made.originalJson); });
    store.purchaseFailed.Add(this, [this](const std::string& error) { m_purchase.Fail(error); });
    store.consumePurchaseSucceeded.Add(this, [this](const StorePurchase&) { m_consume.Succeed(); });
    store.consumePurchaseFailed.Add(this, [this](const std::string& error) { m_consume.Fail(error); });
}

Task IAPPlatformManager::Initialize()
{
    Store::Current().StartBilling();
    // The editor does not wait for an answer about billing.
    co_await Until([this] { return m_billingInformationReceived || PlatformUtil::isEditor(); });
    initialized = true;
    co_await NextFrame();
}

void IAPPlatformManager::OnBillingInformation(bool supported)
{
    // Both answers end the wait in Initialize; a store without billing makes later product
    // requests fail and does not stall the launch.
    m_billingNotSupported = !supported;
    m_billingInformationReceived = true;
}

void IAPPlatformManager::OnBillingNotSupported(const std::string& error)
{
    Log::Warning("{}", error);
    OnBillingInformation(false);
}

void IAPPlatformManager::RequestProductData(std::vector<std::string> productIds,
                                            Callback<const std::vector<StoreProduct>&> onSuccess,
                                            FailureCallback onFailure)
{
    // Without billing the caller is told at once and the store is not asked. If a request is still
    // open, Begin below refuses the new one with its own message.
    if (m_billingNotSupported && !m_productListRequest.onSuccess)
        onFailure("Billing not supported");
    else if (m_productListRequest.Begin({onSuccess, onFailure}, "Another product data request is pending."))
        Store::Current().QueryInventory(std::move(productIds));
}

void IAPPlatformManager::OnInventory(const std::vector<StorePurchase>& owned, const std::vector<StoreProduct>& products)
{
    // Must be stored before the request succeeds: the callback in IAPManager reads the owned
    // purchases at once through GetUnprovisionedPurchases.
    m_androidPurchasedItems = owned;
    m_productListRequest.Succeed(products);
}

void IAPPlatformManager::PurchaseProduct(const IAPBundleConfig& bundle,
                                         Callback<const std::string&, const std::string&> onSuccess,
                                         FailureCallback onFailure)
{
    // A refused caller has already been told through its failure callback, and the running
    // purchase is left as it was.
    if (!m_purchase.Begin({onSuccess, onFailure}, "Another purchase is pending."))
        return;
    // Checked after Begin, so that the failure reaches this caller and frees the slot again.
    if (bundle.type == IAPType::Consumable)
        Store::Current().PurchaseProduct(bundle.productId(), CONSUMABLE_PAYLOAD);
    else
        m_purchase.Fail("Unsupported type, purchase aborted: " + EnumName(bundle.type));
}

void IAPPlatformManager::ConsumeProduct(const IAPPurchase& purchase, Callback<> onSuccess, FailureCallback onFailure)
{
    if (m_consume.Begin({onSuccess, onFailure}, "Another consumption is pending."))
        Store::Current().ConsumeProduct(purchase.productId, purchase.validationCode);
}

std::deque<IAPPurchase> IAPPlatformManager::GetUnprovisionedPurchases() const
{
    std::deque<IAPPurchase> owed;
    // A consumed purchase stays in this list until the next inventory replaces it.
    for (const StorePurchase& owned : m_androidPurchasedItems)
        owed.push_back(
            {.productId = owned.productId, .validationCode = owned.signature, .purchaseData = owned.originalJson});
    return owed;
}
}
