/*
 * Turns the SDK's events into records of the analytics service. Plain events and purchase events
 * both pass through AddDeltaEvent, which strips the routing prefix, translates the name, filters,
 * translates the fields and records. A completed purchase is recorded once more by iapEvent, which
 * builds a "transaction" record itself and skips that translation and filter. Start has to come
 * first, because AddDeltaEvent drops what arrives before the service has started.
 */
#include "services/publisher/ClientAnalytics.h"

#include "services/analytics/BrimDeltaUtils.h"
#include "services/publisher/BrimwellAPI.h"
#include "services/publisher/BrimwellJson.h"

namespace landslide
{
namespace
{
constexpr const char* IAP_TRANSACTIONS = "iap_transactions";
constexpr const char* VIRTUAL_CURRENCY_FIELDS[] = {"soft_currency_change", "hard_currency_change"};

// On a duplicate key the right side wins: {a: 1, b: 2} merged with {b: 3} gives {a: 1, b: 3}. The
// order of nested calls therefore decides which source has the last word.
Dictionary Merged(Dictionary fields, const Dictionary& replacements)
{
    for (const auto& entry : replacements)
        fields[entry.key()] = entry.value();
    return fields;
}

// Empty for a field that is absent, null or no plain value.
std::string TextOf(const Dictionary& fields, std::string_view key)
{
    const Json* value = fields.if_contains(key);
    return value && value->is_primitive() ? FromJson<std::string>(*value) : "";
}

Json Product(std::string_view name, std::int64_t amount)
{
    return Dictionary{{"name", name}, {"type", name}, {"amount", amount}};
}

Dictionary ProductsReceived(const std::string& productId, const Dictionary& eventMap)
{
    JsonArray items;
    items.push_back(Product(productId, 1));
    // An event that carries a type is credited with a second item of that name, beside the product
    // itself.
    if (const std::string type = TextOf(eventMap, "type"); !type.empty())
        items.push_back(Product(type, 1));
    JsonArray currencies;
    // The field's own name serves as the currency's name and type: a soft_currency_change of 500
    // adds one entry with the amount 500. A field that yields no whole number adds no entry.
    for (const char* field : VIRTUAL_CURRENCY_FIELDS)
        if (const auto amount = Strings::Parse<std::int64_t>(TextOf(eventMap, field)))
            currencies.push_back(Product(field, *amount));
    return {{"items", items}, {"virtualCurrencies", currencies}};
}

std::string WithoutRoutingPrefix(const std::string& collection)
{
    // Either prefix marks an event for this service alone, and the service knows the bare name:
    // "delta.level_up" goes on as "level_up". Other names pass unchanged.
    if (!collection.starts_with("swrve.") && !collection.starts_with("delta."))
        return collection;
    Log::Info("Sending Delta only event: {}", collection);
    return Strings::Replace(Strings::Replace(collection, "swrve.", ""), "delta.", "");
}
}

void ClientAnalytics::Start()
{
    // The settings are read at this moment, so the game must have filled them in before the call.
    const BrimwellSettings& settings = BrimwellAPI::Settings;
    AnalyticsService::Current().Start(
        {settings.DeltaEnvironmentKey, settings.DeltaCollectUrl, settings.DeltaEngageUrl});
}

void ClientAnalytics::AddEvent(const std::string& collection, std::string_view jsonMap,
                               std::string_view commonPropsJson, std::string_view brimPropsJSON)
{
    using Brimwell::ParseObject;
    AddDeltaEvent(collection,
                  Merged(Merged(ParseObject(jsonMap), ParseObject(commonPropsJson)), ParseObject(brimPropsJSON)));
}

void ClientAnalytics::AddDeltaEvent(std::string collection, const Dictionary& fields)
{
    AnalyticsService& service = AnalyticsService::Current();
    if (!service.HasStarted())
        return Log::Warning("Dropping {}: the analytics service has not been started.", collection);
    // The prefix has to go before the name is translated, or the translation would be given a name
    // that still holds the routing mark.
    collection = WithoutRoutingPrefix(collection);
    const std::string eventName = BrimDeltaUtils::eventNameToDeltaName(collection);
    // The filter judges the translated name, while the log line shows the one before translation.
    if (BrimDeltaUtils::deltaEventFilter(eventName))
        return Log::Info("Delta Filtered Event: {}", collection);
    // The handlers go with the event, so listeners set later serve only the events recorded after
    // that.
    service.RecordEvent(eventName, BrimDeltaUtils::fieldsToDeltaFields(fields, eventName), m_handlers);
}

void ClientAnalytics::addIAPEvent(const std::string& collection, const std::string& productId,
                                  const Dictionary& gameFields, const Dictionary& iapFields, const std::string& receipt)
{
    const double price = BrimDeltaUtils::parseItemPrice(productId);
    // The price and the product id are only a base: game fields may replace them, and purchase
    // fields replace both.
    const Dictionary fields = Merged(Merged({{"usd_cost", price}, {"product_id", productId}}, gameFields), iapFields);
    AddDeltaEvent(collection, fields);
    // Only a completed purchase becomes a transaction. Any other collection, such as a failed
    // step, ends with the event above.
    if (collection != IAP_TRANSACTIONS)
        return;
    // The price comes from the product id, so a usd_cost that the caller's fields replaced does
    // not change the amount in the transaction.
    iapEvent(productId, price, fields, receipt);
    Log::Info("IAP FLOW STEP: completed: {}", collection);
}

void ClientAnalytics::iapTransaction(const std::string& productID, Dictionary iapFields, const Dictionary& gameFields,
                                     const std::string& data, const std::string& dataSignature)
{
    // This test must come before the receipt is added below, since from then on the purchase
    // fields are never empty.
    if (iapFields.empty() && gameFields.empty())
        return;
    Log::Info("iapTransaction: {}", productID);
    iapFields["receipt_data"] = data;
    iapFields["receipt_signature"] = dataSignature;
    // Game fields win over purchase fields here, the receipt's two included. The data travels
    // twice: as the receipt_data field of the event, and as the receipt of the transaction record.
    addIAPEvent(IAP_TRANSACTIONS, productID, Merged(std::move(iapFields), gameFields), {}, data);
}

void ClientAnalytics::iapFails(const std::string& failReason, Dictionary iapFields, const Dictionary& gameFields)
{
    // The reason is set before the merge, so a game field named fail_reason would replace it.
    iapFields["fail_reason"] = failReason;
    AddDeltaEvent("iap_fails", Merged(std::move(iapFields), gameFields));
    Log::Warning("IAP FLOW STEP: completed: iap_fails : {}", failReason);
}

// The amount spent is in cents.
void ClientAnalytics::iapEvent(const std::string& productId, double price, const Dictionary& eventMap,
                               const std::string& receipt)
{
    // Rounding matters because a price is seldom exact in binary: 19.99 * 100 comes out just below
    // 1999, and cutting off the fraction would record 1998 cents.
    const Dictionary spent{{"realCurrency", {{"type", "USD"}, {"amount", std::llround(price * 100)}}}};
    Dictionary record{{"transactionType", "transaction"},
                      {"productsReceived", ProductsReceived(productId, eventMap)},
                      {"productsSpent", spent},
                      {"productID", productId}};
    // Without a receipt the key is left out altogether and not sent as empty text.
    if (!receipt.empty())
        record["receipt"] = receipt;
    AnalyticsService::Current().RecordEvent("transaction", record, {});
}

std::string ClientAnalytics::optStringWarn(const Dictionary& json, std::string_view key, std::string defaultValue,
                                           std::string_view warningMessage)
{
    // A null counts as missing and gives the default with a warning. A value that is an object or
    // a list counts as present, but gives empty text.
    if (const Json* value = json.if_contains(key); value && !value->is_null())
        return TextOf(json, key);
    Log::Warning("key {} not found in {}json object: {}", key, json.empty() ? "null or empty " : "", warningMessage);
    return defaultValue;
}
}
