#include "engine/storage/Preferences.h"

#include "engine/base/Log.h"
#include "engine/resources/Assets.h"
#include "engine/storage/Files.h"

#include <utility>

namespace landslide::Preferences
{
namespace
{
std::filesystem::path location;
Dictionary entries;
bool changed = false;
std::error_code failure;
bool failureTold = true;

void Set(std::string_view key, Json value)
{
    Json& entry = entries[key];
    changed = changed || entry != value;
    entry = std::move(value);
}

const Json& Get(std::string_view key)
{
    static const Json ABSENT;
    const Json* entry = entries.if_contains(key);
    return entry ? *entry : ABSENT;
}

void SetAside()
{
    std::filesystem::path kept = location;
    std::error_code error;
    while (std::filesystem::exists(kept += ".damaged", error))
        continue;
    std::filesystem::rename(location, kept, error);
    Log::Error("The preferences cannot be read; they are kept as {}.", kept.filename().string());
}
}

void Open(const std::filesystem::path& file)
{
    location = file;
    entries.clear();
    changed = false;
    failure = {};
    failureTold = true;
    try
    {
        if (std::filesystem::exists(file))
            entries = Deserialize<Dictionary>(Asset::FromFile(file).Read());
    }
    catch (const std::runtime_error&)
    {
        SetAside();
    }
}

bool HasKey(std::string_view key)
{
    return entries.contains(key);
}

int GetInt(std::string_view key, int fallback)
{
    return Get(key).is_int64() ? Saturate(Get(key).get_int64()) : fallback;
}

std::int64_t GetTime(std::string_view key, std::int64_t fallback)
{
    return Get(key).is_int64() ? Get(key).get_int64() : fallback;
}

float GetFloat(std::string_view key, float fallback)
{
    return Get(key).is_double() ? static_cast<float>(Get(key).get_double()) : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback)
{
    return std::string(Get(key).is_string() ? std::string_view(Get(key).get_string()) : fallback);
}

void SetInt(std::string_view key, int value)
{
    Set(key, value);
}

void SetTime(std::string_view key, std::int64_t value)
{
    Set(key, value);
}

void SetFloat(std::string_view key, float value)
{
    Set(key, WriteJson(value));
}

void SetString(std::string_view key, std::string_view value)
{
    Set(key, WriteJson(value));
}

void DeleteKey(std::string_view key)
{
    changed = entries.stable_erase(key) > 0 || changed;
}

void DeleteAll()
{
    entries.clear();
    changed = true;
}

// The changes stay to be written by the next save.
bool Save()
{
    if (!changed)
        return true;
    if (const std::error_code failed = WriteFileAtomically(location, FormatJson(entries)))
    {
        Log::Warning("The preferences cannot be written: {}.", failed.message());
        // Only the first of the failures that follow a write is news.
        if (!failure)
            failureTold = false;
        failure = failed;
        return false;
    }
    changed = false;
    failure = {};
    return true;
}

std::error_code Failure()
{
    return failure;
}

std::error_code TakeFailure()
{
    return std::exchange(failureTold, true) ? std::error_code() : failure;
}
}
