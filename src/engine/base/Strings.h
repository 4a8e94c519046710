#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8 throughout; nothing here depends on the locale.
namespace landslide::Strings
{
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool Contains(std::string_view text, std::string_view part);
std::string_view Trim(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);

// A sentence made a clause to stand inside another: without its closing stop, and its first letter in lower case
// where it begins a plain word ("A big integer"), not a name ("JSON", "ActiveContracts:", "Localization.csv").
std::string AsClause(std::string_view sentence);

// Counted in characters, so that a cut never splits one.
std::size_t Length(std::string_view text);
std::string_view Left(std::string_view text, std::size_t characters);

// The whole text, less surrounding space and a leading plus, must be a number that fits.
template<class Number>
std::optional<Number> Parse(std::string_view text)
{
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}
}
