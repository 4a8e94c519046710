/*
 * Answers the web portal's requests to list the products, list a player's unconsumed purchases and
 * hand one over, all from the local store. Each handler first checks the caller's id and token,
 * then turns what the store returns into JSON; a refusal leaves as a BackendError.
 */
#include "services/store/WebProductFunctions.h"

#include "engine/base/Strings.h"
#include "services/backend/LocalBackend.h"
#include "services/publisher/LocalPublisher.h"
#include "services/store/LocalStore.h"

namespace landslide
{
namespace
{
// A guest sends neither id nor token, and may only look.
bool IsMember(const LocalPublisher& publisher, const Dictionary& parameters)
{
    // Id and token count only as a pair: with both absent the caller is a guest, while one without
    // the other throws, as does a token that is not a string.
    const Json* id = parameters.if_contains("brid");
    const Json* token = parameters.if_contains("token");
    if (!id && !token)
        return false;
    if (!id || !token || !token->is_string() || !publisher.VerifyToken(FormatJson(*id), token->get_string()))
        throw BackendError{BackendErrorCode::InvalidBrimwellToken, "The token is not that user's."};
    return true;
}

// The portal's currency is worth a cent.
int PriceInZelts(std::string price)
{
    // Only the digits stay, so "$4.99" becomes 499. Text that does not parse afterwards counts as
    // 0.
    std::erase_if(price, [](char character) { return character < '0' || character > '9'; });
    return Strings::Parse<int>(price).value_or(0);
}

Json ListProducts(const LocalStore& store)
{
    JsonArray items;
    // The id is the product's place in the catalogue, counted from 1.
    for (const StoreProduct& product : store.catalogue())
        items.push_back(Dictionary{{"id", items.size() + 1},
                                   {"identifier", product.productId},
                                   {"name", product.title},
                                   {"description", product.description},
                                   {"price", PriceInZelts(product.price)}});
    return Dictionary{{"items", items}};
}

Json ListUnused(const std::vector<StorePurchase>& owned)
{
    JsonArray items;
    // A product bought twice is listed twice, since each purchase is an entry of its own.
    for (const StorePurchase& purchase : owned)
        items.push_back(Dictionary{{"identifier", purchase.productId}});
    return Dictionary{{"items", items}};
}

Json Provision(LocalStore& store, const Dictionary& parameters)
{
    try
    {
        const Json* identifier = parameters.if_contains("identifier");
        return Dictionary{
            {"identifier", store.Consume(identifier ? FromJson<std::string>(*identifier) : "").productId}};
    }
    catch (const std::runtime_error& error)
    {
        throw BackendError{BackendErrorCode::InvalidRequest, error.what()};
    }
}
}

void OfferWebProductFunctions(LocalBackend& backend, const LocalPublisher& publisher, LocalStore& store)
{
    // The handlers hold the publisher and the store by reference, so both must outlive every call
    // to them.
    backend.serverFunctions["getWebProducts"] = [&](const std::string&, const Dictionary& parameters)
    {
        // The result is dropped because guests may see the catalogue too; the call still throws on
        // a bad pair.
        IsMember(publisher, parameters);
        return ListProducts(store);
    };
    backend.serverFunctions["getUnusedWebProducts"] = [&](const std::string&, const Dictionary& parameters)
    { return ListUnused(IsMember(publisher, parameters) ? store.OwnedPurchases() : std::vector<StorePurchase>()); };
    backend.serverFunctions["provisionRewards"] = [&](const std::string&, const Dictionary& parameters)
    {
        if (!IsMember(publisher, parameters))
            throw BackendError{BackendErrorCode::NotLoggedIn, "A guest owns no products."};
        return Provision(store, parameters);
    };
}
}
