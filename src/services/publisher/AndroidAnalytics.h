/*
 * Declares the analytics part of the SDK, which sits on top of ClientAnalytics and reaches the
 * native side through its own AndroidWrapper. Methods that send something are mostly defined in
 * the source file, while the property getters are one-line queries through the private Ask
 * template. Starting may happen in the constructor or later through Start, depending on the
 * settings.
 */
#pragma once

#include "services/publisher/ClientAnalytics.h"
#include "services/publisher/NativePublisher.h"

namespace landslide
{
enum class IabResultType
{
    SUCCESS,
    FAIL,
};
// FinishPurchase finds the result by its name in text, so a new enumerator has to be listed here
// as well, and renaming one changes which codes are recognised.
BOOST_DESCRIBE_ENUM(IabResultType, SUCCESS, FAIL)

// The SDK's analytics: everything goes to the native side first, and events and purchases then to the analytics service.
class AndroidAnalytics : public ClientAnalytics
{
public:
    explicit AndroidAnalytics(AndroidWrapper wrapper);

    void Start();
    void SetCommonPropsCallback(std::function<Dictionary()> callback);
    void UpdateCommonProps() const;
    void GameUserUpdate(const Dictionary& props) const;
    void AddFilterType(const std::string& filterType) const;
    void SetAutoEventListener(const std::string& objectName, const std::string& functionName) const;

    void AddEvent(const std::string& collection, const Dictionary& map);
    void AddEvent(const std::string& collection, const std::string& jsonMap);

    void StartPurchase(const std::string& productID, int quantity, const Dictionary& gameFields);
    // The signature may be left out; an empty one is then passed on to the native side and to the
    // recorded transaction.
    void FinishPurchase(const std::string& resultCode, const std::string& purchaseData, const Dictionary& gameFields,
                        const std::string& signature = "");
    void TrackPurchase(const std::string& productID, int quantity, const Dictionary& fields) const;
    void FinishPromoAward(const std::string& promoId) const;

    std::string GetInstallReferrer() const { return Ask<std::string>("GetInstallReferrer"); }
    std::string GetAutoPropertiesJSON() const { return Ask<std::string>("GetAutoPropertiesJSON"); }
    std::int64_t GetAutoLongProperty(std::string_view field) const
    {
        return Ask<std::int64_t>("GetAutoLongProperty", field);
    }
    std::string GetAutoStringProperty(std::string_view field) const
    {
        return Ask<std::string>("GetAutoStringProperty", field);
    }
    bool GetAutoBoolProperty(std::string_view field) const { return Ask<bool>("GetAutoBoolProperty", field); }
    double GetAutoDoubleProperty(std::string_view field) const { return Ask<double>("GetAutoDoubleProperty", field); }
    int GetAutoIntProperty(std::string_view field) const { return Ask<int>("GetAutoIntProperty", field); }
    std::string GetAutoUTCProperty(std::string_view field) const
    {
        return Ask<std::string>("GetAutoUTCProperty", field);
    }

    std::string GetResourceNames() const { return Ask<std::string>("GetResourceNames"); }
    std::string GetResourceAsString(std::string_view resourceId, std::string_view attributeId,
                                    std::string defValue) const;
    int GetResourceAsInt(std::string_view resourceId, std::string_view attributeId, int defValue) const;
    float GetResourceAsFloat(std::string_view resourceId, std::string_view attributeId, float defValue) const;
    bool GetResourceAsBool(std::string_view resourceId, std::string_view attributeId, bool defValue) const;

private:
    // Puts the common prefix before the method's name, so "GetInstallReferrer" is asked for as
    // "BrimwellAPIAnalyticsGetInstallReferrer". The fallback is the type's empty value: an empty
    // string, 0 or false. A caller therefore can't tell a fallback from a real answer of that
    // value.
    template<class Result, class... Args>
    Result Ask(std::string_view method, const Args&... arguments) const
    {
        return androidApi.Ask(Result(), "BrimwellAPIAnalytics" + std::string(method), arguments...);
    }

    std::string GetCommonPropsJSON() const;
    void RecordSuccess(const std::string& purchaseData, const Dictionary& gameFields, const std::string& signature);

    AndroidWrapper androidApi;
    // Runs for every event and every purchase step, and on each pause and resume of the SDK.
    // Whatever it captures must live as long as it is set here.
    std::function<Dictionary()> commonPropsCallback;
};
}
