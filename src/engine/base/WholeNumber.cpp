/*
 * Reads a number in two stages: Parse takes any usual notation apart into significant digits and a
 * power of ten, and Read then judges whether that is a whole number in range, written in digits
 * alone. Parsing more than is accepted lets the fault tell a fraction, a negative number and an
 * unwanted notation from plain nonsense. The form with a least and a most builds on the one that
 * counts digits.
 */
#include "engine/base/WholeNumber.h"

#include <algorithm>
#include <fmt/format.h>

namespace landslide
{
namespace
{
bool IsDigits(std::string_view text)
{
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// A decimal number of the usual form: a sign, digits with an optional point, an optional exponent.
struct Written
{
    bool negative = false;
    // The significant digits, without leading or trailing zeros, and the power of ten they are scaled by.
    std::string digits;
    std::int64_t exponent = 0;
};

// On failure nothing but the sign may have been set.
bool Parse(std::string_view text, Written& written)
{
    if (text.starts_with('-') || text.starts_with('+'))
    {
        written.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const std::size_t letter = text.find_first_of("eE");
    std::string_view mantissa = text.substr(0, letter);
    std::int64_t exponent = 0;
    if (letter != std::string_view::npos)
    {
        std::string_view power = text.substr(letter + 1);
        const bool below = power.starts_with('-');
        if (power.starts_with('-') || power.starts_with('+'))
            power.remove_prefix(1);
        if (!IsDigits(power))
            return false;
        // Beyond this, any number of digits is too large or too small for any range.
        power = power.substr(std::min(power.find_first_not_of('0'), power.size()));
        // The cap keeps the later sums with digit counts far from overflow. A power of zeros alone
        // is empty by now and reads as 0.
        exponent = power.size() > 9 ? 1'000'000'000 : std::stoll(std::string(power.empty() ? "0" : power));
        exponent = below ? -exponent : exponent;
    }
    const std::size_t point = mantissa.find('.');
    const std::string_view whole = mantissa.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? "" : mantissa.substr(point + 1);
    // One side of the point may be empty, not both: "5." and ".5" pass, "." fails. A second point
    // falls into the fraction and fails as no digit.
    if ((!IsDigits(whole) && !whole.empty()) || (!IsDigits(fraction) && !fraction.empty()) ||
        whole.size() + fraction.size() == 0)
        return false;
    std::string digits = std::string(whole) + std::string(fraction);
    // "12.50" is 1250 with power -2 here, and losing its last zero makes it 125 with power -1.
    exponent -= static_cast<std::int64_t>(fraction.size());
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    while (!digits.empty() && digits.back() == '0')
    {
        digits.pop_back();
        ++exponent;
    }
    written.digits = std::move(digits);
    written.exponent = written.digits.empty() ? 0 : exponent;
    return true;
}
}

WholeNumber WholeNumber::Read(std::string_view text, std::size_t mostDigits)
{
    Written written;
    if (!Parse(text, written))
        return {"", "is not a number"};
    // Zero is settled before the sign, so "-0" is refused for its notation and not as negative.
    if (written.digits.empty())
        return IsDigits(text) ? WholeNumber{"0", ""} : WholeNumber{"", "is not written in digits alone"};
    if (written.negative)
        return {"", std::string(NEGATIVE)};
    // With the trailing zeros gone, a negative power means a true fraction: "25.0" is 25 with
    // power 0 and passes this test.
    if (written.exponent < 0)
        return {"", "is not a whole number"};
    // Digits plus power is the length written out: "12e3" has 2 + 3 = 5 digits.
    if (static_cast<std::int64_t>(written.digits.size()) + written.exponent > static_cast<std::int64_t>(mostDigits))
        return {"", "is too large"};
    if (!IsDigits(text))
        return {"", "is not written in digits alone"};
    return {written.digits + std::string(static_cast<std::size_t>(written.exponent), '0'), ""};
}

WholeNumber WholeNumber::Read(std::string_view text, std::int64_t least, std::int64_t most)
{
    WholeNumber number = Read(text, 18);
    // This matches the other form's wording, so the two have to change together.
    if (number.fault == "is too large")
        return {"", fmt::format("is too large: {} at most", most)};
    if (!number.IsRead())
        return number;
    if (const std::int64_t value = std::stoll(number.digits); value > most)
        return {"", fmt::format("is too large: {} at most", most)};
    else if (value < least)
        return {"", fmt::format("is too small: {} at least", least)};
    return number;
}

std::int64_t WholeNumber::Value() const
{
    return IsRead() ? std::stoll(digits) : 0;
}
}
