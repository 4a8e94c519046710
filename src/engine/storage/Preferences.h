#pragma once

#include "engine/base/Math.h"
#include "engine/json/Json.h"

#include <filesystem>
#include <limits>
#include <system_error>
#include <vector>

// The device's key-value store. Each key that the game uses is declared once, beside it, with what its entry may hold:
// an entry found out of it is told once and taken as absent, and the game writes none out of it. An entry of another
// type than the one asked for reads as absent.
namespace landslide::Preferences
{
// What an entry may hold: a whole number within a range, or a text of at most so many bytes.
struct Field
{
    enum class Kind
    {
        Number,
        Time,
        Text
    };
    Kind kind = Kind::Number;
    std::int64_t least = 0;
    // For a text, its most bytes.
    std::int64_t most = 0;

    // Why the entry does not fit; empty when it does.
    std::string FaultOf(const Json& entry) const;
};

constexpr Field Number(int least, int most)
{
    return {Field::Kind::Number, least, most};
}
// No earlier than 1970 nor later than the year 9999.
constexpr Field Moment()
{
    return {Field::Kind::Time, 0, LATEST_TIME};
}
constexpr Field Flag()
{
    return Number(0, 1);
}
constexpr Field Text(std::int64_t mostBytes)
{
    return {Field::Kind::Text, 0, mostBytes};
}

struct Declared
{
    std::string key;
    // Every key that begins with `key`, as one per name or per day.
    bool family = false;
    Field field;
};

// Declares a key, or a family of keys; true, so that a constant at namespace scope can declare it beside the key. A key
// is declared once: a second declaration is not taken, and is among those that DeclaredTwice names.
bool Declare(std::string_view key, Field field, bool family = false);
std::vector<std::string> DeclaredTwice();
// The declaration that governs the key: its own, else that of the longest family it belongs to.
const Declared* DeclarationOf(std::string_view key);
std::vector<Declared> Declarations();

// A file that cannot be read is set aside, never overwritten.
void Open(const std::filesystem::path& file);

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
// Unix seconds, which outgrow an int in 2038. An int written before reads too.
std::int64_t GetTime(std::string_view key, std::int64_t fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetTime(std::string_view key, std::int64_t value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();

// Makes the changes durable, and says whether they are.
bool Save();
// Why the last write failed; nothing once one is written.
std::error_code Failure();
// The failure once, when the writes begin to fail: while the disk stays full, the writes that keep failing are no news.
std::error_code TakeFailure();
}
