/*
 * Text helpers that work on the bytes of UTF-8 and turn to Qt where a change of case needs
 * Unicode. Searching, splitting and replacing byte by byte hold up because no character's bytes
 * occur inside another's. EqualsIgnoreCase folds ASCII letters alone, while ToLower and ToUpper
 * map other scripts too. Length and Left both go by the bytes that begin a character.
 */
#include "engine/base/Strings.h"

#include <QString>

#include <algorithm>

namespace landslide::Strings
{
namespace
{
bool IsAscii(std::string_view text)
{
    return std::ranges::none_of(text, [](char byte) { return byte & 0x80; });
}

bool StartsCharacter(char byte)
{
    // Bytes after the first of a character have the form 10xxxxxx, so "é" (C3 A9) counts once.
    return (byte & 0xC0) != 0x80;
}

char LowerAscii(char letter)
{
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}
}

std::string AsClause(std::string_view sentence)
{
    std::string clause(sentence.ends_with('.') && !sentence.ends_with("..") ? sentence.substr(0, sentence.size() - 1)
                                                                            : sentence);
    // Only a plain word is lowered: one with another capital, a point or a colon in it is a name, such as a key.
    const std::string_view word = std::string_view(clause).substr(0, clause.find(' '));
    // The first letter is not tested, so "A" alone is a plain word, while "It's" fails on its
    // apostrophe and keeps its capital.
    if (!word.empty() && std::ranges::all_of(word.substr(1), [](char c) { return c >= 'a' && c <= 'z'; }))
        clause[0] = LowerAscii(clause[0]);
    return clause;
}

std::string ToLower(std::string_view text)
{
    if (!IsAscii(text))
        return QString::fromUtf8(text).toLower().toStdString();
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), LowerAscii);
    return lower;
}

std::string ToUpper(std::string_view text)
{
    return QString::fromUtf8(text).toUpper().toStdString();
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, {}, LowerAscii, LowerAscii);
}

bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view SPACE = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(SPACE);
    // The result is a view into the caller's text and lives no longer than that text.
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(SPACE) - first + 1);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    // An empty `from` would be found at 0 for ever, so it replaces nothing. The search goes on
    // behind each match, so what `to` brings in is not searched again.
    for (auto at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from))
    {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    for (auto at = text.find(separator); at != std::string_view::npos; at = text.find(separator))
    {
        parts.emplace_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    // What follows the last separator is a part even when empty: "a,,b" gives three parts, and an
    // empty text gives one.
    parts.emplace_back(text);
    return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator)
{
    std::string text;
    // The first part is known by its address, so an empty or repeated text still gets its
    // separator.
    for (const std::string& part : parts)
        text.append(&part == parts.data() ? "" : separator).append(part);
    return text;
}

std::size_t Length(std::string_view text)
{
    return std::ranges::count_if(text, StartsCharacter);
}

std::string_view Left(std::string_view text, std::size_t characters)
{
    for (std::size_t at = 0; at < text.size(); ++at)
        if (StartsCharacter(text[at]) && characters-- == 0)
            return text.substr(0, at);
    return text;
}
}
