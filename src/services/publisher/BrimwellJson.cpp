/*
 * Writes dictionaries as ASCII JSON text for the native SDK, and reads JSON and event bundles
 * back. Writing goes through the map recursively, dropping entries with refused keys at every
 * depth and escaping strings character by character. Reading never reports an error to the caller;
 * text that doesn't fit gives an empty object.
 */
#include "services/publisher/BrimwellJson.h"

#include "services/publisher/BrimwellAPI.h"

#include <bit>

namespace landslide
{
namespace Brimwell
{
namespace
{
constexpr std::size_t MAX_KEY_LENGTH = 256;

// Takes one character off the front of UTF-8 text.
char32_t TakeCharacter(std::string_view& text)
{
    // The text must not be empty. The number of leading one bits gives the length: C3 A9 has two,
    // so the bits 3 and 29 (hex) join to E9. The length is capped at what is left, so a cut-off
    // sequence doesn't read past the end.
    const auto lead = static_cast<unsigned char>(text.front());
    const int marker = std::countl_one(lead);
    const auto length = std::min<std::size_t>(std::max(marker, 1), text.size());
    char32_t character = lead & (0x7F >> marker);
    for (const char continuation : text.substr(1, length - 1))
        character = character << 6 | (continuation & 0x3F);
    text.remove_prefix(length);
    return character;
}

std::string Escaped(char32_t character)
{
    constexpr std::u32string_view SPECIAL = U"\"\\\b\f\n\r\t";
    // Both strings are in the same order, so a newline at index 4 picks the letter n.
    if (const std::size_t index = SPECIAL.find(character); index != SPECIAL.npos)
        return {'\\', "\"\\bfnrt"[index]};
    if (character >= 32 && character <= 127)
        return {static_cast<char>(character)};
    if (character <= 0xFFFF)
        return fmt::format("\\u{:04X}", unsigned{character});
    // A surrogate pair.
    character -= 0x10000;
    // U+1F600 leaves F600 after the subtraction, which gives D83D and DE00. Both halves fit in
    // four digits, so the recursion stops there.
    return Escaped(0xD800 + (character >> 10 & 0x3FF)) + Escaped(0xDC00 + (character & 0x3FF));
}

std::string Quoted(std::string_view text)
{
    std::string quoted = "\"";
    while (!text.empty())
        quoted += Escaped(TakeCharacter(text));
    return quoted + '"';
}

std::string ValueText(const Json& value)
{
    if (value.is_null())
        return " null ";
    if (value.is_string())
        return Quoted(value.get_string());
    // Nested objects take the same route as the outer one, so the key rules apply inside them too.
    if (value.is_object())
        return ToAnalyticsJson(value.get_object());
    if (!value.is_array())
        return FormatJson(value);
    std::vector<std::string> elements;
    std::ranges::transform(value.get_array(), std::back_inserter(elements), ValueText);
    return "[ " + Strings::Join(elements, ", ") + " ]";
}

bool IsValidKey(std::string_view key)
{
    // A key of exactly 256 is still accepted, while "a.b" and "$a" are refused.
    return !key.empty() && Strings::Length(key) <= MAX_KEY_LENGTH && !Strings::Contains(key, ".") &&
           !key.starts_with('$');
}

void WarnOfSkipped(const std::string& key, const Json& value)
{
    BrimwellAPI::LogWarn("Entry has invalid key. Skipping. key: " + key + " val: " + FormatJson(value));
    BrimwellAPI::LogWarn("Skipping unrecognized object: key=" + key);
}
}

std::string ToAnalyticsJson(const Dictionary& map)
{
    std::vector<std::string> entries;
    for (const auto& entry : map)
    {
        if (IsValidKey(entry.key()))
            entries.push_back(Quoted(entry.key()) + " : " + ValueText(entry.value()));
        else
            WarnOfSkipped(entry.key(), entry.value());
    }
    return "{ " + Strings::Join(entries, ",") + " }";
}

Dictionary ParseObject(std::string_view text)
{
    std::error_code error;
    // The error code overload keeps malformed text from throwing; the result is then null and not
    // an object.
    Json json = boost::json::parse(text, error);
    return json.is_object() ? std::move(json.get_object()) : Dictionary();
}

std::pair<std::string, std::string> SplitEventBundle(std::string_view text)
{
    const std::size_t brace = text.find('{');
    // "NAME {}" is cut at the brace. With no brace, or one at the very start, the whole text
    // becomes the name and the JSON stays empty.
    const std::size_t cut = brace == 0 || brace == text.npos ? text.size() : brace;
    return {std::string(Strings::Trim(text.substr(0, cut))), std::string(Strings::Trim(text.substr(cut)))};
}
}
}
