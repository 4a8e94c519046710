/*
 * Forwards analytics calls to the native SDK and repeats events and purchase results to the
 * ClientAnalytics base. Fields are turned into the SDK's JSON form first, and purchases parse that
 * text back, so both sides work from the same filtered fields. Common properties come from a
 * callback that is asked anew whenever they are needed. Resource lookups and some of the other
 * calls go to the native side only.
 */
#include "services/publisher/AndroidAnalytics.h"

#include "services/publisher/BrimwellAPI.h"
#include "services/publisher/BrimwellJson.h"

namespace landslide
{
using Brimwell::ToAnalyticsJson;

namespace
{
// Only warns: the caller carries on with the purchase whatever the quantity is.
void WarnOfQuantity(int quantity, const std::string& tracked)
{
    if (quantity != 1)
        BrimwellAPI::LogWarn(
            "Android doesn't support purchase of more than 1 instance of a productID. Tracking a single " + tracked +
            ".");
}
}

AndroidAnalytics::AndroidAnalytics(AndroidWrapper wrapper) : androidApi(wrapper)
{
    // With an inert wrapper or deferred analytics nothing starts here, and Start is left to the
    // caller. The settings must therefore be filled in before this object is built.
    if (!wrapper.IsInert() && !BrimwellAPI::Settings.DeferAnalytics)
        Start();
}

void AndroidAnalytics::Start()
{
    // The native side starts before the base, and registration for push notifications comes last,
    // only when the settings ask for the device token.
    androidApi.Call("BrimwellAPIAnalyticsStart");
    ClientAnalytics::Start();
    if (BrimwellAPI::Settings.AutoCollectDeviceToken)
        AnalyticsService::Current().RegisterForPushNotifications();
}

void AndroidAnalytics::SetCommonPropsCallback(std::function<Dictionary()> callback)
{
    BrimwellAPI::LogDebug("Setting common props callback");
    // The callback is stored before the update, because the update calls it at once. An empty
    // function is accepted and clears the properties to an empty object.
    commonPropsCallback = std::move(callback);
    UpdateCommonProps();
}

std::string AndroidAnalytics::GetCommonPropsJSON() const
{
    if (!commonPropsCallback)
        BrimwellAPI::LogDebug("common props not set");
    // Calls the callback every time, so the result can differ between two calls. Without a
    // callback the text is an empty JSON object, not an empty string.
    return ToAnalyticsJson(commonPropsCallback ? commonPropsCallback() : Dictionary());
}

void AndroidAnalytics::UpdateCommonProps() const
{
    androidApi.Call("BrimwellAPIAnalyticsUpdateCommonProps", GetCommonPropsJSON());
}

void AndroidAnalytics::GameUserUpdate(const Dictionary& props) const
{
    androidApi.Call("BrimwellAPIAnalyticsGameUserUpdate", ToAnalyticsJson(props));
}

void AndroidAnalytics::AddFilterType(const std::string& filterType) const
{
    androidApi.Call("BrimwellAPIAnalyticsAddFilterType", filterType);
}

void AndroidAnalytics::SetAutoEventListener(const std::string& objectName, const std::string& functionName) const
{
    androidApi.Call("BrimwellAPIAnalyticsSetAutoEventListener", objectName, functionName);
}

void AndroidAnalytics::AddEvent(const std::string& collection, const Dictionary& map)
{
    BrimwellAPI::LogDebug("Adding event to collection: " + collection);
    // After conversion this goes on to the overload that takes text, which does the sending.
    AddEvent(collection, ToAnalyticsJson(map));
}

// An event without fields is an attribution token, which stays out of the log.
void AndroidAnalytics::AddEvent(const std::string& collection, const std::string& jsonMap)
{
    if (!jsonMap.empty())
        BrimwellAPI::LogDebug("Event " + collection + ": " + jsonMap);
    // Taken once, so that the native side and the base get identical common properties for this
    // event even if the callback's answer changes.
    const std::string commonProps = GetCommonPropsJSON();
    androidApi.Call("BrimwellAPIAnalyticsAddEvent", collection, jsonMap, commonProps);
    ClientAnalytics::AddEvent(collection, jsonMap, commonProps, Ask<std::string>("GetBrimProperties"));
}

void AndroidAnalytics::StartPurchase(const std::string& productID, int quantity, const Dictionary& gameFields)
{
    WarnOfQuantity(quantity, "attempt");
    // Refreshed before the purchase call, so the native side has current common properties when it
    // handles the attempt.
    UpdateCommonProps();
    const std::string fields = ToAnalyticsJson(gameFields);
    androidApi.Call("BrimwellAPIAnalyticsStartPurchase", productID, quantity, fields);
    // Parsing the converted text, rather than passing gameFields, leaves out the keys that the
    // conversion refused. A field named "a.b" is missing from both records.
    addIAPEvent("iap_attempts", productID, Brimwell::ParseObject(fields));
}

void AndroidAnalytics::FinishPurchase(const std::string& resultCode, const std::string& purchaseData,
                                      const Dictionary& gameFields, const std::string& signature)
{
    UpdateCommonProps();
    const std::string fields = ToAnalyticsJson(gameFields);
    // The native call comes before the result code is examined, so even an unknown code reaches
    // it. Only SUCCESS and FAIL are passed on to the base; anything else ends in a warning.
    androidApi.Call("BrimwellAPIAnalyticsFinishPurchase", resultCode, purchaseData, fields, signature);
    Log::Warning("IAP FLOW STEP: finishPurchase(): {}", resultCode);
    const auto result = EnumFromName<IabResultType>(resultCode);
    if (result == IabResultType::SUCCESS)
        RecordSuccess(purchaseData, Brimwell::ParseObject(fields), signature);
    else if (result == IabResultType::FAIL)
        iapFails(purchaseData, {{"receipt_id", nullptr}}, Brimwell::ParseObject(fields));
    else
        Log::Warning("invalid result code passed to finishPurchase: {}", resultCode);
}

void AndroidAnalytics::RecordSuccess(const std::string& purchaseData, const Dictionary& gameFields,
                                     const std::string& signature)
{
    // Purchase data that isn't a JSON object reads as an empty receipt. The code goes on to
    // iapTransaction all the same, with whatever optStringWarn gives for the two ids.
    const Dictionary receipt = Brimwell::ParseObject(purchaseData);
    const std::string orderId =
        optStringWarn(receipt, "orderId", "", "unable to parse orderId from responseInfo in finishPurchase()");
    const std::string productId =
        optStringWarn(receipt, "productId", "", "unable to parse productId from responseInfo in finishPurchase()");
    iapTransaction(productId, {{"receipt_id", orderId}}, gameFields, purchaseData, signature);
}

// Unlike StartPurchase and FinishPurchase, this reports to the native side only and adds nothing
// to the base's records. The quantity serves just for the warning and isn't sent.
void AndroidAnalytics::TrackPurchase(const std::string& productID, int quantity, const Dictionary& fields) const
{
    WarnOfQuantity(quantity, "purchase");
    androidApi.Call("BrimwellAPIAnalyticsTrackPurchase", productID, ToAnalyticsJson(fields));
}

void AndroidAnalytics::FinishPromoAward(const std::string& promoId) const
{
    androidApi.Call("BrimwellAPIAnalyticsFinishPromoAward", promoId);
}

std::string AndroidAnalytics::GetResourceAsString(std::string_view resourceId, std::string_view attributeId,
                                                  std::string defValue) const
{
    // The default goes along twice: first as the wrapper's own fallback, then as an argument for
    // the native method. The other three resource getters do the same for their types.
    return androidApi.Ask(defValue, "BrimwellAPIAnalyticsGetResourceAsString", resourceId, attributeId, defValue);
}

int AndroidAnalytics::GetResourceAsInt(std::string_view resourceId, std::string_view attributeId, int defValue) const
{
    return androidApi.Ask(defValue, "BrimwellAPIAnalyticsGetResourceAsInt", resourceId, attributeId, defValue);
}

float AndroidAnalytics::GetResourceAsFloat(std::string_view resourceId, std::string_view attributeId,
                                           float defValue) const
{
    return androidApi.Ask(defValue, "BrimwellAPIAnalyticsGetResourceAsFloat", resourceId, attributeId, defValue);
}

bool AndroidAnalytics::GetResourceAsBool(std::string_view resourceId, std::string_view attributeId, bool defValue) const
{
    return androidApi.Ask(defValue, "BrimwellAPIAnalyticsGetResourceAsBool", resourceId, attributeId, defValue);
}
}
