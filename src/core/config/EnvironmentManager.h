#pragma once

#include "core/lifecycle/ServiceSingleton.h"
#include "engine/json/Json.h"

namespace landslide
{
// A place in the environment settings. One that is absent reads as false, 0 or the empty text.
class EnvironmentNode
{
public:
    EnvironmentNode(const Json* json = nullptr) : m_json(json) {}

    explicit operator bool() const { return m_json && !m_json->is_null(); }
    EnvironmentNode operator[](std::string_view key) const;

    bool AsBool() const;
    double AsNumber() const;
    std::int64_t AsInteger() const;
    std::string AsString() const;
    Json AsJson() const { return m_json ? *m_json : Json(); }

private:
    const Json* m_json;
};

// Which deployment this build talks to.
class EnvironmentManager : public ServiceSingleton<EnvironmentManager>
{
public:
    void Initialize();

    EnvironmentNode GetConfigValue(std::string_view key) const;
    bool developmentMode() const { return GetConfigValue("DevelopmentMode").AsBool(); }
    std::string environmentName() const { return GetConfigValue("name").AsString(); }

    Json config;
    bool initialized = false;
};
}
