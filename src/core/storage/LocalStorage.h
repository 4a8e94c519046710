#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace landslide
{
namespace LocalStorageConstants
{
constexpr std::string_view FPS_COUNTER = "fps_counter";
constexpr std::string_view BACKGROUND_TIMESTAMP = "background_time";
constexpr std::string_view LOCAL_NOTIF_ENABLED_PREFIX = "LOCAL_NOTIF_ENABLED_PREFIX";
constexpr std::string_view RATINGS_HAS_RATED_POSITIVE = "ratingsHasRatedPositive";
constexpr std::string_view RATINGS_PROMPT_BY_DAYS_PLAYED = "ratingsPromptByDaysPlayed_";
}

// What lives on the device, and not in the player's saved model.
namespace LocalStorage
{
void SetInt(std::string_view key, int value, bool saveImmediately = true);
void SetTime(std::string_view key, std::int64_t value, bool saveImmediately = true);
void Set(std::string_view key, std::string_view value, bool saveImmediately = true);

std::string Get(std::string_view key, std::string_view defaultValue);
int Get(std::string_view key, int defaultValue);
std::int64_t GetTime(std::string_view key);
bool HasKey(std::string_view key);

// Templates, so that a text literal is never taken for a boolean.
void Set(std::string_view key, std::same_as<bool> auto value, bool saveImmediately = true)
{
    SetInt(key, value ? 1 : 0, saveImmediately);
}

bool Get(std::string_view key, std::same_as<bool> auto defaultValue)
{
    return HasKey(key) ? Get(key, 0) != 0 : defaultValue;
}

void AttemptSave(bool saveImmediately);
// Says whether everything is now on storage.
bool Save();
void Delete(std::string_view key);
void DeleteAll();

std::string GetHasSeenKey(std::string_view name);
std::string GetLastSeenKey(std::string_view name);
}
}
