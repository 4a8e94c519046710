#pragma once

#include "bignum/BigInteger.h"

#include <optional>
#include <string>
#include <string_view>

namespace landslide
{

// How big amounts are shown to the player. Digits are always cut, never rounded, so that a label
// never promises more than the player has.
class BigIntegerUtil
{
public:
    // What the display needs from the game around it. Each may be left null.
    struct Hooks
    {
        // The player's setting; suffix notation without it.
        bool (*scientificNotation)() = nullptr;
        // The device's separator; a comma without it.
        std::string (*thousandsSeparator)() = nullptr;
        void (*logError)(std::string_view message) = nullptr;
    };

    static constexpr int SCIENTIFIC_NOTATION_REQUIRED_LENGTH = 7;
    static constexpr int STANDARD_NOTATION_REQUIRED_LENGTH = 7;

    // Call at start-up, before any worker shows a number. Returns the hooks that it replaces.
    static Hooks SetHooks(const Hooks& hooks);

    // "123,456" below seven digits, then "1.234M" or "1.234e6" as the player prefers.
    static std::string Abbreviate(const BigInteger& number, int placesAfterDecimal = 3, bool trimTrailingZeros = true);

    // An absent amount shows as "0".
    template<std::same_as<BigInteger> T>
    static std::string Abbreviate(const std::optional<T>& number, int placesAfterDecimal = 3,
                                  bool trimTrailingZeros = true)
    {
        return Abbreviate(number.value_or(0), placesAfterDecimal, trimTrailingZeros);
    }

    static std::string AbbreviateStandardNotation(const BigInteger& number, int placesToShow, bool trimTrailingZeros);
    static std::string AbbreviateScientificNotation(const BigInteger& number, int placesAfterDecimal,
                                                    bool trimTrailingZeros);

    // The suffix for a number of digits: empty below 7, absent above 309.
    static std::optional<std::string_view> GetAbbreviation(int numberLength);

    // 100 * numerator / denominator, truncated to the given decimals. A zero denominator is logged and gives 0.
    static float CalculatePercent(const BigInteger& numerator, const BigInteger& denominator, int decimalPlaces);

    // The nearest double, or the largest finite one for a value beyond that.
    static double SlowConvertToDouble(const BigInteger& value);
};

}
