/*
 * Keeps small values under text keys by passing them to Preferences, with an optional save after
 * each write. The setters change the value first and then go through AttemptSave, so several
 * writes can share one Save when the earlier ones pass false. A constant initialised with the
 * program declares what some keys may hold.
 */
#include "core/storage/LocalStorage.h"

#include "engine/base/Log.h"
#include "engine/storage/Preferences.h"

namespace landslide::LocalStorage
{
namespace
{
// What each key of the preferences may hold.
[[maybe_unused]] const bool DECLARED =
    Preferences::Declare(LocalStorageConstants::FPS_COUNTER, Preferences::Flag()) &&
    Preferences::Declare(LocalStorageConstants::RATINGS_HAS_RATED_POSITIVE, Preferences::Flag()) &&
    // One a day of play at which the prompt was shown.
    Preferences::Declare(LocalStorageConstants::RATINGS_PROMPT_BY_DAYS_PLAYED, Preferences::Flag(), true) &&
    // One for each kind of notification.
    Preferences::Declare(LocalStorageConstants::LOCAL_NOTIF_ENABLED_PREFIX, Preferences::Flag(), true);
}

void SetInt(std::string_view key, int value, bool saveImmediately)
{
    Preferences::SetInt(key, value);
    AttemptSave(saveImmediately);
}

void SetTime(std::string_view key, std::int64_t value, bool saveImmediately)
{
    Preferences::SetTime(key, value);
    AttemptSave(saveImmediately);
}

void Set(std::string_view key, std::string_view value, bool saveImmediately)
{
    Preferences::SetString(key, value);
    AttemptSave(saveImmediately);
}

std::string Get(std::string_view key, std::string_view defaultValue)
{
    return Preferences::GetString(key, defaultValue);
}

int Get(std::string_view key, int defaultValue)
{
    return Preferences::GetInt(key, defaultValue);
}

std::int64_t GetTime(std::string_view key)
{
    return Preferences::GetTime(key);
}

bool HasKey(std::string_view key)
{
    return Preferences::HasKey(key);
}

// With false the new value is not written out here; a later Save has to do it. The result of Save
// is dropped, so a caller that must know calls Save itself.
void AttemptSave(bool saveImmediately)
{
    if (saveImmediately)
        Save();
}

bool Save()
{
    return Preferences::Save();
}

void Delete(std::string_view key)
{
    Log::Warning("Deleting key [{}]", key);
    Preferences::DeleteKey(key);
}

void DeleteAll()
{
    Log::Warning("Deleting all local storage!");
    Preferences::DeleteAll();
    // Saves at once, whereas Delete makes no such call itself.
    Save();
}

// The name "shop" gives "HasSeen_shop".
std::string GetHasSeenKey(std::string_view name)
{
    return fmt::format("HasSeen_{}", name);
}

std::string GetLastSeenKey(std::string_view name)
{
    return fmt::format("LastSeen_{}", name);
}
}
