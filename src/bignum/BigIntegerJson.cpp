/*
 * Reads and writes big integers as JSON strings, and bounds the work before a number is built.
 * ReadText counts the digits that the text would make, checks them against the limit for one
 * number, charges them to the thread's open allowance, and only then parses.
 */
#include "bignum/BigInteger.h"

#include <boost/json.hpp>
#include <fmt/format.h>

#include <limits>
#include <utility>

namespace landslide
{
namespace
{
// The innermost open allowance of this thread; while it is null, Spend charges nothing.
thread_local JsonDigitsAllowance* t_allowance = nullptr;

// Said in the words of the file that holds it.
std::string Shown(std::string_view text)
{
    constexpr std::size_t SHOWN = 40;
    return fmt::format("\"{}{}\"", text.substr(0, SHOWN), text.size() > SHOWN ? "..." : "");
}

void ReadText(std::string_view text, BigInteger& value)
{
    // The sign is no digit: the most negative amount that may be written reads back.
    if (BigInteger::DigitsOf(text.substr(text.starts_with('-'))) > MOST_JSON_DIGITS)
        throw std::range_error(
            fmt::format("expected a whole number of at most {} digits, found {}", MOST_JSON_DIGITS, Shown(text)));
    // Stays outside the try, so that a spent allowance is reported in its own words.
    JsonDigitsAllowance::Spend(text);
    try
    {
        value = BigInteger::ParseOrZero(text);
    }
    catch (const std::exception&)
    {
        throw std::range_error(fmt::format("expected a whole number, found {}", Shown(text)));
    }
}
}

// Allowances nest as a stack linked through m_outer, so they must close in reverse order on the
// thread that opened them.
JsonDigitsAllowance::JsonDigitsAllowance(std::size_t digits)
    : m_digits(digits), m_left(digits), m_outer(std::exchange(t_allowance, this))
{
}

JsonDigitsAllowance::~JsonDigitsAllowance()
{
    t_allowance = m_outer;
}

void JsonDigitsAllowance::Spend(std::string_view text)
{
    if (!t_allowance)
        return;
    const std::size_t made = BigInteger::DigitsOf(text);
    // Compared before subtracting, since the unsigned rest would wrap.
    if (made > t_allowance->m_left)
        throw std::range_error(fmt::format("its numbers would make more than {} digits in all", t_allowance->m_digits));
    t_allowance->m_left -= made;
}

void ReadJson(const boost::json::value& json, BigInteger& value)
{
    if (json.is_null())
        value = 0;
    else if (const auto* text = json.if_string())
        ReadText({text->data(), text->size()}, value);
    else
        throw std::runtime_error("a big integer must be written as a JSON string");
}

void ReadCheckedJson(const boost::json::value& json, BigInteger& value)
{
    // Hides an outer allowance until it closes; the limit for one number still holds.
    const JsonDigitsAllowance uncounted(std::numeric_limits<std::size_t>::max());
    ReadJson(json, value);
}

void ReadCheckedJson(const boost::json::value& json, std::optional<BigInteger>& value)
{
    // Null clears the optional here, where a plain value would read as zero.
    if (json.is_null())
        value.reset();
    else
        ReadCheckedJson(json, value.emplace());
}

boost::json::value WriteJson(const BigInteger& value)
{
    return boost::json::string(value.ToString());
}

}
