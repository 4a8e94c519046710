#pragma once

#include "core/config/ConfigManager.h"
#include "liveops/events/UserEventManager.h"

namespace landslide
{
template<class T>
std::shared_ptr<T> UserEventTemplateConfig::GetConfig(const std::string& configFilename) const
{
    if (configFilename.empty())
    {
        Log::Warning("{}: filename is null or empty", name);
        return nullptr;
    }
    auto record = ConfigManager::GetConfig<T>("config/user_events", configFilename);
    if (!record)
        Log::Warning("{}: unable to load file {}", name, configFilename);
    return record;
}

template<class T>
std::shared_ptr<T> UserEventTemplateConfig::GetOptionalConfig(const std::string& configFilename) const
{
    return configFilename.empty() ? nullptr : GetConfig<T>(configFilename);
}

// The template of the event world that is being played; null in the main game.
const UserEventTemplateConfig* ActiveEventTemplate();

// A feature's configuration for the current mode: the main game's file, or the one that the event's template names.
template<class T>
std::shared_ptr<T> LoadModeConfig(std::string_view key,
                                  std::shared_ptr<T> (UserEventTemplateConfig::*getEventConfig)() const,
                                  bool suppressError = false)
{
    if (GameManager::CurrentMode() == GameMode::Default)
        return ConfigManager::GetConfig<T>("config", key, suppressError);
    if (const UserEventTemplateConfig* world = ActiveEventTemplate())
        return (world->*getEventConfig)();
    Log::Warning("Unable to load config, unsupported game mode: {}", EnumName(GameManager::CurrentMode()));
    return nullptr;
}

// The configuration of a feature that only the main game has: null, and no warning, inside an event.
template<class T>
std::shared_ptr<T> LoadMainGameConfig(std::string_view key)
{
    if (GameManager::CurrentMode() == GameMode::Default)
        return ConfigManager::GetConfig<T>("config", key);
    if (!GameManager::InEvent())
        Log::Warning("Unable to load config, unsupported game mode: {}", EnumName(GameManager::CurrentMode()));
    return nullptr;
}
}
