/*
 * Parses the environment settings from a text asset and hands out nodes that point into the parsed
 * tree. Initialize has to succeed before lookups find anything, and a node must not outlive the
 * config it points into.
 */
#include "core/config/EnvironmentManager.h"

#include "core/assets/AssetBundleManager.h"

namespace landslide
{
EnvironmentNode EnvironmentNode::operator[](std::string_view key) const
{
    // An absent step gives an empty node, so lookups can be chained without checks between them.
    return m_json && m_json->is_object() ? m_json->get_object().if_contains(key) : nullptr;
}

bool EnvironmentNode::AsBool() const
{
    return AsString() == "true";
}

double EnvironmentNode::AsNumber() const
{
    return Strings::Parse<double>(AsString()).value_or(0);
}

std::int64_t EnvironmentNode::AsInteger() const
{
    return Strings::Parse<std::int64_t>(AsString()).value_or(0);
}

std::string EnvironmentNode::AsString() const
{
    return m_json && m_json->is_primitive() ? FromJson<std::string>(*m_json) : "";
}

void EnvironmentManager::Initialize()
{
    if (initialized)
        return;
    const Asset text = AssetBundleManager::Load("data/config/environment", AssetKind::Text);
    if (!text)
        return Log::Error("Environment config is missing.");
    try
    {
        config = ParseJson(text.Read());
        // Set only after a successful parse, so a later call tries again after a failure.
        initialized = true;
    }
    catch (const std::runtime_error&)
    {
        Log::Error("Failed to parse environment config.");
    }
}

EnvironmentNode EnvironmentManager::GetConfigValue(std::string_view key) const
{
    if (!initialized)
        Log::Warning("{} is not initialized yet.", GetTypeName());
    else if (config.is_null())
        Log::Warning("{}.config is null", GetTypeName());
    return EnvironmentNode(&config)[key];
}
}
