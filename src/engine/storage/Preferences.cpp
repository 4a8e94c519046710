/*
 * Keeps the key-value store in memory and writes it to one file as JSON. Declarations gather in a
 * map of their own; loading, getting and setting are all checked against them. Open comes before
 * the rest: it names the file that Save writes and replaces the entries held so far. The setters
 * and deletions only alter memory and mark it changed, and Save turns that mark into a write.
 */
#include "engine/storage/Preferences.h"

#include "engine/base/Log.h"
#include "engine/resources/Assets.h"
#include "engine/storage/Files.h"

#include <map>
#include <set>
#include <utility>

namespace landslide::Preferences
{
namespace
{
// A local static, made at the first call: keys are declared by constants at namespace scope, which
// may be initialized before the globals of this file.
std::map<std::string, Declared, std::less<>>& Declaring()
{
    static std::map<std::string, Declared, std::less<>> declared;
    return declared;
}

std::filesystem::path location;
Dictionary entries;
bool changed = false;
std::error_code failure;
// True while there is nothing to tell; Save clears it when a write fails after none had, and
// TakeFailure sets it again.
bool failureTold = true;

// A key that the game uses undeclared is a fault of the game: told, once, and used as it is.
const Field* FieldOf(std::string_view key)
{
    static std::set<std::string, std::less<>> told;
    const Declared* declared = DeclarationOf(key);
    if (!declared && told.emplace(key).second)
        Log::Error("The preference {} is not declared", key);
    return declared ? &declared->field : nullptr;
}

// The kind that the game asks of a key is the one that it declared.
bool IsOfKind(std::string_view key, Field::Kind kind)
{
    const Field* field = FieldOf(key);
    if (field && field->kind != kind)
        Log::Error("The preference {} is not declared of the kind asked for", key);
    // An undeclared key passes for every kind, so it can still be read and written.
    return !field || field->kind == kind;
}

void Set(std::string_view key, Json value, Field::Kind kind)
{
    if (!IsOfKind(key, kind))
        return;
    // What the next start would refuse is not written.
    if (const Field* field = FieldOf(key))
        if (const std::string fault = field->FaultOf(value); !fault.empty())
            return Log::Error("The preference {} is not written: it {}", key, fault);
    // A new key starts as a null entry, which differs from any number or text, so adding one
    // counts as a change. Setting 5 where 5 already stands does not, and costs no write.
    Json& entry = entries[key];
    changed = changed || entry != value;
    entry = std::move(value);
}

// Gives a reference to a null entry instead of failing, so each getter needs only its type check
// to reach the fallback.
const Json& Get(std::string_view key, Field::Kind kind)
{
    static const Json ABSENT;
    const Json* entry = IsOfKind(key, kind) ? entries.if_contains(key) : nullptr;
    return entry ? *entry : ABSENT;
}

// What a start finds out of its declaration is told once, and dropped with the next write.
void DropUndeclarable()
{
    // The keys are gathered first, because erasing an entry inside the loop would invalidate its
    // iterators. Entries without a declaration are left as they are.
    std::vector<std::string> dropped;
    for (const auto& [key, entry] : entries)
        if (const Declared* declared = DeclarationOf(key))
            if (const std::string fault = declared->field.FaultOf(entry); !fault.empty())
            {
                Log::Warning("The preference {} {}, and is taken as absent", std::string_view(key), fault);
                dropped.emplace_back(key);
            }
    for (const std::string& key : dropped)
        entries.stable_erase(key);
    changed = changed || !dropped.empty();
}

void SetAside()
{
    std::filesystem::path kept = location;
    std::error_code error;
    // Each name already taken gets the ending once more: after prefs.damaged comes
    // prefs.damaged.damaged, so an earlier damaged file is not overwritten.
    while (std::filesystem::exists(kept += ".damaged", error))
        continue;
    std::filesystem::rename(location, kept, error);
    Log::Error("The preferences cannot be read; they are kept as {}.", kept.filename().string());
}
}

// Both bounds are inclusive: for a range of 0 to 1, an entry of 2 gives "is 2, out of 0 to 1". The
// texts are worded to follow the key in a log line.
std::string Field::FaultOf(const Json& entry) const
{
    if (kind == Kind::Text)
    {
        if (!entry.is_string())
            return "is not a text";
        const std::size_t size = entry.get_string().size();
        return size > static_cast<std::size_t>(most) ? fmt::format("is a text of {} bytes, {} at most", size, most)
                                                     : "";
    }
    // A time of an int was written by builds before 2038 came near.
    if (!entry.is_int64())
        return "is not a whole number";
    const std::int64_t value = entry.get_int64();
    return value < least || value > most ? fmt::format("is {}, out of {} to {}", value, least, most) : "";
}

std::vector<std::string>& Twice()
{
    static std::vector<std::string> keys;
    return keys;
}

bool Declare(std::string_view key, Field field, bool family)
{
    // The map is keyed by the name alone, so a key and a family of the same name collide too, and
    // the first one stays.
    if (!Declaring().emplace(std::string(key), Declared{std::string(key), family, field}).second)
        Twice().emplace_back(key);
    return true;
}

std::vector<std::string> DeclaredTwice()
{
    return Twice();
}

// The pointer stays good when more keys are declared, since a map does not move its elements.
const Declared* DeclarationOf(std::string_view key)
{
    const auto& declared = Declaring();
    if (const auto own = declared.find(key); own != declared.end())
        return &own->second;
    // The families that hold the key are among those that sort before it; the longest is the nearest.
    for (std::size_t length = key.size(); length-- > 0;)
        if (const auto family = declared.find(key.substr(0, length)); family != declared.end() && family->second.family)
            return &family->second;
    return nullptr;
}

std::vector<Declared> Declarations()
{
    std::vector<Declared> all;
    for (const auto& [key, declared] : Declaring())
        all.push_back(declared);
    return all;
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
        // The entries are assigned only once the whole file has been read, so a throw leaves them
        // empty. A file that does not exist is an empty store, not a fault.
        if (std::filesystem::exists(file))
            entries = Deserialize<Dictionary>(Asset::FromFile(file).Read());
    }
    catch (const std::runtime_error&)
    {
        SetAside();
    }
    DropUndeclarable();
}

bool HasKey(std::string_view key)
{
    // Called only so that an undeclared key is reported.
    FieldOf(key);
    return entries.contains(key);
}

int GetInt(std::string_view key, int fallback)
{
    const Json& entry = Get(key, Field::Kind::Number);
    return entry.is_int64() ? Saturate(entry.get_int64()) : fallback;
}

std::int64_t GetTime(std::string_view key, std::int64_t fallback)
{
    const Json& entry = Get(key, Field::Kind::Time);
    return entry.is_int64() ? entry.get_int64() : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback)
{
    const Json& entry = Get(key, Field::Kind::Text);
    return std::string(entry.is_string() ? std::string_view(entry.get_string()) : fallback);
}

void SetInt(std::string_view key, int value)
{
    Set(key, value, Field::Kind::Number);
}

void SetTime(std::string_view key, std::int64_t value)
{
    Set(key, value, Field::Kind::Time);
}

void SetString(std::string_view key, std::string_view value)
{
    Set(key, WriteJson(value), Field::Kind::Text);
}

void DeleteKey(std::string_view key)
{
    FieldOf(key);
    // The erasure stands first in the condition; behind a true `changed` it would be skipped.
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
    // After a failed write the mark stays set, so the next call tries again even if nothing was
    // altered since.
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
    // Three failed saves in a row give the error to the first call after them and nothing to later
    // ones. A write that succeeds before anyone asks clears the error, and then there is nothing
    // to give.
    return std::exchange(failureTold, true) ? std::error_code() : failure;
}
}
