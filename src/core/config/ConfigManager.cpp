#include "core/config/ConfigManager.h"

#include "core/assets/AssetBundleManager.h"

namespace landslide
{
namespace
{
Asset FindText(std::string_view directory, std::string_view key)
{
    Asset text = AssetBundleManager::LoadConfig(key);
    for (const char* root : {"data/", ""})
        if (!text)
            text = AssetBundleManager::Load(fmt::format("{}{}/{}", root, directory, key), AssetKind::Text);
    return text;
}
}

const std::any& ConfigManager::Read(std::string_view directory, std::string_view key, bool suppressError,
                                    std::any (*parse)(const Json&))
{
    std::any& record = m_cache[directory][key];
    if (record.has_value())
        return record;
    const Asset text = FindText(directory, key);
    if (!text && !suppressError)
        Log::Error("Failed to load config {}", key);
    try
    {
        if (const Json json = text ? ParseJson(text.Read()) : Json(); !json.is_null())
            record = parse(json);
    }
    catch (const std::exception& error)
    {
        Log::Error("Failed to deserialize config {}: {}", key, error.what());
    }
    return record;
}
}
