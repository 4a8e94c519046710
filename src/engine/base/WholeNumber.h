#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace landslide
{
// A count or an amount as it is written, read strictly: digits alone, within a range. A refusal says what is wrong
// with the text, so that whoever wrote it can mend it: a whole number written otherwise is not taken for one, since
// each reader of numbers has its own idea of "1e3", "25.0" or "+5".
struct WholeNumber
{
    static constexpr std::string_view NEGATIVE = "is negative";

    // Digits alone, without leading zeros ("0" for zero); empty when refused.
    std::string digits;
    // Empty when the text holds a whole number of digits alone within the range: "is too large", "is negative"...
    std::string fault;

    // At most `mostDigits` digits.
    static WholeNumber Read(std::string_view text, std::size_t mostDigits);
    // From `least` to `most`, neither of them below 0 nor of over 18 digits.
    static WholeNumber Read(std::string_view text, std::int64_t least, std::int64_t most);

    bool IsRead() const { return fault.empty(); }
    // The value read; 0 when refused. For the second form only.
    std::int64_t Value() const;
};
}
