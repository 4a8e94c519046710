/*
 * Forwards the game's analytics, stats and user properties to the SDK, and reads resources and
 * tokens back as plain text or numbers. Most calls check initialized, while some check only the
 * SDK pointer, which is set earlier, in StartSdk, and survives Reset. Values that arrive as JSON
 * pass through TextForm, so that callers get text without JSON quotes.
 */
#include "session/publisher/BrimwellManager.h"

#include "services/publisher/BrimwellAPI.h"
#include "session/platform/PlatformUtil.h"

namespace landslide
{
namespace
{
// Booleans become "True" or "False" with a capital, unlike JSON's own form. A string loses its
// quotes, and an array or object stays JSON text.
std::string TextForm(const Json& value)
{
    if (value.is_bool())
        return value.get_bool() ? "True" : "False";
    return value.is_primitive() ? FromJson<std::string>(value) : FormatJson(value);
}
}

void BrimwellManager::AddAnalyticsEvent(const std::string& collection, const Dictionary& data)
{
    if (initialized)
        m_api->Analytics.AddEvent(collection, data);
}

void BrimwellManager::AddAnalyticsEvent(const std::string& collection, const std::string& jsonMap)
{
    if (initialized)
        m_api->Analytics.AddEvent(collection, jsonMap);
}

void BrimwellManager::SubmitStat(const std::string& name, std::int64_t value)
{
    if (initialized)
        m_api->Stats.Submit(name, value);
}

void BrimwellManager::GameUserUpdate(const Dictionary& props)
{
    // The pointer is enough here, so properties already go out while Initialize is still waiting
    // for the identity.
    if (m_api)
        m_api->Analytics.GameUserUpdate(props);
}

void BrimwellManager::SetUserProp(const std::string& name, const Json& value)
{
    // An empty name or a null value sends nothing, so null cannot be used to clear a property.
    if (name.empty() || value.is_null())
        return;
    Dictionary props;
    props[name] = TextForm(value);
    GameUserUpdate(props);
}

void BrimwellManager::AddFilterType(const std::string& filterType)
{
    if (initialized && !filterType.empty())
        m_api->Analytics.AddFilterType(filterType);
}

void BrimwellManager::ShowRegistrationBox()
{
    if (m_api)
        m_api->Mobile.OpenBrimwellWindow();
}

bool BrimwellManager::IsBButtonVisible() const
{
    return !PlatformUtil::isWeb();
}

std::string BrimwellManager::GetSessionId() const
{
    return initialized ? m_api->Analytics.GetAutoStringProperty("session_id") : "n/a";
}

// A token is sent as the name of its event, so it must not keep the quotes of its JSON text.
std::string BrimwellManager::GetCPETokenForEvent(std::string_view eventName) const
{
    // An event without a token gives an empty string.
    const EnvironmentNode token = cpe[eventName];
    return token ? TextForm(token.AsJson()) : "";
}

std::string BrimwellManager::GetResourceAsString(const std::string& resourceId, const std::string& attributeId,
                                                 std::string defaultValue) const
{
    // A delta parameter is found by resourceId alone; attributeId plays no part in it.
    if (const Json* parameter = m_deltaParams.if_contains(resourceId))
        return TextForm(*parameter);
    // The SDK is asked only when no delta environment key is set. With a key, an id missing from
    // the parameters gives the default.
    return m_api && deltaEnvKey.empty() ? m_api->Analytics.GetResourceAsString(resourceId, attributeId, defaultValue)
                                        : defaultValue;
}

int BrimwellManager::GetResourceAsInt(const std::string& resourceId, const std::string& attributeId,
                                      int defaultValue) const
{
    // The value goes through text, so a number and a string holding one are read alike: 3.7 and
    // "3.7" both give 4. Text that does not parse as a number gives the default.
    if (const Json* parameter = m_deltaParams.if_contains(resourceId))
        return Saturate(std::nearbyint(Strings::Parse<double>(TextForm(*parameter)).value_or(defaultValue)));
    return m_api && deltaEnvKey.empty() ? m_api->Analytics.GetResourceAsInt(resourceId, attributeId, defaultValue)
                                        : defaultValue;
}

std::string BrimwellManager::GetResourcePathVariant(const std::string& resource, const std::string& attribute,
                                                    const std::string& defaultValue) const
{
    return m_api ? m_api->Analytics.GetResourceAsString(resource, attribute, defaultValue) : resource;
}
}
