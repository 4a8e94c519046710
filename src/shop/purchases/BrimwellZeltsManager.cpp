/*
 * Talks to the web portal's store through PlayFab cloud scripts and passes the answers on as
 * signals. OnProducts turns the script's items into m_products, and the lookups, the
 * unused-product list and the StoreProduct conversion all read from there, so they find nothing
 * until a product request has succeeded. Initialize starts no request itself; it only waits for
 * the API and the product list.
 */
#include "shop/purchases/BrimwellZeltsManager.h"

#include "session/backend/PlayFabManager.h"
#include "session/platform/PlatformUtil.h"
#include "session/publisher/BrimwellManager.h"

namespace landslide
{
namespace
{
// A guest is identified by the game alone; a signed-in player's id and token are added.
Dictionary WithIdentity(const Dictionary& own = {})
{
    const BrimwellManager& publisher = BrimwellManager::instance();
    Dictionary parameters{{"gameId", publisher.gameId}};
    if (!publisher.isGuest)
    {
        parameters["brid"] = publisher.userId;
        parameters["token"] = publisher.authToken;
    }
    // insert leaves existing keys as they are, so a "gameId" in own cannot replace the
    // publisher's.
    parameters.insert(own.begin(), own.end());
    return parameters;
}

// A missing list, or one that is not an array, gives no items, and entries that are not objects
// are skipped.
std::vector<Dictionary> ItemsOf(const Dictionary& result)
{
    std::vector<Dictionary> items;
    if (const Json* list = result.if_contains("items"); list && list->is_array())
        for (const Json& item : list->get_array())
            if (item.is_object())
                items.push_back(item.get_object());
    return items;
}
}

StringMap<std::string> BrimwellProduct::ToDictionary() const
{
    return {{"identifier", identifier}, {"description", description},     {"name", name},
            {"game_title", game_title}, {"id", std::to_string(id)},       {"game_id", std::to_string(game_id)},
            {"image_url", image_url},   {"price", std::to_string(price)}, {"tags", Serialize(tags)}};
}

BrimwellProduct BrimwellProductTypeConverter::ConvertFrom(const Dictionary& source)
{
    // A default product written as JSON serves as the pattern: it holds the known keys and the
    // kind of value each one takes.
    const Dictionary blank = WriteJson(BrimwellProduct()).as_object();
    Dictionary usable;
    // Number fields accept any kind of number, since a whole number and a fraction are different
    // JSON kinds. From price 5, name 12 and an unknown key, only the price is kept.
    for (const auto& [key, value] : source)
        if (const Json* field = blank.if_contains(key);
            field && (field->is_number() ? value.is_number() : field->kind() == value.kind()))
            usable[key] = value;
    return FromJson<BrimwellProduct>(usable);
}

Task BrimwellZeltsManager::Initialize()
{
    while (!m_BrimApiInitialized || !m_BrimProductsReceived)
        co_await Seconds(0.2);
    initialized = true;
    co_await NextFrame();
}

void BrimwellZeltsManager::RequestProductData()
{
    // A guest in the editor gets an empty list at once, without a call to the backend.
    if (PlatformUtil::isEditor() && BrimwellManager::instance().isGuest)
    {
        productListReceivedEvent({});
        m_BrimProductsReceived = true;
        return;
    }
    PlayFabManager::instance().ExecuteCloudScript("getWebProducts", WithIdentity(),
                                                  {this, &BrimwellZeltsManager::OnProducts},
                                                  {this, [this](const BackendError&) { OnProductsFailed(); }});
}

void BrimwellZeltsManager::OnProducts(const Dictionary& result)
{
    m_products.clear();
    for (const Dictionary& item : ItemsOf(result))
        m_products.push_back(BrimwellProductTypeConverter::ConvertFrom(item));
    // An answer without products counts as a failure, so listeners hear of either a list or an
    // error, not both.
    if (m_products.empty())
        return OnProductsFailed();
    productListReceivedEvent(m_products);
    m_BrimProductsReceived = true;
}

// The flag is set after a failure as well; otherwise Initialize would wait for ever.
void BrimwellZeltsManager::OnProductsFailed()
{
    productListRequestFailedEvent("Could not retrieve brimwell products");
    m_BrimProductsReceived = true;
}

void BrimwellZeltsManager::RequestUnusedProductData()
{
    if (!PlayFabManager::instance().IsEnabled())
        return Log::Warning("PlayFab is disabled, not getting unused web products.");
    PlayFabManager::instance().ExecuteCloudScript("getUnusedWebProducts", WithIdentity(),
                                                  {this, &BrimwellZeltsManager::OnUnusedProducts});
}

void BrimwellZeltsManager::OnUnusedProducts(const Dictionary& result) const
{
    std::vector<const BrimwellProduct*> unused;
    // An entry without an identifier is dropped, while one whose identifier is not in m_products
    // is passed on as null.
    for (const Dictionary& item : ItemsOf(result))
        if (item.contains("identifier"))
            unused.push_back(GetBrimwellProductWithId(BrimwellProductTypeConverter::ConvertFrom(item).identifier));
    if (!unused.empty())
        unusedProductListReceivedEvent(unused);
}

// An error reaches the callback as a dictionary too, with its code and message, so the caller
// tells the outcomes apart by the bool.
void BrimwellZeltsManager::ProvisionRewards(const Dictionary& parameters, Callback<bool, const Dictionary&> callback)
{
    const auto succeed = [callback](const Dictionary& result) { callback(true, result); };
    const auto fail = [callback](const BackendError& error)
    { callback(false, {{"ErrorCode", static_cast<int>(error.Error)}, {"ErrorMessage", error.ErrorMessage}}); };
    PlayFabManager::instance().ExecuteCloudScript("provisionRewards", WithIdentity(parameters), {this, succeed},
                                                  {this, fail});
}

void BrimwellZeltsManager::PurchaseProduct(std::string_view)
{
    if (PlatformUtil::isEditor())
        OnPurchaseProductResult("SUCCESS");
}

// The match is exact: any other status, "success" in small letters included, is reported as a
// failure.
void BrimwellZeltsManager::OnPurchaseProductResult(std::string_view status)
{
    if (status == "SUCCESS")
        purchaseSuccessfulEvent("");
    else
        purchaseFailedEvent("Purchase failed, not able to finalize purchase");
}

// The pointer leads into m_products and holds only until the next product answer clears that list.
const BrimwellProduct* BrimwellZeltsManager::GetBrimwellProductWithId(std::string_view identifier) const
{
    const auto found = std::ranges::find(m_products, identifier, &BrimwellProduct::identifier);
    return found == m_products.end() ? nullptr : &*found;
}

// Copies the fields, so the result stays valid when the product list is replaced.
std::optional<StoreProduct> BrimwellZeltsManager::GetIAPProductWithId(std::string_view identifier) const
{
    const BrimwellProduct* product = GetBrimwellProductWithId(identifier);
    if (!product)
        return std::nullopt;
    return StoreProduct{product->identifier, product->name, std::to_string(product->price), product->description, ""};
}
}
