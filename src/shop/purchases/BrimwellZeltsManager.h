/*
 * Defines the product record of the web portal's store and the manager that fetches and looks up
 * such products. Answers arrive through static signals, so listeners can connect without an
 * instance. Initialize finishes only after OnBrimwellAPILoaded has been called and a product
 * request has ended, and it triggers neither.
 */
#pragma once

#include "core/lifecycle/ServiceSingleton.h"
#include "engine/resources/Assets.h"
#include "services/store/Store.h"

#include <optional>

namespace landslide
{
struct BrimwellProduct
{
    StringMap<std::string> ToDictionary() const;

    std::string name;
    std::string game_title;
    std::string description;
    int id = 0;
    int game_id = 0;
    std::string identifier;
    std::string image_url;
    int price = 0;
    std::vector<std::string> tags;
};
// The member names listed here serve as the JSON keys, so renaming a member changes which key
// fills it, and a new member is left out of the conversion until it is added.
BOOST_DESCRIBE_STRUCT(BrimwellProduct, (),
                      (name, game_title, description, id, game_id, identifier, image_url, price, tags))

namespace BrimwellProductTypeConverter
{
// A value that is missing or of the wrong kind leaves its field empty.
BrimwellProduct ConvertFrom(const Dictionary& source);
}

// The game's side of the web portal's store, which sells for Zelts.
class BrimwellZeltsManager : public ServiceSingleton<BrimwellZeltsManager>
{
public:
    static constexpr const char* ZELTS_SPRITE_NAME = "zelt_single";

    static inline Signal<const std::vector<BrimwellProduct>&> productListReceivedEvent;
    static inline Signal<const std::string&> productListRequestFailedEvent;
    static inline Signal<const std::string&> purchaseFailedEvent;
    static inline Signal<const std::string&> purchaseSuccessfulEvent;
    // Null stands for one that the product list lacks.
    static inline Signal<const std::vector<const BrimwellProduct*>&> unusedProductListReceivedEvent;

    // Set by Initialize once both private flags are true.
    bool initialized = false;

    Task Initialize();
    void OnBrimwellAPILoaded() { m_BrimApiInitialized = true; }
    void RequestProductData();
    void RequestUnusedProductData();
    void ProvisionRewards(const Dictionary& parameters, Callback<bool, const Dictionary&> callback = {});
    void PurchaseProduct(std::string_view productId);
    void OnPurchaseProductResult(std::string_view status);
    const BrimwellProduct* GetBrimwellProductWithId(std::string_view identifier) const;
    std::optional<StoreProduct> GetIAPProductWithId(std::string_view identifier) const;

private:
    void OnProducts(const Dictionary& result);
    void OnProductsFailed();
    void OnUnusedProducts(const Dictionary& result) const;

    bool m_BrimApiInitialized = false;
    // Means that a request has ended, not that there are products.
    bool m_BrimProductsReceived = false;
    std::vector<BrimwellProduct> m_products;
};
}
