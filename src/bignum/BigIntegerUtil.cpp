/*
 * Turns big integers into short display text, and into floating point for percentages. Formatting
 * first reduces the number to a sign, its leading digits and its full length, then picks a layout
 * by that length: grouped digits below seven, otherwise a suffix or an exponent. Suffix notation
 * hands over to scientific notation once the suffix table runs out. One global set of hooks
 * supplies the notation, the separator and the error log to these calls, so it has to be in place
 * before several threads format numbers.
 */
#include "bignum/BigIntegerUtil.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <utility>

namespace landslide
{

namespace
{

// One for every three digits, from millions up.
constexpr std::array<std::string_view, 101> SUFFIXES = {
    "M",     "B",     "T",     "Qa",    "Qi",    "Sx",    "Sp",    "Oc",    "No",    "Dc",    "Ud",    "Dd",    "Td",
    "Qad",   "Qid",   "Sxd",   "Spd",   "Ocd",   "Nod",   "Vg",    "Uvg",   "Dvg",   "Tvg",   "Qavg",  "Qivg",  "Sxvg",
    "Spvg",  "Ocvg",  "Novg",  "Tg",    "Utg",   "Dtg",   "Ttg",   "Qatg",  "Qitg",  "Sxtg",  "Sptg",  "Octg",  "Notg",
    "Qag",   "Uqag",  "Dqag",  "Tqag",  "Qaqag", "Qiqag", "Sxqag", "Spqag", "Ocqag", "Noqag", "Qig",   "Uqig",  "Dqig",
    "Tqig",  "Qaqig", "Qiqig", "Sxqig", "Spqig", "Ocqig", "Noqig", "Sxg",   "Usxg",  "Dsxg",  "Tsxg",  "Qasxg", "Qisxg",
    "Sxsxg", "Spsxg", "Ocsxg", "Nosxg", "Spg",   "Uspg",  "Dspg",  "Tspg",  "Qaspg", "Qispg", "Sxspg", "Spspg", "Ocspg",
    "Nospg", "Ocg",   "Uocg",  "Docg",  "Tocg",  "Qaocg", "Qiocg", "Sxocg", "Spocg", "Ococg", "Noocg", "Nog",   "Unog",
    "Dnog",  "Tnog",  "Qanog", "Qinog", "Sxnog", "Spnog", "Ocnog", "Nonog", "C",     "Uc"};

BigIntegerUtil::Hooks installedHooks;

// A negative amount is shown as its magnitude behind a minus sign. Only the first digits are kept: as many as are
// shown, and all of them for a number short enough to be shown whole.
struct DecimalText
{
    DecimalText(const BigInteger& number, int shown)
        : DecimalText(number.IsNegative(), number.FirstDigits(std::max({shown, FULL_LENGTH, 1})))
    {
    }

    int Length() const { return static_cast<int>(length); }

    // Needs the whole number in `digits`, so callers use it only below seven digits. Separators go
    // in from the right, which keeps the positions still to come valid whatever the separator's
    // length: 123456 gets one at position 3, and 123 gets none.
    std::string Grouped() const
    {
        const std::string separator = installedHooks.thousandsSeparator ? installedHooks.thousandsSeparator() : ",";
        std::string text = digits;
        for (int position = Length() - 3; position > 0; position -= 3)
            text.insert(position, separator);
        return sign + text;
    }

    // The first digits, with a point after `whole` of them when any decimals are left to show.
    std::string Leading(int whole, int decimals, bool trimTrailingZeros) const
    {
        // A negative count has to become 0, since substr would take it as a huge length and return
        // all the remaining digits.
        std::string fraction = digits.substr(whole, std::max(decimals, 0));
        while (trimTrailingZeros && fraction.ends_with('0'))
            fraction.pop_back();
        return sign + digits.substr(0, whole) + (fraction.empty() ? "" : ".") + fraction;
    }

    std::string sign;
    std::string digits;
    // Counts the digits of the whole number, so it can exceed digits.size().
    std::size_t length;

private:
    // Either notation shows a number below seven digits whole.
    static constexpr int FULL_LENGTH = std::max(BigIntegerUtil::SCIENTIFIC_NOTATION_REQUIRED_LENGTH,
                                                BigIntegerUtil::STANDARD_NOTATION_REQUIRED_LENGTH);

    DecimalText(bool negative, BigInteger::LeadingDigits first)
        : sign(negative ? "-" : ""), digits(std::move(first.digits)), length(first.length)
    {
    }
};

template<std::floating_point T>
T ToFloatingPoint(const BigInteger& value)
{
    // Text beyond the type's range leaves the result as it was.
    T result = value.IsNegative() ? std::numeric_limits<T>::lowest() : std::numeric_limits<T>::max();
    const std::string text = value.ToString();
    std::from_chars(text.data(), text.data() + text.size(), result);
    return result;
}

}

BigIntegerUtil::Hooks BigIntegerUtil::SetHooks(const Hooks& hooks)
{
    return std::exchange(installedHooks, hooks);
}

std::string BigIntegerUtil::Abbreviate(const BigInteger& number, int placesAfterDecimal, bool trimTrailingZeros)
{
    if (installedHooks.scientificNotation && installedHooks.scientificNotation())
        return AbbreviateScientificNotation(number, placesAfterDecimal, trimTrailingZeros);
    // The standard form counts all the digits shown, the scientific one just the decimals, hence
    // the extra one: with 3 places, 12345678 becomes 12.34M or 1.234e7.
    return AbbreviateStandardNotation(number, placesAfterDecimal + 1, trimTrailingZeros);
}

std::string BigIntegerUtil::AbbreviateStandardNotation(const BigInteger& number, int placesToShow,
                                                       bool trimTrailingZeros)
{
    const DecimalText text(number, std::max(placesToShow, 3));
    if (text.Length() < STANDARD_NOTATION_REQUIRED_LENGTH)
        return text.Grouped();
    const auto suffix = GetAbbreviation(text.Length());
    // No suffix is left from 310 digits on. Taking one off the places turns the count of digits
    // back into a count of decimals.
    if (!suffix)
        return AbbreviateScientificNotation(number, placesToShow - 1, trimTrailingZeros);
    // Lengths 7, 8 and 9 put 1, 2 and 3 digits before the point; length 10 starts again at 1 with
    // the next suffix.
    const int whole = (text.Length() - 1) % 3 + 1;
    return text.Leading(whole, placesToShow - whole, trimTrailingZeros).append(*suffix);
}

std::string BigIntegerUtil::AbbreviateScientificNotation(const BigInteger& number, int placesAfterDecimal,
                                                         bool trimTrailingZeros)
{
    const DecimalText text(number, 1 + placesAfterDecimal);
    if (text.Length() < SCIENTIFIC_NOTATION_REQUIRED_LENGTH)
        return text.Grouped();
    return text.Leading(1, placesAfterDecimal, trimTrailingZeros) + "e" + std::to_string(text.Length() - 1);
}

std::optional<std::string_view> BigIntegerUtil::GetAbbreviation(int numberLength)
{
    if (numberLength < STANDARD_NOTATION_REQUIRED_LENGTH)
        return "";
    // The check above keeps the difference from going negative, which would become a huge index.
    // Lengths 7 to 9 give 0, 10 gives 1, and 309 gives 100, the last suffix.
    const std::size_t index = (numberLength - STANDARD_NOTATION_REQUIRED_LENGTH) / 3;
    if (index >= SUFFIXES.size())
        return std::nullopt;
    return SUFFIXES[index];
}

float BigIntegerUtil::CalculatePercent(const BigInteger& numerator, const BigInteger& denominator, int decimalPlaces)
{
    if (denominator.IsZero())
    {
        if (installedHooks.logError)
            installedHooks.logError("dividing BigInteger by zero, not cool.");
        return 0;
    }
    // The wanted decimals are scaled into the integer before the division and taken out again by
    // `unit`: 1 of 3 with one decimal is 1 * 1000 / 3 = 333, then 33.3. Dividing first would leave
    // 0.
    BigInteger scale = 100;
    float unit = 1;
    for (int place = 0; place < decimalPlaces; ++place)
    {
        scale *= 10;
        unit *= 10;
    }
    return ToFloatingPoint<float>(numerator * scale / denominator) / unit;
}

double BigIntegerUtil::SlowConvertToDouble(const BigInteger& value)
{
    return ToFloatingPoint<double>(value);
}

}
