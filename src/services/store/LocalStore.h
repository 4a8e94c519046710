#pragma once

#include "services/Courier.h"
#include "services/Database.h"
#include "services/FaultPlan.h"
#include "services/store/Store.h"

#include <filesystem>
#include <optional>

namespace landslide
{
// A store that charges nothing. Its ledger keeps what was bought until it is consumed.
// The fault plan knows each request by its own name; "PurchaseProduct" is admitted when the player confirms.
class LocalStore : public Store, public Trackable
{
public:
    explicit LocalStore(const std::filesystem::path& dataFolder);

    void StartBilling() override;
    void QueryInventory(std::vector<std::string> productIds) override;
    void PurchaseProduct(std::string productId, std::string developerPayload) override;
    void ConsumeProduct(std::string productId, std::string signature) override;

    // These read and write the ledger at once, and throw when they cannot.
    std::vector<StorePurchase> OwnedPurchases();
    StorePurchase Sell(const std::string& productId, const std::string& developerPayload = "");
    // The earliest order of the product, for the portal, which names only the product.
    StorePurchase Consume(const std::string& productId);
    // The order that the signature names, and no other.
    StorePurchase ConsumeOrder(const std::string& signature);

    // What is for sale. The application says, as a publisher would in a store's console.
    std::function<std::vector<StoreProduct>()> catalogue = [] { return std::vector<StoreProduct>(); };
    FaultPlan<std::string> faults;

private:
    using Notice = std::function<void()>;
    using Fault = FaultPlan<std::string>::Fault;

    void Serve(std::string_view call, Signal<const std::string&>& failed, std::function<Notice()> work);
    void Attempt(const Fault& fault, Signal<const std::string&>& failed, const std::function<Notice()>& work,
                 double waited);
    void FailPurchase(std::string reason);
    void CheckOut(const std::string& productId, const std::string& developerPayload);
    std::optional<StoreProduct> FindProduct(const std::string& productId) const;
    Database& ledger();

    std::filesystem::path m_file;
    std::optional<Database> m_ledger;
    // Another program held the ledger longer than a call waits: the calls fail at once until one goes through.
    bool m_held = false;
    Courier m_courier;
};
}
