#pragma once

#include "core/lifecycle/FeatureManager.h"
#include "services/store/Store.h"
#include "shop/purchases/IAPConfig.h"
#include "shop/purchases/IAPPurchase.h"

#include <deque>
#include <optional>

namespace landslide
{
// Sells bundles for real money, and sees to it that each arrives exactly once: a purchase is granted and saved together
// with its signature, and only then consumed. The store reports one that is not consumed again at the next start.
class IAPManager : public FeatureManager<IAPManager>
{
public:
    using IAPPurchaseDelegate = Callback<const IAPPurchase&>;

    static constexpr int MAX_REQUEST_ATTEMPTS = 3;
    // A store that could not be read, or that could not close an order, is asked again after this long.
    static constexpr float ASK_AGAIN_SECONDS = 30;

    // Which bundles are on offer may have changed.
    Signal<> onBundlesActivated;
    std::shared_ptr<IAPConfig> config;
    int requestAttempts = 0;
    int realMoneyValue = 0;

    Task PreInitialize();
    Task Initialize();
    Task SwitchMode();
    Task Reset() = delete;

    // False when it is refused; the callback is then never called.
    bool Purchase(std::string_view bundleName, std::string_view context, IAPPurchaseDelegate callback = {});
    bool HasPendingPurchase() const { return m_pendingPurchase.has_value(); }
    bool HasUndeliveredPurchase() const { return HasPendingPurchase() || !m_pendingProvisionQueue.empty(); }
    // The store has told this launch what it holds unpaid, or holds nothing that can be paid: until then an order
    // may be owed that nobody knows of.
    bool KnowsWhatIsOwed() const;
    void ProcessPendingProvisions(std::optional<std::deque<IAPPurchase>> queue = std::nullopt);
    // A session restart drops the save that a grant waits for, and may load a model without the grant.
    void ResumeProvisionAfterReload();

    const std::vector<IAPBundleConfig>* GetBundleConfigs() const { return config ? &config->bundles : nullptr; }
    const IAPBundleConfig* GetBundleConfig(std::string_view name) const;
    const IAPBundleConfig* GetBundleConfigByProductId(std::string_view productId) const;
    const StoreProduct* GetProduct(std::string_view productId) const;
    // The current catalogue, as the local store is to list it.
    std::vector<StoreProduct> ListProducts() const;

    // A null bundle has no price, is not active and was never bought.
    std::string GetFormattedProductPrice(const IAPBundleConfig* bundle) const;
    std::string GetFormattedProductPrice(std::string_view name) const
    {
        return GetFormattedProductPrice(GetBundleConfig(name));
    }
    // What stands before the price: the portal's coin for one in its Zelts, and nothing for money.
    Sprite GetPriceIcon(const IAPBundleConfig* bundle) const;
    bool IsBundleActive(const IAPBundleConfig* bundle) const;
    bool IsBundleActive(std::string_view name) const { return IsBundleActive(GetBundleConfig(name)); }
    // The store could not say what it sells, so nothing can be bought with money; the shop says so.
    bool IsCheckoutUnavailable() const;
    bool HasPurchasedBundle(const IAPBundleConfig* bundle) const
    {
        return bundle && GetBundlePurchaseCounter(*bundle) > 0;
    }

    static std::string GetBundlePurchaseCounterKey(const IAPBundleConfig& bundle)
    {
        return "IAPPurchase_" + bundle.name;
    }
    int GetBundlePurchaseCounter(const IAPBundleConfig& bundle) const;
    void SetBundlePurchaseCounter(const IAPBundleConfig& bundle, int value);
    void IncrementBundlePurchasedCounter(const IAPBundleConfig& bundle, int increment = 1);
    void SetIsPayer(const IAPBundleConfig& bundle);
    bool GetIsPayer(GameMode gameMode) const;
    void SetMostRecentPurchaseTime(const IAPBundleConfig& bundle);

    // In cents.
    int CalculateRealMoneyValueOfGameModePurchases() const;
    void UpdatePurchaseMoneyAmount() { realMoneyValue = CalculateRealMoneyValueOfGameModePurchases(); }
    int GetRealMoneyValueOfGameModePurchases() const { return realMoneyValue; }

private:
    void RequestProductData();
    void RequestProductDataSuccess(const std::vector<StoreProduct>& products);
    void RequestProductDataFailure(const std::string& error);
    Task WaitForApplicationInstallData();
    void ActivateBundles() { onBundlesActivated(); }
    Task PayWhatIsOwedWhenReady();
    void AskAgainLater();
    bool AwaitsAnotherCatalogue(const IAPPurchase& purchase) const;

    void OnPurchaseSuccess(const std::string& signature, const std::string& purchaseData);
    void OnPurchaseFailure(const std::string& error);
    void ProvisionRewards();
    Task FinalizeProvision();
    void GrantAndSave(const IAPBundleConfig& bundle);
    void OnProvisionFailure();
    void Consume();
    void OnConsumeSuccess();
    void OnConsumeFailure(const std::string& reason);
    void OnPurchaseComplete();

    std::vector<StoreProduct> m_products;
    std::optional<IAPPurchase> m_pendingPurchase;
    std::deque<IAPPurchase> m_pendingProvisionQueue;
    bool m_pendingProvisionInProgress = false;
    bool m_consuming = false;
    bool m_ledgerRead = false;
    // Until an order is closed again: each order that the store cannot close says so no more.
    bool m_consumeFailureShown = false;
    TaskHandle m_askAgain;
    TaskHandle m_provision;
    TaskHandle m_installDataWait;
};
}
